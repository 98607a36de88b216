// Authoring-error messages of the commands: formatted printf-style into a
// fixed buffer and written to standard output through the platform.
#pragma once

#include "runtime/state.h"

namespace verimont::runtime {

// Longest message text; longer ones are cut.
inline constexpr int kMessageBytes = 256;

void print_message(State& rt, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace verimont::runtime
