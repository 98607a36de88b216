/*
 * Maps Unicode characters to code page 437 by searching the font's table, and reads UTF-8 one
 * character at a time.
 */
#include "platform/text_encoding.h"

#include "platform/cga_font.h"

namespace verimont::platform {

std::optional<std::uint8_t> cp437_code(char32_t character)
{
    // Where two codes show the same character the lower wins. The counter is an int because a byte
    // would wrap after 255 and never end the loop.
    for (int code = 1; code <= 255; ++code) {
        if (cp437_code_point(static_cast<std::uint8_t>(code)) == character) {
            return static_cast<std::uint8_t>(code);
        }
    }
    return std::nullopt;
}

char32_t next_utf8_character(const char* text, int& offset)
{
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[offset]);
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
        // Leads from 0xF8 up also land here and are refused with -1.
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
        const auto next = static_cast<unsigned char>(text[offset]);
        // The offending byte is not skipped, so the next call starts on it; a terminating zero
        // fails this test too, which keeps the read inside the text.
        if ((next & 0xC0) != 0x80) {
            return kReplacement;
        }
        // C3 A9: 3 shifted by 6 is 0xC0, and 0x29 makes it 0xE9, é.
        character = (character << 6) | (next & 0x3F);
        ++offset;
    }
    return character;
}

}  // namespace verimont::platform
