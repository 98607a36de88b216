#include <string>

#include "runtime/numeric_commands.h"
#include "runtime_fixture.h"

namespace verimont::runtime {
namespace {

class NumericCommands : public RuntimeTest
{
  protected:
    void SetUp() override { declare_numbers("-32000,32000,X,Y,Z,REMAIN"); }
    void set(const char* name, std::int32_t v) { store_numeric(rt, find_symbol(rt, name), v); }
};

TEST_F(NumericCommands, ComputStoresThePostfixResult)
{
    struct Case
    {
        const char* text;
        std::int32_t x_before;
        std::int32_t x_after;
    };
    const Case cases[] = {
        {"X,5", 0, 5},
        {"X,3,4", 0, 4},  // the top of the stack
        {"X,7,2,/", 0, 3},
        {"X,0,7,-,2,/", 0, -3},
        {"X,0,7,-,2,%", 0, -1},
        {"X,7,0,2,-,%", 0, 1},
        {"X,6,7,*", 0, 42},
        {"X,X,1,+", 31999, 32000},
        {"X,X,X,*", 100, 10000},
        {"X,1+", 0, 1},      // only the first character makes a literal a literal
        {"X,9,4,-x", 0, 5},  // or an operator an operator
        {"X,-5", 9, 0},      // "-5" subtracts: nothing on the stack gives 0
        {"X,0,1,2,3,4,5,6,7,8,9,+,+,+,+,+,+,+,+,+", 0, 45},
    };
    for (const Case& c : cases) {
        set("X", c.x_before);
        run(COMPUT, c.text);
        EXPECT_EQ(value("X"), c.x_after) << c.text;
    }
    EXPECT_EQ(output(), "");
}

TEST_F(NumericCommands, ComputMinutesLeftFromElapsedHundredths)
{
    set("X", 12345);
    run(COMPUT, "REMAIN,1800,X,100,/,-,60,/,1,+");
    EXPECT_EQ(value("REMAIN"), 28);
}

TEST_F(NumericCommands, ComputWrapsAroundAt32Bits)
{
    declare_numbers("-2147483647,2147483647,W");
    run(COMPUT, "W,65536,65536,*");
    EXPECT_EQ(value("W"), 0);
    run(COMPUT, "W,2147483647,1,+,2,-");
    EXPECT_EQ(value("W"), 2147483646);
    run(COMPUT, "W,2147483647,3,*");
    EXPECT_EQ(value("W"), 2147483645);
    // The smallest value divided by -1 (or its remainder) does not trap.
    run(COMPUT, "W,0,2147483647,-,1,-,0,1,-,/,1,+");
    EXPECT_EQ(value("W"), -2147483647);
    run(COMPUT, "W,0,2147483647,-,1,-,0,1,-,%");
    EXPECT_EQ(value("W"), 0);
    EXPECT_EQ(output(), "");
}

TEST_F(NumericCommands, ComputRejectsAValueOutsideTheBounds)
{
    set("X", 17);
    run(COMPUT, "X,40000");
    run(COMPUT, "X,0,32001,-");
    EXPECT_EQ(value("X"), 17);
    EXPECT_EQ(
        output(),
        "\r\nCOMPUT ERROR, illegal value, X =40000\r\nCOMPUT ERROR, illegal value, X =-32001");
    run(COMPUT, "X,32000");
    EXPECT_EQ(value("X"), 32000);
    declare_numbers("5,1,B");  // low above high: every value is rejected
    run(COMPUT, "B,3");
    EXPECT_EQ(value("B"), 0);
}

TEST_F(NumericCommands, DivisionByZeroGivesZero)
{
    set("X", 9);
    run(COMPUT, "X,7,0,/");
    EXPECT_EQ(value("X"), 0);
    set("X", 9);
    run(COMPUT, "X,7,0,%,5,+");
    EXPECT_EQ(value("X"), 5);
    EXPECT_EQ(output(), "");
}

TEST_F(NumericCommands, LongStackOverflowEmptiesTheStackAndGoesOn)
{
    // The eleventh value overflows: it is dropped and the stack is emptied,
    // so the "+" that follows finds one value, 12, and a missing one, 0.
    run(COMPUT, "X,1,2,3,4,5,6,7,8,9,10,11,12,+");
    EXPECT_EQ(output(), "\r\nERROR, Long Stack Overflow has occurred");
    EXPECT_EQ(value("X"), 12);
    EXPECT_EQ(rt.long_stack.depth, 1);
}

TEST_F(NumericCommands, TheStackIsNeverReadBelowItsBottom)
{
    rt.long_stack.entries.fill(99);
    EXPECT_EQ(pop_long(rt), 0);
    EXPECT_EQ(rt.long_stack.depth, 0);
    set("X", 5);
    run(COMPUT, "X");
    EXPECT_EQ(value("X"), 0);
    run(COMPUT, "X,4,-,-,*");
    EXPECT_EQ(value("X"), 0);
    EXPECT_EQ(push_long(rt, 8), 8);
    EXPECT_EQ(pop_long(rt), 8);
}

TEST_F(NumericCommands, ComputWithAnUndeclaredName)
{
    // An undeclared token pushes 0; an undeclared target stores nothing.
    run(COMPUT, "X,Q,5,+");
    EXPECT_EQ(value("X"), 5);
    run(COMPUT, "P,40000");
    // The target is looked up before the expression is evaluated.
    run(COMPUT, "R,Q");
    EXPECT_EQ(output(), not_found("Q") + not_found("P") + not_found("R") + not_found("Q"));
}

TEST_F(NumericCommands, ComputMessageNamesTheTargetAsWritten)
{
    declare_numbers("-32000,32000,A[3]");
    run(COMPUT, "A[1],32001");
    EXPECT_EQ(output(), "\r\nCOMPUT ERROR, illegal value, A[1] =32001");
}

TEST_F(NumericCommands, SetIncrementDecrement)
{
    set("Y", -4);
    run(SETNUM, "Y,X,Z");
    EXPECT_EQ(value("X"), -4);
    EXPECT_EQ(value("Z"), -4);
    run(SETNUM, "32000,X");
    run(INCNUM, "X,Y,Y");  // no range test
    EXPECT_EQ(value("X"), 32001);
    EXPECT_EQ(value("Y"), -2);
    run(DECNUM, "Z");
    EXPECT_EQ(value("Z"), -5);
    EXPECT_EQ(output(), "");
}

TEST_F(NumericCommands, IncrementAndDecrementWrapAround)
{
    run(SETNUM, "2147483647,X");
    run(INCNUM, "X");
    EXPECT_EQ(value("X"), -2147483647 - 1);
    run(DECNUM, "X");
    EXPECT_EQ(value("X"), 2147483647);
}

TEST_F(NumericCommands, UndeclaredVariablesAreReportedAndLeftAlone)
{
    run(SETNUM, "7,X,NOPE,Y");
    run(INCNUM, "NOPE");
    run(DECNUM, "NOPE,X");
    EXPECT_EQ(value("X"), 6);
    EXPECT_EQ(value("Y"), 7);
    EXPECT_EQ(output(), not_found("NOPE") + not_found("NOPE") + not_found("NOPE"));
}

}  // namespace
}  // namespace verimont::runtime
