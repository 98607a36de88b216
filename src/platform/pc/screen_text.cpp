#include "platform/pc/screen_text.h"

#include <array>
#include <cstdio>

#include "platform/pc/cga_font.h"

namespace verimont::platform {
namespace {

struct Cell
{
    std::uint8_t character = 0;
    std::uint8_t attribute = 0;
};

Cell cell_at(const Display& display, int row, int column)
{
    // Tested before the offset is worked out: in a 40-column text mode, column 40 would otherwise
    // read the start of the next row.
    if (column >= text_columns(display.mode)) {
        return {};
    }
    if (mode_kind(display.mode) != ModeKind::text) {
        const auto index = static_cast<std::size_t>(row * kMaxTextColumns + column);
        return {display.graphics_characters[index], display.graphics_colours[index]};
    }
    const auto offset = static_cast<std::size_t>((row * text_columns(display.mode) + column) * 2);
    return {display.cga[offset], display.cga[offset + 1]};
}

// The most bytes of a screen's text: three UTF-8 bytes a character.
constexpr std::size_t kMostTextBytes = std::size_t{kTextRows} * (kMaxTextColumns * 3 + 1);

// Writes the UTF-8 form of a code page 437 byte (byte 0 as a blank) at
// `out`; returns the end of what it wrote.
char* put_cp437(char* out, std::uint8_t code)
{
    const char32_t point = code == 0 ? U' ' : cp437_code_point(code);
    if (point < 0x80) {
        *out++ = static_cast<char>(point);
    } else if (point < 0x800) {
        *out++ = static_cast<char>(0xC0 | (point >> 6));
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | (point >> 12));
        *out++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    }
    return out;
}

}  // namespace

std::string screen_text(const Display& display)
{
    // The characters into a buffer, then the string at once: nothing in the
    // loop can throw, so that in the browser build its 2,000 calls go
    // directly rather than each through the runtime's exception trampoline
    // (the page copies the screen's text at every change).
    std::array<char, kMostTextBytes> bytes{};
    char* end = bytes.data();
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < kMaxTextColumns; ++column) {
            end = put_cp437(end, cell_at(display, row, column).character);
        }
        *end++ = '\n';
    }
    return std::string(bytes.data(), end);
}

std::string screen_attributes(const Display& display)
{
    std::string text;
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < kMaxTextColumns; ++column) {
            // Room for two digits and the closing NUL.
            char hex[3] = {};
            std::snprintf(hex, sizeof hex, "%02X", cell_at(display, row, column).attribute);
            text += hex;
        }
        text += '\n';
    }
    return text;
}

}  // namespace verimont::platform
