// The numeric commands: a postfix expression with a range test, assignment,
// increment and decrement.
#pragma once

#include <cstdint>

#include "runtime/state.h"

namespace verimont::runtime {

// Operand 0: the target; operands 1-29: the expression in postfix notation.
void COMPUT(State& rt);
// Operand 0: the value; operands 1-29: the variables that receive it.
void SETNUM(State& rt);
// Operands: the variables to add 1 to / subtract 1 from.
void INCNUM(State& rt);
void DECNUM(State& rt);

// The evaluation stack of COMPUT. push_long gives the value pushed, or 0
// after reporting an overflow (which empties the stack); pop_long gives the
// top value, or 0 when the stack is empty.
std::int32_t push_long(State& rt, std::int32_t value);
std::int32_t pop_long(State& rt);

}  // namespace verimont::runtime
