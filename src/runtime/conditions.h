// The condition command: comparisons joined by connectives, giving 1 or 0.
#pragma once

#include <cstdint>

#include "runtime/state.h"

namespace verimont::runtime {

// The forms of IFTEST: with a label or routine name in operand 0, or plain.
inline constexpr std::int16_t kJumpForm = 0;
inline constexpr std::int16_t kCallForm = 1;
inline constexpr std::int16_t kPlainForm = 2;

// 1 when the condition holds, else 0; also stored in rt.last_result. In the
// plain form the condition starts at operand 0, in any other at operand 1.
std::int16_t IFTEST(State& rt, std::int16_t form);

// The application's shorthand for a plain-form test: loads `text` (which
// stays loaded) and gives IFTEST's result.
bool test_condition(State& rt, const char* text);

}  // namespace verimont::runtime
