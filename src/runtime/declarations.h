// The declaration commands: numeric and string variables, plain or arrays.
#pragma once

#include <cstdint>

#include "runtime/state.h"

namespace verimont::runtime {

// Operands: low, high, then one name each (NAME or NAME[count]).
void DCLNUM(State& rt, std::int16_t maxsyms);
// Operands: the declared length, then one name each (NAME or NAME[count]).
void DCLSTR(State& rt, std::int16_t maxsyms, std::int16_t strsize);

}  // namespace verimont::runtime
