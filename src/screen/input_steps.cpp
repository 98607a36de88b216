/*
 * Carries an input command from its opening pause to its recorded result. INPNUM calls start_input
 * first, then read_entry_key and step_back build the entry up in rt.input_line and on row 23, and
 * one of the two endings passes the result through give. The caller owns place i and echoes at the
 * cursor position that read_entry_key left, so nothing may move the cursor in between.
 */
#include "screen/input_steps.h"

#include <cstdint>
#include <cstring>

#include "clock/clock.h"
#include "runtime/operands.h"
#include "runtime/variables.h"
#include "screen/input_commands.h"
#include "screen/key_source.h"
#include "screen/screen_operations.h"

namespace verimont::screen {
namespace input {
namespace {

// The input cursor runs from this scan line to the runtime's end line.
constexpr int kInputCursorStart = 7;

void wait_demo_hundredths(State& rt, std::int16_t hundredths)
{
    if (rt.config.key_mode == 'D') {
        clock::delay(rt, hundredths);
    }
}

void hide_cursor(State& rt)
{
    set_cursor_lines(rt, kHiddenCursorStart, kHiddenCursorEnd);
}

}  // namespace

bool flag(const State& rt, int n)
{
    return runtime::operand_text(rt, n)[0] == 'Y';
}

std::int16_t give(State& rt, std::int16_t result)
{
    rt.last_result = result;
    return result;
}

std::int16_t start_input(State& rt, int result_operand)
{
    // The pause comes before the flush, so with type-ahead off the keys typed during the pause are
    // dropped too.
    wait_demo_hundredths(rt, rt.config.demo_delay);
    if (rt.config.type_ahead == 'N') {
        flush_keyboard(rt);
    }
    return runtime::find_symbol(rt, runtime::operand_text(rt, result_operand));
}

void show_input_cursor(State& rt)
{
    set_cursor_lines(rt, kInputCursorStart, rt.input_cursor_end_line);
}

std::int16_t escape_ending(State& rt, std::int16_t result, bool entry_command)
{
    hide_cursor(rt);
    if (entry_command) {
        // Whole-number halving: a delay of 25 pauses for 12.
        wait_demo_hundredths(rt, static_cast<std::int16_t>(rt.config.demo_delay / 2));
    }
    return give(rt, result);
}

std::int16_t entry_ending(State& rt, bool echo, std::uint8_t attribute)
{
    if (echo) {
        hide_cursor(rt);
        clear_input_field(rt, attribute, kInputFieldWidth);
    }
    wait_demo_hundredths(rt, static_cast<std::int16_t>(rt.config.demo_delay / 2));
    return give(rt, 0);
}

void store_number(State& rt, std::int16_t index, std::int32_t value)
{
    const runtime::Symbol* symbol = runtime::symbol_at(rt, index);
    // A null symbol or another kind drops the number silently; INPNUM still ends with 0.
    if (symbol != nullptr && symbol->kind == 'N') {
        runtime::store_numeric(rt, index, value);
    }
}

std::uint8_t entry_attribute(State& rt, int background_operand, int foreground_operand)
{
    if (!colour_display(rt)) {
        return kMonochromeNormal;
    }
    // The background goes in first: background 1 with foreground 7 gives 23.
    return static_cast<std::uint8_t>(
        colour_attribute(runtime::operand_value(rt, background_operand),
                         runtime::operand_value(rt, foreground_operand)));
}

EntryKey read_entry_key(State& rt, int i, bool escapes, std::int16_t& escape_result)
{
    auto& line = rt.input_line;
    move_cursor(rt, kInputRow, i);
    const std::uint8_t byte = read_key(rt);
    line[i] = static_cast<char>(byte);
    if (escapes) {
        // A key that does not escape is not kept: place i still holds the
        // byte read (0 for an extended key).
        escape_result = check_escape(rt, byte);
        // Unmatched keys come back as 0-255, so the sign alone tells an escape from a key.
        return escape_result < 0 ? EntryKey::escape : EntryKey::byte;
    }
    if (byte == 0) {
        // The second byte of an extended key must be taken here, or the next read would see it as
        // typing: the 73 of PgUp would arrive as "I".
        line[i] = static_cast<char>(read_key(rt));
        error_beep(rt);
        return EntryKey::refused;
    }
    return EntryKey::byte;
}

void step_back(State& rt, int& i, bool echo, std::uint8_t attribute)
{
    if (i == 0) {
        error_beep(rt);
        return;
    }
    // Lowering i is enough to drop the character, because the next key overwrites its place in the
    // line.
    --i;
    move_cursor(rt, kInputRow, i);
    if (echo) {
        put_cells(rt, kSpaceByte, attribute, 1);
    }
}

}  // namespace input

void show_input_error(State& rt, const char* message, std::uint8_t attribute)
{
    const int length = static_cast<int>(std::strlen(message));
    for (int k = 0; k < length; ++k) {
        move_cursor(rt, kInputRow, kInputErrorColumn + k);
        put_cells(rt, static_cast<std::uint8_t>(message[k]), attribute, 1);
    }
    move_cursor(rt, kInputRow, kInputErrorColumn + length);
    // A 16-character message ends before column 60 and leaves 20 cells to blank; from 36
    // characters on the count is below 1 and put_cells writes nothing.
    put_cells(rt, input::kSpaceByte, attribute, input::kRowEnd - (kInputErrorColumn + length));
    error_beep(rt);
}

void clear_input_field(State& rt, std::uint8_t attribute, int width)
{
    move_cursor(rt, kInputRow, 0);
    put_cells(rt, input::kSpaceByte, attribute, width);
}

}  // namespace verimont::screen
