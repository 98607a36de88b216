// The steps that WAITKY, INPNUM and INPSTR share: the start of every input
// command, the two ways an input ends, result storage that respects the
// variable's kind, and the editing keys of the input field.
#pragma once

#include <cstdint>

#include "screen/state.h"

namespace verimont::screen::input {

inline constexpr std::uint8_t kEnterByte = 13;
inline constexpr std::uint8_t kBackspaceByte = 8;
inline constexpr std::uint8_t kEscByte = 27;
inline constexpr std::uint8_t kSpaceByte = 32;
inline constexpr int kRowEnd = 80;

// True when operand n begins with "Y".
bool flag(const State& rt, int n);

// Demonstration mode: the pause before every input command (and, halved,
// after an entry); then the type-ahead flush. Gives the index of the
// variable that operand `result_operand` names.
std::int16_t start_input(State& rt, int result_operand);

// Shows the input cursor (scan line 7 to the runtime's end line).
void show_input_cursor(State& rt);

// A function key ended the command: cursor hidden, nothing stored; INPNUM
// and INPSTR (`entry_command`) also pause in demonstration mode.
std::int16_t escape_ending(State& rt, std::int16_t result, bool entry_command);

// The normal end of INPNUM and INPSTR: with echo, cursor hidden and the
// field's 40 columns cleared; the demonstration pause; result 0.
std::int16_t entry_ending(State& rt, bool echo, std::uint8_t attribute);

// Gives the result and keeps it in rt.last_result.
std::int16_t give(State& rt, std::int16_t result);

// Stores into a numeric variable; any other entry is left as it is.
void store_number(State& rt, std::int16_t index, std::int32_t value);

// The echo attribute: background x 16 + foreground, or 7 on monochrome.
std::uint8_t entry_attribute(State& rt, int background_operand, int foreground_operand);

// What reading one key of an entry gave.
enum class EntryKey
{
    byte,
    refused,
    escape
};

// The first steps for each key of INPNUM and INPSTR: the cursor to column i
// of the input row, a key read into place i of the input line, and then,
// with escapes on, the function-key check (an escape leaves its result in
// `escape_result`); with escapes off, an extended key's code is read into
// place i and refused with the error beep.
EntryKey read_entry_key(State& rt, int i, bool escapes, std::int16_t& escape_result);

// Backspace at place i of the field: one place back, blanked with echo; the
// error beep at place 0.
void step_back(State& rt, int& i, bool echo, std::uint8_t attribute);

}  // namespace verimont::screen::input
