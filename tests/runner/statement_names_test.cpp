/*
 * Runs statements by their table names on an emulated machine and checks what they leave behind:
 * the screen mode, the dots set, the printed text. For drawing operations the same operands also
 * go straight to the graphics function, and the two sets of dots must match.
 */
#include <gtest/gtest.h>

#include "app/statements.h"
#include "graphics/graphics_test_support.h"
#include "graphics/screen_dots.h"
#include "runner/command_table.h"

namespace verimont::testing {
namespace {

// Looks the name up in the command table and runs it on the machine's runtime. A failed ASSERT_NE
// returns from this helper alone, which avoids the null pointer, but the calling test carries on
// with its next line.
void run_by_name(Machine& machine, const char* name, const char* operands)
{
    const runner::Command* command = runner::find_command(name);
    ASSERT_NE(command, nullptr) << name;
    app::Statements statements(machine.rt());
    command->run(statements, operands, runner::PlainArguments{});
}

TEST(StatementNames, RunTheGraphicsCommandsAndDrawingOperations)
{
    Machine machine;
    run_by_name(machine, "SCREEN", "6");
    EXPECT_EQ(machine.rt().screen_mode, 'H');
    // Each drawing operation by its own name draws what the direct call draws.
    struct Case
    {
        const char* name;
        const char* operands;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*direct)(graphics::State&);
    };
    using graphics::call_with_operand_values;
    const Case cases[] = {
        {"draw_line", "17,50,67,250,1,0",
         [](graphics::State& rt) { call_with_operand_values(rt, graphics::draw_line); }},
        {"draw_circle", "43,59,14,7",
         [](graphics::State& rt) { call_with_operand_values(rt, graphics::draw_circle); }},
        {"draw_rectangle", "62,125,58,129,1",
         [](graphics::State& rt) { call_with_operand_values(rt, graphics::draw_rectangle); }},
        {"draw_triangle", "87,212,80,216,87,220,3,0",
         [](graphics::State& rt) { call_with_operand_values(rt, graphics::draw_triangle); }},
        {"draw_cell_box", "8,16,1,3",
         [](graphics::State& rt) { call_with_operand_values(rt, graphics::draw_cell_box); }},
        {"draw_underline", "3,17,4,7",
         [](graphics::State& rt) { call_with_operand_values(rt, graphics::draw_underline); }},
        {"draw_radical", "1,6,2,3",
         [](graphics::State& rt) { call_with_operand_values(rt, graphics::draw_radical); }},
    };
    for (const Case& c : cases) {
        run_by_name(machine, "SCREEN", "6");
        run_by_name(machine, c.name, c.operands);
        // Kept as a copy, since the screen is set up again before the direct call draws.
        const std::vector<Dot> by_name = set_dots(machine);
        run_by_name(machine, "SCREEN", "6");
        // The direct call gets no operand text, so the operands are loaded into the runtime first.
        runtime::load_operands(machine.rt(), c.operands);
        c.direct(machine.rt());
        // Without this, two drawings that both set no dots would count as equal.
        EXPECT_FALSE(by_name.empty()) << c.name;
        EXPECT_EQ(set_dots(machine), by_name) << c.name;
    }
    run_by_name(machine, "FILL", "43,59,1");
    run_by_name(machine, "UNFILL", "43,59,0");
    run_by_name(machine, "GRTEXT", "\"A\",0,0,X,1");
    run_by_name(machine, "PALETT", "0");
    // The picture file does not exist, so the statement must print its message and return
    // normally.
    run_by_name(machine, "PICTUR", "\"NONE.PIC\",X");
    EXPECT_EQ(machine.output(), "Unable to open NONE.PIC\r\n");
}

}  // namespace
}  // namespace verimont::testing
