// INPNUM: a number of up to six digits typed into row 23, or one key in
// single-key mode, accepted only within its bounds.
#include <cstdint>

#include "runtime/operands.h"
#include "screen/input_commands.h"
#include "screen/input_steps.h"
#include "screen/key_source.h"
#include "screen/screen_operations.h"

namespace verimont::screen {
namespace {

using namespace input;

constexpr int kDigitsOperand = 0;
constexpr int kMinimumOperand = 1;
constexpr int kMaximumOperand = 2;
constexpr int kResultOperand = 3;
constexpr int kEchoOperand = 4;
constexpr int kForegroundOperand = 5;
constexpr int kBackgroundOperand = 6;
constexpr int kEscapesOperand = 7;
constexpr int kMaxNumberDigits = 6;

// Settings that INPNUM takes from its operands once; they hold for every retry after a number out
// of bounds.
struct NumberEntry
{
    bool echo = false;
    bool escapes = false;
    bool single_key = false;
    std::int32_t max_digits = 0;
    unsigned char lowest_key = 0;   // single-key mode
    unsigned char highest_key = 0;  // single-key mode
    std::uint8_t attribute = 0;
};

// Reads the digits of INPNUM into the input line; gives their number, or
// an escape result.
std::int16_t read_digits(State& rt, const NumberEntry& entry)
{
    auto& line = rt.input_line;
    int i = 0;
    // Here i is both the count of accepted digits and the place the next key goes to. With a
    // maximum of 3, a fourth digit beeps and the entry waits for Enter; with a maximum of 6, the
    // sixth digit ends the loop without Enter.
    while (i < kMaxNumberDigits) {
        std::int16_t escape_result = 0;
        const EntryKey key = read_entry_key(rt, i, entry.escapes, escape_result);
        if (key == EntryKey::escape) {
            return escape_result;
        }
        if (key == EntryKey::refused) {
            continue;
        }
        const auto byte = static_cast<std::uint8_t>(line[i]);
        if (byte == kEnterByte) {
            // Enter on an empty field is refused, so the conversion gets at least one digit. In
            // single-key mode i is still 0 here, so Enter is refused there whatever the bounds.
            if (i > 0) {
                break;
            }
            error_beep(rt);
            continue;
        }
        if (entry.single_key) {
            // The key itself is the entry, unechoed, when it lies in range.
            if (byte < entry.lowest_key || byte > entry.highest_key) {
                error_beep(rt);
                continue;
            }
            // Counts the key already stored at place 0, so the terminator lands behind it: with
            // bounds "1" and "4", key "3" leaves the text "3".
            i = 1;
            break;
        }
        // The cursor still stands at column i, so this blanks 80 - i cells, 78 of them at i = 2.
        // It runs before the digit checks, so even a refused key wipes the message.
        if (entry.echo) {
            // Also erases an earlier error message.
            put_cells(rt, kSpaceByte, entry.attribute, kRowEnd - i);
        }
        if (byte == kBackspaceByte) {
            step_back(rt, i, entry.echo, entry.attribute);
            continue;
        }
        if (i == entry.max_digits || byte < '0' || byte > '9') {
            error_beep(rt);
            continue;
        }
        if (entry.echo) {
            put_cells(rt, byte, entry.attribute, 1);
        }
        ++i;
    }
    // Replaces the Enter byte stored at place i. After six digits this is place 6, so the input
    // line needs at least seven places.
    line[i] = '\0';
    return static_cast<std::int16_t>(i);
}

}  // namespace

std::int16_t INPNUM(State& rt)
{
    const std::int16_t result_index = start_input(rt, kResultOperand);
    NumberEntry entry;
    entry.echo = flag(rt, kEchoOperand);
    entry.escapes = flag(rt, kEscapesOperand);
    if (entry.echo) {
        show_input_cursor(rt);
    }
    entry.attribute = entry_attribute(rt, kBackgroundOperand, kForegroundOperand);
    entry.single_key = runtime::operand_text(rt, kDigitsOperand)[0] == '0';
    entry.max_digits = runtime::operand_value(rt, kDigitsOperand);
    // Unsigned, like the key byte, so that characters above 127 compare in the right order.
    entry.lowest_key = static_cast<unsigned char>(runtime::operand_text(rt, kMinimumOperand)[0]);
    entry.highest_key = static_cast<unsigned char>(runtime::operand_text(rt, kMaximumOperand)[0]);
    for (;;) {
        const std::int16_t digits = read_digits(rt, entry);
        // A digit count is at least 1, so a negative value can only be an escape result.
        if (digits < 0) {
            return escape_ending(rt, digits, true);
        }
        const std::int32_t n = runtime::decimal_to_int32(rt.input_line.data());
        if (n >= runtime::operand_value(rt, kMinimumOperand) &&
            n <= runtime::operand_value(rt, kMaximumOperand)) {
            store_number(rt, result_index, n);
            return entry_ending(rt, entry.echo, entry.attribute);
        }
        // The next round starts again at place 0; with echo, its first key other than Enter wipes
        // the old digits and this message.
        show_input_error(rt, "INVALID RESPONSE", entry.attribute);
    }
}

}  // namespace verimont::screen
