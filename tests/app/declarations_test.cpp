/*
 * Runs the declarations on a fresh test machine and compares the resulting symbol table, entry by
 * entry, with two expected lists: numerics first, then strings. One index runs on through both
 * lists, so the order of declaration is checked as well as the contents. Afterwards two of the
 * names are read back as operands.
 */
#include "app/declarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/operands.h"
#include "runtime/variables.h"
#include "support/machine.h"

namespace verimont::app {
namespace {

TEST(DeclareVariables, DeclaresTheApplicationsVariablesInOrder)
{
    testing::Machine machine;
    graphics::State& rt = machine.rt();
    declare_variables(rt);

    const std::vector<std::string> numbers = {
        "GRFROW", "GRFCOL", "SW3",   "SW6",    "ROW",    "COL",    "X",      "JUMP",   "REMAIN",
        "MAXITM", "KEYFRA", "C",     "BOXROW", "BOXCOL", "QUEST",  "CIRROW", "CIRCOL", "ABCDE",
        "OMIT",   "QUES21", "SW8",   "BEEPED", "ITEM",   "FRANUM", "INTANS", "N",      "TIMESW",
        "RIGHT",  "WRONG",  "QSUB1", "QSUB2",  "QSUB3",  "QANRIT", "VERRIT", "ANARIT", "SECT",
        "VSUB1",  "VSUB2",  "VSUB3", "VSUB4",  "ASUB1",  "ASUB2"};
    struct String
    {
        const char* name;
        std::int32_t length;
    };
    const std::vector<String> strings = {
        {"DUM2", 4},  {"DUM3", 4},   {"S", 4},      {"KEY", 4},     {"NULL", 4},    {"MODE", 4},
        {"S2", 4},    {"STIME", 47}, {"TIME", 47},  {"KEYSTR", 47}, {"TEMPAR", 47}, {"S1", 80},
        {"QNUM", 80}, {"XMIN", 80},  {"DUMMY", 80}, {"TITLE", 80},  {"RESPAR", 200}};

    // 42 numerics plus 17 strings; a fatal check, so the loops below never index entries on a
    // wrong count.
    ASSERT_EQ(rt.symbols.used, 59);
    int index = 0;
    for (const std::string& name : numbers) {
        const runtime::Symbol& entry = rt.symbols.entries[index++];
        EXPECT_EQ(entry.name.data(), name);
        EXPECT_EQ(entry.kind, 'N') << name;
        EXPECT_EQ(entry.low, -32000) << name;
        EXPECT_EQ(entry.high, 32000) << name;
        EXPECT_EQ(entry.value, 0) << name;
        EXPECT_EQ(entry.count, 1) << name;
    }
    // A string's value is its start in the pool, and each takes its length plus one: DUM2 is at 0,
    // DUM3 at 5, S at 10.
    std::int32_t offset = 0;
    for (const String& string : strings) {
        const runtime::Symbol& entry = rt.symbols.entries[index++];
        EXPECT_STREQ(entry.name.data(), string.name);
        EXPECT_EQ(entry.kind, 'S') << string.name;
        EXPECT_EQ(entry.high, string.length) << string.name;
        EXPECT_EQ(entry.value, offset) << string.name;
        EXPECT_EQ(entry.count, 1) << string.name;
        // The index has already moved past this entry, hence the minus one.
        EXPECT_STREQ(runtime::string_text(rt, static_cast<std::int16_t>(index - 1)), "");
        offset += string.length + 1;
    }
    // Lengths total 816, plus one extra for each of the 17 strings.
    EXPECT_EQ(rt.pool.used, 833);
    EXPECT_EQ(machine.output(), "");

    runtime::load_operands(rt, "X,NULL");
    EXPECT_EQ(runtime::operand_value(rt, 0), 0);
    // The non-empty start makes the last check fail if nothing is written to the buffer.
    char text[255] = {'?'};
    runtime::operand_string(rt, 1, text);
    EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace verimont::app
