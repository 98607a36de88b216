/*
 * Evaluates comma-separated conditions against declared variables, mostly through test_condition
 * and, for the forms that carry a leading name, through IFTEST. The fixture declares the
 * variables, each test sets the values it needs, and the collected output shows whether a lookup
 * failed.
 */
#include <string>

#include "runtime/conditions.h"
#include "runtime_fixture.h"

namespace verimont::runtime {
namespace {

class Conditions : public RuntimeTest
{
  protected:
    // Tests rely on numbers starting at 0 and strings starting empty. LONG and LONG2 hold 200
    // characters so that their texts can pass the 79 that are compared.
    void SetUp() override
    {
        declare_numbers("-32000,32000,A,B,C,X,Y,REMAIN,BEEPED");
        declare_strings("4,S,NULL");
        declare_strings("200,LONG,LONG2");
    }
    void set(const char* name, std::int32_t v) { store_numeric(rt, find_symbol(rt, name), v); }
};

TEST_F(Conditions, ComparesNumbers)
{
    set("X", 5);
    set("Y", 5);
    struct Case
    {
        const char* text;
        bool holds;
    };
    // Unknown operators such as == make the condition false without a message. An empty last
    // operand counts as 0, so 0,=, holds while X,=, compares 5 with 0 and fails.
    const Case cases[] = {
        {"X,=,5", true},   {"X,>,4", true},   {"X,<,5", false}, {"X,>=,5", true},
        {"X,<=,4", false}, {"X,!=,5", false}, {"X,=,Y", true},  {"X,>,-1", true},
        {"-7,<,X", true},  {"X,=, 5", true},  {"5,=,X", true},  {"X,=,\"5\"", false},
        {"X,==,5", false}, {"X,=>,5", false}, {"X,=", false},   {"X", false},
        {"X,=,", false},   {"0,=,", true},    {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(test_condition(rt, c.text), c.holds) << c.text;
    }
    EXPECT_EQ(output(), "");
}

TEST_F(Conditions, ComparesTextsAsUnsignedBytes)
{
    struct Case
    {
        const char* s;
        const char* text;
        bool holds;
    };
    // The first condition asks whether S lies outside A to E: for C neither half holds. A text
    // that is a prefix of another sorts before it, as AB does before ABC.
    const Case cases[] = {
        {"C", "S,<,\"A\",|,S,>,\"E\"", false},
        {"a", "S,<,\"A\",|,S,>,\"E\"", true},  // lower case sorts after upper case
        {"", "S,<,\"A\",|,S,>,\"E\"", true},   // the empty text is the smallest
        {"", "S,=,NULL", true},
        {"x", "S,=,NULL", false},
        {" ", "S,=,\" \"", true},
        {"AB", "S,>,\"A\"", true},
        {"AB", "S,<=,\"ABC\"", true},
        {"\xE9", "S,>,\"z\"", true},  // above 127 sorts high
        {"5", "S,=,5", false},        // a number on the right of a text
        {"", "\"A\",>,S", true},
    };
    for (const Case& c : cases) {
        set_text("S", c.s);
        EXPECT_EQ(test_condition(rt, c.text), c.holds) << '"' << c.s << "\" " << c.text;
    }
    EXPECT_EQ(output(), "");
}

TEST_F(Conditions, ConnectivesCombineStrictlyLeftToRight)
{
    set("A", 1);
    // With B and C at 0 this is (true or false) and false, hence false. If & bound tighter than |,
    // it would be true.
    EXPECT_FALSE(test_condition(rt, "A,=,1,|,B,=,1,&,C,=,1"));
    EXPECT_TRUE(test_condition(rt, "C,=,1,&,B,=,1,|,A,=,1"));
    EXPECT_TRUE(test_condition(rt, "A,=,1,and,B,=,0"));  // any other connective joins with and
    EXPECT_FALSE(test_condition(rt, "A,=,1,x,B,=,1"));
    // Only the first character of a connective counts: |or still means or, since false and true
    // would fail.
    EXPECT_TRUE(test_condition(rt, "A,=,0,|or,B,=,0"));
    set("REMAIN", 0);
    set("BEEPED", 1);
    EXPECT_TRUE(test_condition(rt, "REMAIN,<=,5,&,BEEPED,=,0,|,REMAIN,=,0"));
}

TEST_F(Conditions, FormsWithANameSkipOperandZero)
{
    EXPECT_EQ(test_condition(rt, "X,=,0"), true);
    // IFTEST takes operand 0 as a name and starts the condition at operand 1. The result is both
    // returned and kept in last_result.
    load_operands(rt, "MAN500,X,=,0");
    EXPECT_EQ(IFTEST(rt, kJumpForm), 1);
    EXPECT_EQ(rt.last_result, 1);
    load_operands(rt, "DISANS,X,!=,0");
    EXPECT_EQ(IFTEST(rt, kCallForm), 0);
    EXPECT_EQ(rt.last_result, 0);
    load_operands(rt, "NAME,X,=,0");
    EXPECT_EQ(IFTEST(rt, 7), 1);
    // MAN500 and the others were never looked up.
    EXPECT_EQ(output(), "");
}

TEST_F(Conditions, LongTextsCompareOnTheirFirst79Characters)
{
    const std::string base(79, 'r');
    set_text("LONG", (base + "a").c_str());
    set_text("LONG2", (base + "b").c_str());
    EXPECT_TRUE(test_condition(rt, "LONG,=,LONG2"));
    // Now 78 r's are followed by s, so the texts differ at the 79th character, the last one
    // compared.
    set_text("LONG2", (base.substr(1) + "s").c_str());
    EXPECT_TRUE(test_condition(rt, "LONG,<,LONG2"));
}

TEST_F(Conditions, UndeclaredVariableIsReportedAndCountsAsZero)
{
    EXPECT_TRUE(test_condition(rt, "NOPE,=,0"));
    // S is empty here, yet the comparison fails: an undeclared name does not stand for an empty
    // text.
    EXPECT_FALSE(test_condition(rt, "S,=,NOPE"));
    EXPECT_EQ(output(), not_found("NOPE") + not_found("NOPE"));
}

}  // namespace
}  // namespace verimont::runtime
