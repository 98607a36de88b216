// The operand text of a statement and the operations through which every
// command reads its operands.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/state.h"

namespace verimont::runtime {

// Makes `text` (at most 149 characters) the current operand text, split at
// commas outside double quotes.
void load_operands(State& rt, const char* text);

// True when operand n (0-29) is present.
bool operand_present(const State& rt, int n);

// The text of operand n as it stands in the operand buffer; "" when absent.
const char* operand_text(const State& rt, int n);

// The 32-bit value of operand n: a numeric literal or a variable; 0 when absent.
std::int32_t operand_value(State& rt, int n);

// The text of operand n, a quoted literal or a string variable, copied into
// `destination` with its NUL (cut to fit).
void operand_string(State& rt, int n, std::span<char> destination);

// The same text in place, without a copy: in the operand buffer for a quoted
// literal (whose last character is cut as above), in the variable's slot for
// a string variable. Valid until the buffer or the slot changes.
std::string_view operand_string_view(State& rt, int n);

// The symbol-table index that a variable reference (NAME, NAME[3], NAME[I])
// denotes, or -1 after printing the not-found message.
std::int16_t find_symbol(State& rt, const char* reference);

// The decimal conversion: blanks and tabs skipped, one sign, digits up to
// the first non-digit, wrapping at the result's width.
std::int32_t decimal_to_int32(const char* text);
std::int16_t decimal_to_int16(const char* text);

}  // namespace verimont::runtime
