/*
 * Runs statements as an operand text plus plain arguments and checks what they leave in the
 * variables, what conditions and selectors return, and how input reacts to function keys. The
 * fixture declares X and Y once; the tests then set them with SETNUM or typed keys and read them
 * back by name. Quit and next section are overridden to log their names, so a test can see which
 * step a key caused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/statements.h"
#include "runtime/declarations.h"
#include "runtime/numeric_commands.h"
#include "runtime/variables.h"
#include "screen/input_commands.h"
#include "screen/key_source.h"
#include "support/machine.h"

namespace verimont::app {
namespace {

// Statements whose function-key step records what it ran.
class RecordingStatements : public Statements
{
  public:
    using Statements::Statements;
    std::vector<std::string> steps;

  protected:
    void quit() override { steps.push_back("quit"); }
    void next_section() override { steps.push_back("next section"); }
};

class StatementsTest : public ::testing::Test
{
  protected:
    StatementsTest() { statements.run(runtime::DCLNUM, "-32000,32000,X,Y", 100); }

    std::int32_t value_of(const char* name)
    {
        return runtime::numeric_value(rt, runtime::find_symbol(rt, name));
    }

    // Members are initialised in this order: rt refers into machine, and statements works on rt.
    testing::Machine machine;
    graphics::State& rt = machine.rt();
    RecordingStatements statements{rt};
};

TEST_F(StatementsTest, RunLoadsTheTextAndPassesThePlainArguments)
{
    statements.run(runtime::SETNUM, "7,X,Y");
    EXPECT_EQ(value_of("X"), 7);
    EXPECT_EQ(value_of("Y"), 7);
    // Still the two declared variables: SETNUM adds no symbols.
    EXPECT_EQ(rt.symbols.used, 2);
}

TEST_F(StatementsTest, TestsGiveTheConditionInEachForm)
{
    statements.run(runtime::SETNUM, "3,X");
    EXPECT_TRUE(statements.test("X,=,3"));
    EXPECT_FALSE(statements.test("X,=,4"));
    // The label or routine name stays in operand 0 and is not compared.
    EXPECT_TRUE(statements.jump("MAN500,X,=,3"));
    EXPECT_FALSE(statements.call("DISANS,X,!=,3"));
}

TEST_F(StatementsTest, SelectorGivesThePositionOrZeroOutsideTheList)
{
    struct Case
    {
        int x;
        int position;
    };
    // Three labels follow X, so 1 to 3 are positions; 0, -1 and 4 fall outside and give 0.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{0, 0}, Case{4, 0}, Case{-1, 0}}) {
        statements.run(runtime::SETNUM, (std::to_string(c.x) + ",X").c_str());
        EXPECT_EQ(statements.select("X,MAN100,MAN200,MAN300"), c.position) << c.x;
    }
}

TEST_F(StatementsTest, InputRunsTheFunctionKeyStepOnItsResult)
{
    rt.config.enter_key = 13;
    rt.function_keys.slots[screen::kF10Slot].key_code = 68;
    rt.function_keys.slots[screen::kF4Slot].key_code = 62;
    // The explicit length keeps the leading NUL. The character > is 62, the code put in the F4
    // slot.
    machine.type(std::string("\0>", 2));  // F4
    EXPECT_EQ(statements.input(screen::INPNUM, "1,0,2,X,N,7,0,Y"), kNextSectionResult);
    machine.type(std::string("\0D", 2));  // F10
    EXPECT_EQ(statements.input(screen::INPNUM, "1,0,2,X,N,7,0,Y"), kQuitResult);
    machine.type("2\r");
    EXPECT_EQ(statements.input(screen::INPNUM, "1,0,2,X,N,7,0,Y"), 0);
    EXPECT_EQ(value_of("X"), 2);
    // Two entries for three inputs: the one ended by Enter ran no step.
    EXPECT_EQ(statements.steps, (std::vector<std::string>{"next section", "quit"}));
}

}  // namespace
}  // namespace verimont::app
