// Safe access to a variable by its symbol-table index. An index of -1 (an
// undeclared name, already reported by find_symbol) or one outside the table
// never reaches the storage: reads give 0 or the empty text, writes do
// nothing.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/state.h"

namespace verimont::runtime {

// The entry, or nullptr for an index outside the entries in use.
Symbol* symbol_at(State& rt, std::int16_t index);

// Numeric variables (any entry's value field, as the commands use it).
std::int32_t numeric_value(State& rt, std::int16_t index);
void store_numeric(State& rt, std::int16_t index, std::int32_t value);

// A string variable's slot: declared length + 1 bytes, clipped to the pool;
// empty for a missing entry or one that is not a string variable.
std::span<char> string_slot(State& rt, std::int16_t index);

// A string variable's text (up to the first NUL within its slot); "" when missing.
const char* string_text(State& rt, std::int16_t index);

// Writes `text` and its NUL into a string variable's slot, cut to the
// declared length; nothing for a missing entry.
void store_text(State& rt, std::int16_t index, const char* text);

}  // namespace verimont::runtime
