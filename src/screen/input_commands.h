// The input commands: WAITKY waits for one key, INPNUM reads a number within
// bounds, INPSTR reads a line of text. INPNUM and INPSTR echo into row 23
// from column 0 and show their error message from column 44. A bound
// function key ends any of them at once with its negative result, storing
// nothing. Each gives 0 or the escape result, also kept in rt.last_result.
#pragma once

#include <cstdint>

#include "screen/state.h"

namespace verimont::screen {

inline constexpr int kInputRow = 23;
inline constexpr int kInputErrorColumn = 44;
// Columns that a finished entry clears; prompts from column 40 on stay.
inline constexpr int kInputFieldWidth = 40;

// Operands: kind, result variable, escapes flag, optional raw-key variable.
std::int16_t WAITKY(State& rt);
// Operands: maximum digits ("0..." selects single-key mode), minimum,
// maximum, result variable, echo flag, foreground, background, escapes flag.
std::int16_t INPNUM(State& rt);
// Operands: result string variable, echo flag, foreground, background, case
// flag ("U" upper, "L" lower), escapes flag.
std::int16_t INPSTR(State& rt);

// The message in row 23 from column 44, the rest of the row cleared, then
// the error beep.
void show_input_error(State& rt, const char* message, std::uint8_t attribute);
// Row 23 from column 0 over `width` columns becomes spaces in the attribute.
void clear_input_field(State& rt, std::uint8_t attribute, int width);

}  // namespace verimont::screen
