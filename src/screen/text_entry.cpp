// INPSTR: a line of text typed into row 23, up to the variable's declared
// length, with optional case conversion.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "runtime/operands.h"
#include "runtime/variables.h"
#include "screen/input_commands.h"
#include "screen/input_steps.h"
#include "screen/key_source.h"
#include "screen/screen_operations.h"

namespace verimont::screen {
namespace {

using namespace input;

constexpr int kResultOperand = 0;
constexpr int kEchoOperand = 1;
constexpr int kForegroundOperand = 2;
constexpr int kBackgroundOperand = 3;
constexpr int kCaseOperand = 4;
constexpr int kEscapesOperand = 5;
// One byte of the 81-byte input line is kept for the NUL, so an entry holds at most 80 characters.
constexpr int kMaxTextCharacters = kInputLineBytes - 1;

struct TextEntry
{
    bool echo = false;
    bool escapes = false;
    char case_flag = 0;
    std::int32_t declared_length = 0;
    std::uint8_t attribute = 0;
};

// Changes ASCII letters only: with 'U', 'q' (113) becomes 113 - 97 + 65 = 81, 'Q'. Under any flag
// but 'U' and 'L' the character passes unchanged.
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
std::int16_t read_text(State& rt, const TextEntry& entry)
{
    auto& line = rt.input_line;
    int i = 0;
    // Reaching 80 characters ends the entry without Enter; a shorter declared length waits for
    // Enter, as the length check below keeps i from growing past it.
    while (i < kMaxTextCharacters) {
        std::int16_t escape_result = 0;
        const EntryKey key = read_entry_key(rt, i, entry.escapes, escape_result);
        if (key == EntryKey::escape) {
            return escape_result;
        }
        if (key == EntryKey::refused) {
            continue;
        }
        const auto byte = static_cast<std::uint8_t>(line[i]);
        if (byte == kBackspaceByte) {
            step_back(rt, i, entry.echo, entry.attribute);
            continue;
        }
        // The space is already in line[0], so the entry is one space of length 1, taken ahead of
        // the length check and the case conversion.
        if (i == 0 && byte == kSpaceByte) {
            // A space as the very first key is the whole entry, unechoed.
            i = 1;
            break;
        }
        if (byte == kEnterByte) {
            break;
        }
        // Tested after backspace and Enter, so a full entry can still be corrected or ended. With
        // a declared length of 3, a fourth character beeps and i stays 3.
        if (i == entry.declared_length) {
            error_beep(rt);
            continue;
        }
        const unsigned char character = converted_case(byte, entry.case_flag);
        // Stored before it is checked: a refused character leaves i where it is, so the next key
        // or the final NUL replaces it.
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
std::int32_t declared_length(State& rt, std::int16_t index)
{
    const runtime::Symbol* symbol = runtime::symbol_at(rt, index);
    return symbol != nullptr && symbol->kind == 'S' ? symbol->high : 0;
}

void store_text(State& rt, std::int16_t index, int length)
{
    const auto slot = runtime::string_slot(rt, index);
    // An empty slot has to leave here, because size() - 1 would wrap round to a huge count.
    if (slot.empty()) {
        return;
    }
    // Text too long for the slot is cut to leave room for the NUL: 9 characters into a 5-byte slot
    // store 4.
    const std::size_t copied = std::min<std::size_t>(length, slot.size() - 1);
    std::memcpy(slot.data(), rt.input_line.data(), copied);
    slot[copied] = '\0';
}

}  // namespace

std::int16_t INPSTR(State& rt)
{
    const std::int16_t result_index = start_input(rt, kResultOperand);
    TextEntry entry;
    entry.echo = flag(rt, kEchoOperand);
    entry.escapes = flag(rt, kEscapesOperand);
    if (entry.echo) {
        show_input_cursor(rt);
    }
    entry.attribute = entry_attribute(rt, kBackgroundOperand, kForegroundOperand);
    entry.case_flag = runtime::operand_text(rt, kCaseOperand)[0];
    entry.declared_length = declared_length(rt, result_index);
    const std::int16_t length = read_text(rt, entry);
    // Text lengths run from 0 to 80, so a negative value marks an escape; returning here skips
    // store_text, and the part typed so far is not stored.
    if (length < 0) {
        return escape_ending(rt, length, true);
    }
    store_text(rt, result_index, length);
    return entry_ending(rt, entry.echo, entry.attribute);
}

}  // namespace verimont::screen
