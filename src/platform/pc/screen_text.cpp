/*
 * Reads the screen cell by cell into lines of text, taking text modes from display memory and
 * graphics modes from the record of characters written. Both dumps walk the same 80-column grid,
 * so the n-th character of a line and its n-th pair of hex digits describe one cell.
 */
#include "platform/pc/screen_text.h"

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

}  // namespace

void append_cp437(std::string& text, std::uint8_t code)
{
    const char32_t point = code == 0 ? U' ' : cp437_code_point(code);
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        // Two bytes: U+00E9 becomes C3 A9.
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        // Three bytes: U+2588 becomes E2 96 88.
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

std::string screen_text(const Display& display)
{
    std::string text;
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < kMaxTextColumns; ++column) {
            append_cp437(text, cell_at(display, row, column).character);
        }
        text += '\n';
    }
    return text;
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
