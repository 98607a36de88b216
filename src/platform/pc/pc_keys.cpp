/*
 * Turns keys and typed characters into the one or two bytes a keystroke carries, and splits UTF-8
 * text into characters. No state is kept between calls, and a result with a count of 0 means that
 * the key types nothing. The letter and character functions test Ctrl and Alt in opposite ways, so
 * a key press handed to both gives bytes from at most one of them.
 */
#include "platform/pc/pc_keys.h"

#include <cstddef>

namespace verimont::platform {
namespace {

constexpr KeyBytes byte_key(std::uint8_t byte)
{
    return KeyBytes{{byte, 0}, 1};
}
constexpr KeyBytes extended_key(std::uint8_t code)
{
    return KeyBytes{{0, code}, 2};
}

// The extended codes of the keys from F1 to Del, in PcKey order: plain,
// with Shift, with Ctrl, with Alt (0 where the PC keyboard gives that
// combination no code).
struct ExtendedCodes
{
    std::uint8_t plain = 0;
    std::uint8_t shifted = 0;
    std::uint8_t with_ctrl = 0;
    std::uint8_t with_alt = 0;
};

// Looked up by the numeric value of PcKey, so the 22 rows must stay in step with the enumerators
// f1 to del.
constexpr ExtendedCodes kExtendedCodes[] = {
    {59, 84, 94, 104},  {60, 85, 95, 105},  {61, 86, 96, 106},    {62, 87, 97, 107},
    {63, 88, 98, 108},  {64, 89, 99, 109},  {65, 90, 100, 110},   {66, 91, 101, 111},
    {67, 92, 102, 112}, {68, 93, 103, 113}, {133, 135, 137, 139}, {134, 136, 138, 140},
    {71, 71, 119, 0},   {72, 72, 0, 0},     {73, 73, 132, 0},     {75, 75, 115, 0},
    {77, 77, 116, 0},   {79, 79, 117, 0},   {80, 80, 0, 0},       {81, 81, 118, 0},
    {82, 82, 0, 0},     {83, 83, 0, 0},
};

// Code page 437 characters 128-255 as Unicode.
constexpr char32_t kCp437UpperHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

KeyBytes key_bytes_for_pc_key(PcKey key, KeyModifiers modifiers)
{
    // These four have no row in the table and are answered before the lookup. Alt is not looked
    // at, so Alt+Enter still gives 13.
    switch (key) {
        case PcKey::enter:
            return byte_key(modifiers.ctrl ? 10 : 13);
        case PcKey::backspace:
            return byte_key(modifiers.ctrl ? 127 : 8);
        case PcKey::tab:
            return modifiers.shift ? extended_key(15) : byte_key(9);
        case PcKey::escape:
            return byte_key(27);
        default:
            break;
    }
    const auto index = static_cast<std::size_t>(key);
    if (index >= std::size(kExtendedCodes)) {
        return KeyBytes{};
    }
    const ExtendedCodes& codes = kExtendedCodes[index];
    std::uint8_t code = codes.plain;
    // One modifier wins when several are held, Alt before Ctrl before Shift: Ctrl+Shift+F1 gives
    // 94, the Ctrl code.
    if (modifiers.alt) {
        code = codes.with_alt;
    } else if (modifiers.ctrl) {
        code = codes.with_ctrl;
    } else if (modifiers.shift) {
        code = codes.shifted;
    }
    return code == 0 ? KeyBytes{} : extended_key(code);
}

KeyBytes key_bytes_for_control_letter(char letter, KeyModifiers modifiers)
{
    if (!modifiers.ctrl || modifiers.alt || letter < 'a' || letter > 'z') {
        return KeyBytes{};
    }
    // 'a' gives 1 and 'z' gives 26. Capitals were turned away above, so the caller passes the
    // lower-case letter even with Shift held.
    return byte_key(static_cast<std::uint8_t>(letter - 'a' + 1));
}

KeyBytes key_bytes_for_character(char32_t character, KeyModifiers modifiers)
{
    if (modifiers.ctrl && !modifiers.alt) {
        return KeyBytes{};
    }
    if (character >= 0x20 && character < 0x7F) {
        return byte_key(static_cast<std::uint8_t>(character));
    }
    // The table starts at byte 128, so U+00E9, found at index 2, gives 0x82.
    for (std::size_t index = 0; index < std::size(kCp437UpperHalf); ++index) {
        if (kCp437UpperHalf[index] == character) {
            return byte_key(static_cast<std::uint8_t>(0x80 + index));
        }
    }
    return KeyBytes{};
}

char32_t next_utf8_character(const char* text, int& offset)
{
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[offset]);
    // The offset stays on the NUL, so another call at the end gives 0 again instead of running
    // past the text.
    if (lead == 0) {
        return 0;
    }
    ++offset;
    int continuation_bytes = 0;
    char32_t character = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        continuation_bytes = 3;
        character = lead & 0x07;
    } else if (lead >= 0xE0) {
        // Leads of 0xF8 and up land here too and are marked malformed with -1, as stray
        // continuation bytes are below.
        continuation_bytes = lead < 0xF0 ? 2 : -1;
        character = lead & 0x0F;
    } else if (lead >= 0xC0) {
        continuation_bytes = 1;
        character = lead & 0x1F;
    } else if (lead >= 0x80) {
        continuation_bytes = -1;
    }
    if (continuation_bytes < 0) {
        return kReplacement;
    }
    for (int index = 0; index < continuation_bytes; ++index) {
        // The byte is tested before the offset moves, so a cut-off sequence does not step over the
        // NUL or the start of the next character.
        const auto next = static_cast<unsigned char>(text[offset]);
        if ((next & 0xC0) != 0x80) {
            return kReplacement;
        }
        // Each byte adds six bits: 0xC3 0xA9 starts as 3 and becomes 3 * 64 + 0x29 = 0xE9.
        character = (character << 6) | (next & 0x3F);
        ++offset;
    }
    return character;
}

}  // namespace verimont::platform
