/*
 * Decodes one key from the front of a byte string and reports how many bytes it took.
 * decode_terminal_key() settles control bytes itself, passes Esc to decode_escape(), which finds
 * where a sequence ends before decode_sequence() looks it up, and leaves the rest to
 * decode_character(). Nothing is remembered between calls: a count of 0 asks the caller to come
 * back with the same bytes and more. With `complete` set the count is always at least 1, so a
 * caller's loop moves on.
 */
#include "platform/term/term_keys.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/pc/pc_keys.h"

namespace verimont::platform {
namespace {

constexpr char kEscape = '\x1B';
// A control sequence longer than this is no key: it is dropped.
constexpr std::size_t kMaxSequenceBytes = 32;

struct FinalKey
{
    char final = 0;
    PcKey key = PcKey::f1;
};

// CSI or SS3 sequences ended by a letter.
constexpr FinalKey kFinalKeys[] = {
    {'A', PcKey::up},   {'B', PcKey::down}, {'C', PcKey::right}, {'D', PcKey::left},
    {'H', PcKey::home}, {'F', PcKey::end},  {'P', PcKey::f1},    {'Q', PcKey::f2},
    {'R', PcKey::f3},   {'S', PcKey::f4},
};

struct NumberedKey
{
    int number = 0;
    PcKey key = PcKey::f1;
};

// CSI sequences "ESC [ number ~".
constexpr NumberedKey kNumberedKeys[] = {
    {1, PcKey::home},    {2, PcKey::insert},    {3, PcKey::del},  {4, PcKey::end},
    {5, PcKey::page_up}, {6, PcKey::page_down}, {7, PcKey::home}, {8, PcKey::end},
    {11, PcKey::f1},     {12, PcKey::f2},       {13, PcKey::f3},  {14, PcKey::f4},
    {15, PcKey::f5},     {17, PcKey::f6},       {18, PcKey::f7},  {19, PcKey::f8},
    {20, PcKey::f9},     {21, PcKey::f10},      {23, PcKey::f11}, {24, PcKey::f12},
};

// The xterm modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl).
KeyModifiers modifiers_of(int parameter)
{
    // A missing parameter (0) and 1 both mean no modifier; 5 gives 4, Ctrl, and 6 gives 5, Shift
    // and Ctrl.
    const int bits = parameter > 1 ? parameter - 1 : 0;
    return KeyModifiers{(bits & 1) != 0, (bits & 4) != 0, (bits & 2) != 0};
}

// "ESC [" or "ESC O", then parameters "n;m", then the final byte at `end`.
DecodedKey decode_sequence(std::string_view sequence, char introducer, char final)
{
    std::array<int, 2> parameters{};
    std::size_t count = 0;
    // Leaves out the two bytes of the introducer and the final byte, so the sequence needs at
    // least 3. "ESC [ 1 ; 5 A" leaves "1;5": parameters 1 and 5, count 1.
    for (const char c : sequence.substr(2, sequence.size() - 3)) {
        if (c >= '0' && c <= '9' && count < parameters.size()) {
            // The cap keeps a long run of digits from overflowing the int. Digits after a second
            // semicolon are ignored.
            parameters[count] = std::min(parameters[count] * 10 + (c - '0'), 1000);
        } else if (c == ';') {
            ++count;
        }
    }
    // Takes the whole sequence but types nothing, so an unknown one does not spill its bytes as
    // characters.
    const DecodedKey none{static_cast<int>(sequence.size()), {}};
    if (final == '~' && introducer == '[') {
        for (const NumberedKey& entry : kNumberedKeys) {
            if (entry.number == parameters[0]) {
                return {none.consumed,
                        key_bytes_for_pc_key(entry.key, modifiers_of(parameters[1]))};
            }
        }
        return none;
    }
    if (final == 'Z' && introducer == '[') {
        return {none.consumed, key_bytes_for_pc_key(PcKey::tab, KeyModifiers{.shift = true})};
    }
    // "ESC [ 1 ; m A", "ESC O m P": the modifier is the last parameter.
    const int modifier = count > 0 ? parameters[1] : parameters[0];
    // The introducer is not compared, so "ESC [ A" and "ESC O A" are both Up.
    for (const FinalKey& entry : kFinalKeys) {
        if (entry.final == final) {
            return {none.consumed, key_bytes_for_pc_key(entry.key, modifiers_of(modifier))};
        }
    }
    return none;
}

// The Linux console's F1-F5: "ESC [ [ A" ... "ESC [ [ E".
std::optional<DecodedKey> decode_console_function_key(std::string_view input)
{
    // With the letter still to come, the empty result lets decode_escape() ask for more bytes.
    if (input.size() < 4 || input[2] != '[') {
        return std::nullopt;
    }
    if (input[3] < 'A' || input[3] > 'E') {
        return DecodedKey{4, {}};
    }
    // Relies on f1 to f5 having consecutive values: 'C' is 2 past 'A' and gives f3.
    const auto key = static_cast<PcKey>(static_cast<int>(PcKey::f1) + (input[3] - 'A'));
    return DecodedKey{4, key_bytes_for_pc_key(key, {})};
}

// A character of UTF-8 text: its code page 437 byte.
DecodedKey decode_character(std::string_view input, bool complete)
{
    const auto lead = static_cast<unsigned char>(input[0]);
    int length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // The lead byte promised more than has arrived, for instance 0xC3 alone, which needs 2.
    if (static_cast<int>(input.size()) < length && !complete) {
        return {};
    }
    // Room for four bytes and a zero: next_utf8_character() needs the terminator to stop at a
    // character cut short.
    std::array<char, 5> text{};
    const std::size_t taken = std::min<std::size_t>(input.size(), static_cast<std::size_t>(length));
    input.copy(text.data(), taken);
    int offset = 0;
    const char32_t character = next_utf8_character(text.data(), offset);
    // A NUL byte leaves offset at 0; it still counts as 1, or decode_input() would wait on it.
    return {offset > 0 ? offset : 1, key_bytes_for_character(character, {})};
}

DecodedKey decode_escape(std::string_view input, bool complete)
{
    if (input.size() == 1) {
        return complete ? DecodedKey{1, key_bytes_for_pc_key(PcKey::escape, {})} : DecodedKey{};
    }
    const char introducer = input[1];
    if (introducer == '[' || introducer == 'O') {
        // Must come before the scan below, where the second '[' would itself pass as a final byte
        // and leave the letter to be typed.
        if (introducer == '[' && input.size() >= 3 && input[2] == '[') {
            if (const std::optional<DecodedKey> key = decode_console_function_key(input)) {
                return *key;
            }
        } else {
            const std::size_t limit = std::min(input.size(), kMaxSequenceBytes);
            for (std::size_t end = 2; end < limit; ++end) {
                const char c = input[end];
                // Bytes 0x40 to 0x7E end a sequence; 0x20 to 0x3F are parameters and
                // intermediates, and the scan goes on.
                if (c >= 0x40 && c <= 0x7E) {
                    return decode_sequence(input.substr(0, end + 1), introducer, c);
                }
                if (c < 0x20 || c > 0x3F) {
                    return {1,
                            key_bytes_for_pc_key(PcKey::escape,
                                                 {})};  // no sequence after all: Esc, then the rest
                }
            }
            // Reached when 32 bytes held no final byte.
            if (limit == kMaxSequenceBytes) {
                return {static_cast<int>(kMaxSequenceBytes), {}};
            }
        }
        if (!complete) {
            return {};
        }
        return {
            1, key_bytes_for_pc_key(PcKey::escape, {})};  // Esc, then the characters typed after it
    }
    const auto next = static_cast<unsigned char>(introducer);
    if (next >= 0x20 && next != 0x7F) {
        // Alt+character: the character.
        DecodedKey character = decode_character(input.substr(1), complete);
        // Adds the Esc: Alt+é is 1B C3 A9, 2 + 1 = 3 bytes. A 0 must stay 0, as it asks for the
        // rest of the character.
        if (character.consumed > 0) {
            ++character.consumed;
        }
        return character;
    }
    // A control byte follows, perhaps another Esc: only the first Esc is taken, and the next call
    // decodes the other byte.
    return {1, key_bytes_for_pc_key(PcKey::escape, {})};
}

}  // namespace

DecodedKey decode_terminal_key(std::string_view input, bool complete)
{
    const auto byte = static_cast<unsigned char>(input[0]);
    if (byte == static_cast<unsigned char>(kEscape)) {
        return decode_escape(input, complete);
    }
    switch (byte) {
        case 0x0D:
            return {1, key_bytes_for_pc_key(PcKey::enter, {})};
        case 0x09:
            return {1, key_bytes_for_pc_key(PcKey::tab, {})};
        case 0x08:
        case 0x7F:
            return {1, key_bytes_for_pc_key(PcKey::backspace, {})};
        default:
            break;
    }
    if (byte >= 1 && byte <= 26) {
        // Byte 3 gives 'a' + 3 - 1 = 'c', Ctrl+C.
        return {1, key_bytes_for_control_letter(static_cast<char>('a' + byte - 1),
                                                KeyModifiers{.ctrl = true})};
    }
    // Printable characters; other control bytes type nothing.
    return decode_character(input, complete);
}

}  // namespace verimont::platform
