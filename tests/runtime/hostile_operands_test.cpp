// Every command over operand texts built from the notation's awkward pieces:
// undeclared names, subscripts far past their arrays, positions outside the
// slots, unclosed quotes, too many operands, overlong texts. The build with
// the address and undefined-behaviour checkers turns any access outside the
// records into a failure; the checks below hold the records' own invariants.
#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "app/declarations.h"
#include "clock/clock.h"
#include "runtime/conditions.h"
#include "runtime/numeric_commands.h"
#include "runtime/string_commands.h"
#include "runtime_fixture.h"

namespace verimont::runtime {
namespace {

constexpr std::array<const char*, 34> kPieces = {"X",           "ITEM",
                                                 "RESPAR",      "DUM2",
                                                 "NULL",        "S",
                                                 "NOPE",        "A[3]",
                                                 "A[-7]",       "A[32767]",
                                                 "A[ITEM]",     "A[",
                                                 "A[NOPE]",     "]",
                                                 "\"",          "\"abc\"",
                                                 "\"a,b\"",     "\"\"",
                                                 "-32768",      "32767",
                                                 "2147483647",  "-1",
                                                 "0",           "65535",
                                                 "+",           "-",
                                                 "*",           "/",
                                                 "%",           "|",
                                                 "=",           "<=",
                                                 "LONGNAMEXYZ", "                    "};

std::string random_text(std::mt19937& random)
{
    std::uniform_int_distribution<int> count(0, 40);
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::string text;
    const int pieces = count(random);
    for (int i = 0; i < pieces; ++i) {
        text += kPieces[piece(random)];
        if (i + 1 < pieces) {
            text += ',';
        }
    }
    return text;
}

class HostileOperands : public RuntimeTest
{
  protected:
    void check_records()
    {
        ASSERT_LE(rt.symbols.used, kSymbolStorage);
        ASSERT_LE(rt.long_stack.depth, kLongStackDepth);
        ASSERT_GE(rt.long_stack.depth, 0);
        // A numeric command may have moved a string's slot (its value field)
        // anywhere; its text still ends within the slot.
        for (std::int16_t i = 0; i < rt.symbols.used; ++i) {
            const std::span<char> slot = string_slot(rt, i);
            ASSERT_LT(std::string(string_text(rt, i)).size(), std::max<std::size_t>(slot.size(), 1))
                << "entry " << i;
        }
    }
};

TEST_F(HostileOperands, NoCommandLeavesItsRecords)
{
    app::declare_variables(machine.rt());
    declare_numbers("-32000,32000,A[5]");
    std::mt19937 random(1988);
    for (int round = 0; round < 400; ++round) {
        const std::string text = random_text(random);
        run(COMPUT, text.c_str());
        run(SETNUM, text.c_str());
        run(INCNUM, text.c_str());
        run(DECNUM, text.c_str());
        run(IFTEST, text.c_str(), std::int16_t{0});
        run(IFTEST, text.c_str(), kPlainForm);
        run(SETSTR, text.c_str());
        run(SUBSTR, text.c_str());
        run(PUTSTR, text.c_str());
        run(STRNUM, text.c_str());
        run(NUMSTR, text.c_str());
        run(clock::ELAPSE, text.c_str());
        run(clock::GETTIM, text.c_str());
        check_records();
        machine.clear_output();
    }
    // The application's variables are still where they were declared.
    EXPECT_EQ(find_symbol(rt, "RESPAR"), 58);
    EXPECT_EQ(entry("RESPAR").high, 200);
}

TEST_F(HostileOperands, DeclarationsStayWithinTheirStorage)
{
    std::mt19937 random(5);
    for (int round = 0; round < 30; ++round) {
        const std::string text = random_text(random);
        run(DCLNUM, text.c_str(), std::int16_t{100});
        run(DCLSTR, text.c_str(), std::int16_t{100}, std::int16_t{2000});
        run(SETSTR, text.c_str());
        run(PUTSTR, text.c_str());
        check_records();
        machine.clear_output();
    }
}

}  // namespace
}  // namespace verimont::runtime
