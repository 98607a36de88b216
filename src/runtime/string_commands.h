// The string commands: concatenation, ranges of character positions,
// overwriting at a position, and conversions between texts and numbers.
#pragma once

#include "runtime/state.h"

namespace verimont::runtime {

// Operand 0: the target; operands 1-29: pieces (quoted literals or string variables).
void SETSTR(State& rt);
// Operands: target, source, start position, end position (positions from 1).
void SUBSTR(State& rt);
// Operands: target, piece (quoted literal or string variable), position.
void PUTSTR(State& rt);
// Operands: numeric target, string source.
void STRNUM(State& rt);
// Operands: string target, numeric source.
void NUMSTR(State& rt);

}  // namespace verimont::runtime
