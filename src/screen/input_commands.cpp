/*
 * Reads keys for the application script and stores what they mean in its variables: WAITKY takes
 * one acceptable key, INPNUM and INPSTR a number or a text typed on the input row. All three begin
 * with start_input and finish through give, which returns the result and leaves it in
 * rt.last_result: 0 for a normal end, a negative value from check_escape when an escape key ended
 * the command and the result variable was left alone. The two entry commands collect their
 * characters in the shared rt.input_line, so an entry must be converted or copied out before the
 * next one starts.
 */
#include "screen/input_commands.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "clock/clock.h"
#include "runtime/operands.h"
#include "runtime/variables.h"
#include "screen/key_source.h"
#include "screen/screen_operations.h"

namespace verimont::screen {
namespace {

using runtime::Runtime;

constexpr std::uint8_t kEnterByte = 13;
constexpr std::uint8_t kBackspaceByte = 8;
constexpr std::uint8_t kEscByte = 27;
constexpr std::uint8_t kSpaceByte = 32;
// A function key arrives as a zero byte and then a code, and WAITKY compares the code alone.
// Without escape handling F10 therefore becomes 68, the same value as a typed "D".
constexpr std::int16_t kF10Code = 68;  // also the letter "D"
constexpr int kRowEnd = 80;
// Keys of 128 and above (Alt and the numeric keypad) are refused.
constexpr std::int16_t kFirstRefusedKey = 128;
constexpr int kMaxNumberDigits = 6;
constexpr int kMaxTextCharacters = kInputLineBytes - 1;
// The input cursor runs from this scan line to the runtime's end line.
constexpr int kInputCursorStart = 7;

// An absent operand reads as "", whose first character is the NUL, so a missing flag counts as no.
// Only a capital "Y" counts as yes.
bool flag(const Runtime& rt, int n)
{
    return runtime::operand_text(rt, n)[0] == 'Y';
}

std::int16_t give(Runtime& rt, std::int16_t result)
{
    rt.last_result = result;
    return result;
}

void wait_demo_hundredths(Runtime& rt, std::int16_t hundredths)
{
    if (rt.config.key_mode == 'D') {
        clock::delay(rt, hundredths);
    }
}

// The start of every input command; gives the result variable's index.
std::int16_t start_input(Runtime& rt, int result_operand)
{
    // The demo wait precedes the flush, so with type-ahead off, keys pressed during the wait are
    // discarded as well.
    wait_demo_hundredths(rt, rt.config.demo_delay);
    if (rt.config.type_ahead == 'N') {
        flush_keyboard(rt);
    }
    // Looking up the name here prints the not-found message before any key is awaited. The command
    // still runs with index -1, and its later store then does nothing.
    return runtime::find_symbol(rt, runtime::operand_text(rt, result_operand));
}

void hide_cursor(Runtime& rt)
{
    set_cursor_lines(rt, kHiddenCursorStart, kHiddenCursorEnd);
}

// Ends a command by a function key: nothing is stored.
std::int16_t escape_ending(Runtime& rt, std::int16_t result, bool entry_command)
{
    hide_cursor(rt);
    if (entry_command) {
        wait_demo_hundredths(rt, static_cast<std::int16_t>(rt.config.demo_delay / 2));
    }
    return give(rt, result);
}

// Numbers go only into numeric variables; any other entry stays as it is.
void store_number(Runtime& rt, std::int16_t index, std::int32_t value)
{
    // A string variable keeps the offset of its pool slot in the same value field, so storing a
    // number there would move the slot onto other text.
    const runtime::Symbol* symbol = runtime::symbol_at(rt, index);
    if (symbol != nullptr && symbol->kind == 'N') {
        runtime::store_numeric(rt, index, value);
    }
}

std::uint8_t entry_attribute(Runtime& rt, int background_operand, int foreground_operand)
{
    // The colour operands are evaluated only on a colour display; otherwise the fixed monochrome
    // attribute is used.
    if (!colour_display(rt)) {
        return kMonochromeNormal;
    }
    return static_cast<std::uint8_t>(
        colour_attribute(runtime::operand_value(rt, background_operand),
                         runtime::operand_value(rt, foreground_operand)));
}

// A normal end of INPNUM or INPSTR.
std::int16_t entry_ending(Runtime& rt, bool echo, std::uint8_t attribute)
{
    // Only an echoing entry made the cursor visible and wrote to the input row, so only then is
    // there something to hide and clear.
    if (echo) {
        hide_cursor(rt);
        clear_input_field(rt, attribute, kInputFieldWidth);
    }
    wait_demo_hundredths(rt, static_cast<std::int16_t>(rt.config.demo_delay / 2));
    return give(rt, 0);
}

// Backspace in an entry: one place back, blanked when echoing.
void step_back(Runtime& rt, int& i, bool echo, std::uint8_t attribute)
{
    // The erased character stays in the input line; the next key overwrites it, or the closing NUL
    // cuts it off. At the first place there is nothing to erase, and the key only beeps.
    if (i == 0) {
        error_beep(rt);
        return;
    }
    --i;
    move_cursor(rt, kInputRow, i);
    if (echo) {
        put_cells(rt, kSpaceByte, attribute, 1);
    }
}

// What a WAITKY kind makes of an accepted key.
struct Answer
{
    bool accepted = false;
    bool stored = false;
    std::int16_t value = 0;
};

// The stored value matters only when the key is accepted, so each two-way kind tests for one of
// its keys and lets the other value stand for the rest: kind '3' gives 1 for Enter and 0 for a
// space, kind '4' gives 0 for Enter and 1 for the alternate key, kind '5' gives 1 for Esc and 0
// for F10. An unlisted kind accepts the key but stores nothing.
Answer answer_for(const RuntimeConfig& config, char kind, std::int16_t key)
{
    const bool enter = key == config.enter_key;
    switch (kind) {
        case '0':
            return {enter, true, 0};
        case '3':
            return {enter || key == kSpaceByte, true, static_cast<std::int16_t>(enter ? 1 : 0)};
        case '4':
            return {enter || key == config.alternate_key, true,
                    static_cast<std::int16_t>(enter ? 0 : 1)};
        case '5':
            return {key == kEscByte || key == kF10Code, true,
                    static_cast<std::int16_t>(key == kEscByte ? 1 : 0)};
        case '6':
            return {true, true, key};
        default:
            return {true, false, 0};
    }
}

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
std::int16_t read_digits(Runtime& rt, const NumberEntry& entry)
{
    auto& line = rt.input_line;
    int i = 0;
    // The loop also ends by itself once six digits are in, without Enter. With a smaller maximum
    // such as 3, a fourth digit is refused and the loop waits for Enter or Backspace.
    while (i < kMaxNumberDigits) {
        move_cursor(rt, kInputRow, i);
        const std::uint8_t byte = read_key(rt);
        // The key goes into the line before it is checked. A refused key does no harm there,
        // because i does not advance and the next key or the final NUL replaces it.
        line[i] = static_cast<char>(byte);
        if (entry.escapes) {
            const std::int16_t key = check_escape(rt, byte);
            if (key < 0) {
                return key;
            }
        } else if (byte == 0) {
            line[i] = static_cast<char>(read_key(rt));
            error_beep(rt);
            continue;
        }
        // Enter needs at least one digit. In single-key mode i is still 0 here, so Enter is
        // refused there even if the range would include it.
        if (byte == kEnterByte) {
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
            i = 1;
            break;
        }
        if (entry.echo) {
            // Also erases an earlier error message.
            put_cells(rt, kSpaceByte, entry.attribute, kRowEnd - i);
        }
        if (byte == kBackspaceByte) {
            step_back(rt, i, entry.echo, entry.attribute);
            continue;
        }
        // Backspace has been dealt with above, so a full entry can still be corrected; only
        // further characters are refused at the maximum.
        if (i == entry.max_digits || byte < '0' || byte > '9') {
            error_beep(rt);
            continue;
        }
        if (entry.echo) {
            put_cells(rt, byte, entry.attribute, 1);
        }
        ++i;
    }
    line[i] = '\0';
    return static_cast<std::int16_t>(i);
}

struct TextEntry
{
    bool echo = false;
    bool escapes = false;
    char case_flag = 0;
    std::int32_t declared_length = 0;
    std::uint8_t attribute = 0;
};

unsigned char converted_case(unsigned char character, char case_flag)
{
    if (case_flag == 'U' && character >= 'a' && character <= 'z') {
        return static_cast<unsigned char>(character - 'a' + 'A');
    }
    if (case_flag == 'L' && character >= 'A' && character <= 'Z') {
        return static_cast<unsigned char>(character - 'A' + 'a');
    }
    return character;
}

// Reads the text of INPSTR into the input line; gives its length, or an
// escape result.
std::int16_t read_text(Runtime& rt, const TextEntry& entry)
{
    auto& line = rt.input_line;
    int i = 0;
    while (i < kMaxTextCharacters) {
        move_cursor(rt, kInputRow, i);
        const std::uint8_t byte = read_key(rt);
        line[i] = static_cast<char>(byte);
        if (entry.escapes) {
            const std::int16_t key = check_escape(rt, byte);
            if (key < 0) {
                return key;
            }
        } else if (byte == 0) {
            // The second byte of a two-part key is read and dropped. Left waiting, it would be
            // taken as typed text on the next pass: F10 would enter a "D".
            line[i] = static_cast<char>(read_key(rt));
            error_beep(rt);
            continue;
        }
        if (byte == kBackspaceByte) {
            step_back(rt, i, entry.echo, entry.attribute);
            continue;
        }
        // The test is on the place, not on the count of keys, so a space typed after everything
        // was erased also ends the entry. It is already in line[0].
        if (i == 0 && byte == kSpaceByte) {
            // A space as the very first key is the whole entry, unechoed.
            i = 1;
            break;
        }
        // Unlike a number, a text may be empty: Enter at the first place gives length 0.
        if (byte == kEnterByte) {
            break;
        }
        // For a missing or non-string variable the declared length is 0, so every character but a
        // first space is refused here.
        if (i == entry.declared_length) {
            error_beep(rt);
            continue;
        }
        // Case is converted before the range check and the echo, so the screen shows the character
        // that will be stored.
        const unsigned char character = converted_case(byte, entry.case_flag);
        line[i] = static_cast<char>(character);
        // Control characters, "{", "|", "}", "~" and bytes above 127 are refused.
        if (character < ' ' || character > 'z') {
            error_beep(rt);
            continue;
        }
        if (entry.echo) {
            put_cells(rt, character, entry.attribute, 1);
        }
        ++i;
    }
    line[i] = '\0';
    return static_cast<std::int16_t>(i);
}

// The declared length of a string variable; 0 for anything else.
std::int32_t declared_length(Runtime& rt, std::int16_t index)
{
    const runtime::Symbol* symbol = runtime::symbol_at(rt, index);
    return symbol != nullptr && symbol->kind == 'S' ? symbol->high : 0;
}

void store_text(Runtime& rt, std::int16_t index, int length)
{
    const auto slot = runtime::string_slot(rt, index);
    if (slot.empty()) {
        return;
    }
    // The slot can be shorter than the declared length when it is clipped at the end of the pool,
    // so the copy is bounded by the slot itself, with one byte kept for the NUL.
    const std::size_t copied = std::min<std::size_t>(length, slot.size() - 1);
    std::memcpy(slot.data(), rt.input_line.data(), copied);
    slot[copied] = '\0';
}

}  // namespace

std::int16_t WAITKY(Runtime& rt)
{
    const std::int16_t result_index = start_input(rt, 1);
    const bool escapes = flag(rt, 2);
    const bool raw_wanted = runtime::operand_present(rt, 3);
    const std::int16_t raw_index =
        raw_wanted ? runtime::find_symbol(rt, runtime::operand_text(rt, 3)) : runtime::kAbsent;
    const char kind = runtime::operand_text(rt, 0)[0];
    for (;;) {
        const std::uint8_t byte = read_key(rt);
        if (raw_wanted) {
            // The raw variable is set for every key read, including refused and escape keys. The
            // byte is taken as signed, so 200 is stored as -56, and a two-part key stores its
            // leading 0.
            store_number(rt, raw_index, static_cast<std::int8_t>(byte));
        }
        std::int16_t key = byte;
        if (escapes) {
            key = check_escape(rt, byte);
            if (key < 0) {
                return escape_ending(rt, key, false);
            }
        } else if (byte == 0) {
            key = read_key(rt);
        }
        const Answer answer = answer_for(rt.config, kind, key);
        // The limit of 128 applies before the kind has its say: under kind '6' key 65 is stored as
        // 65, while 130 beeps and the wait goes on.
        if (key >= kFirstRefusedKey || !answer.accepted) {
            error_beep(rt);
            continue;
        }
        if (answer.stored) {
            store_number(rt, result_index, answer.value);
        }
        return give(rt, 0);
    }
}

std::int16_t INPNUM(Runtime& rt)
{
    const std::int16_t result_index = start_input(rt, 3);
    NumberEntry entry;
    entry.echo = flag(rt, 4);
    entry.escapes = flag(rt, 7);
    if (entry.echo) {
        set_cursor_lines(rt, kInputCursorStart, rt.input_cursor_end_line);
    }
    entry.attribute = entry_attribute(rt, 6, 5);
    // Only the first character of operand 0 selects single-key mode, where the limits are compared
    // as characters. With limits 1 and 5 the key "3" passes as a character and then again as the
    // number 3 below.
    entry.single_key = runtime::operand_text(rt, 0)[0] == '0';
    entry.max_digits = runtime::operand_value(rt, 0);
    entry.lowest_key = static_cast<unsigned char>(runtime::operand_text(rt, 1)[0]);
    entry.highest_key = static_cast<unsigned char>(runtime::operand_text(rt, 2)[0]);
    for (;;) {
        const std::int16_t digits = read_digits(rt, entry);
        if (digits < 0) {
            return escape_ending(rt, digits, true);
        }
        const std::int32_t n = runtime::decimal_to_int32(rt.input_line.data());
        // A number outside the limits shows the message and starts a new entry at the first place;
        // only an accepted number or an escape key leaves the loop.
        if (n >= runtime::operand_value(rt, 1) && n <= runtime::operand_value(rt, 2)) {
            store_number(rt, result_index, n);
            return entry_ending(rt, entry.echo, entry.attribute);
        }
        show_input_error(rt, "INVALID RESPONSE", entry.attribute);
    }
}

std::int16_t INPSTR(Runtime& rt)
{
    const std::int16_t result_index = start_input(rt, 0);
    TextEntry entry;
    entry.echo = flag(rt, 1);
    entry.escapes = flag(rt, 5);
    if (entry.echo) {
        set_cursor_lines(rt, kInputCursorStart, rt.input_cursor_end_line);
    }
    entry.attribute = entry_attribute(rt, 3, 2);
    entry.case_flag = runtime::operand_text(rt, 4)[0];
    entry.declared_length = declared_length(rt, result_index);
    const std::int16_t length = read_text(rt, entry);
    if (length < 0) {
        return escape_ending(rt, length, true);
    }
    store_text(rt, result_index, length);
    return entry_ending(rt, entry.echo, entry.attribute);
}

void show_input_error(Runtime& rt, const char* message, std::uint8_t attribute)
{
    const int length = static_cast<int>(std::strlen(message));
    for (int k = 0; k < length; ++k) {
        move_cursor(rt, kInputRow, kInputErrorColumn + k);
        put_cells(rt, static_cast<std::uint8_t>(message[k]), attribute, 1);
    }
    move_cursor(rt, kInputRow, kInputErrorColumn + length);
    // Blanks from the end of the message to column 80 remove what an earlier, longer text left on
    // the row.
    put_cells(rt, kSpaceByte, attribute, kRowEnd - (kInputErrorColumn + length));
    error_beep(rt);
}

void clear_input_field(Runtime& rt, std::uint8_t attribute, int width)
{
    move_cursor(rt, kInputRow, 0);
    put_cells(rt, kSpaceByte, attribute, width);
}

}  // namespace verimont::screen
