// Statement-style helpers for the graphics tests: load an operand text, then
// run a command or call a drawing operation with the operands' values.
#pragma once

#include "app/statements.h"
#include "graphics/graphics.h"
#include "graphics/operand_calls.h"
#include "runtime/operands.h"
#include "support/machine.h"

namespace verimont::testing {

// Statements on the machine's runtime, as the program writes them.
inline void run(Machine& machine, void (*command)(graphics::State&), const char* operands)
{
    app::Statements(machine.rt()).run(command, operands);
}

template <typename... Values>
void draw(Machine& machine, void (*operation)(graphics::State&, Values...), const char* operands)
{
    app::Statements(machine.rt()).draw(operation, operands);
}

}  // namespace verimont::testing
