// Statement-style helpers for the graphics tests: load an operand text, then
// run a command or call a drawing operation with the operands' values.
#pragma once

#include "graphics/graphics.h"
#include "graphics/operand_calls.h"
#include "runtime/operands.h"
#include "support/machine.h"

namespace verimont::testing {

inline void run(Machine& machine, void (*command)(runtime::Runtime&), const char* operands)
{
    runtime::load_operands(machine.rt(), operands);
    command(machine.rt());
}

template <typename... Values>
void draw(Machine& machine, void (*operation)(runtime::Runtime&, Values...), const char* operands)
{
    runtime::load_operands(machine.rt(), operands);
    graphics::call_with_operand_values(machine.rt(), operation);
}

}  // namespace verimont::testing
