// The emulated display adapter: its memory and the state the video services
// keep (mode, cursor, palette), plus a record of the characters written in
// graphics modes, which the text dumps show.
//
// Text modes keep page 0 from offset 0 of the CGA memory as character and
// attribute pairs, row after row. Graphics modes keep even dot rows in the
// first bank (offset 0) and odd dot rows in the second (offset 8192), 80
// bytes a row: mode 6 has 8 dots a byte and mode 4 four dots of 2 bits, the
// most significant bits leftmost.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pc.h"

namespace verimont::platform {

inline constexpr int kTextRows = 25;
inline constexpr int kMaxTextColumns = 80;
inline constexpr int kTextCells = kTextRows * kMaxTextColumns;
inline constexpr int kDotRows = 200;
inline constexpr int kRowBytes = 80;
inline constexpr int kBankOffset = 8192;
inline constexpr int kGlyphLines = 8;

enum class ModeKind
{
    text,
    medium_graphics,
    high_graphics
};

constexpr bool is_supported_mode(int mode)
{
    return mode >= 0 && mode <= 6;
}

constexpr ModeKind mode_kind(int mode)
{
    if (mode == 4 || mode == 5) {
        return ModeKind::medium_graphics;
    }
    if (mode == 6) {
        return ModeKind::high_graphics;
    }
    return ModeKind::text;
}

// Character columns of a mode: 40 in modes 0, 1, 4 and 5; 80 otherwise.
constexpr int text_columns(int mode)
{
    return (mode <= 1 || mode == 4 || mode == 5) ? 40 : 80;
}

// Dots across the screen of a graphics mode.
constexpr int dot_columns(int mode)
{
    return mode == 6 ? 640 : 320;
}

// Offset in CGA memory of the byte holding dot row `row`, byte column `byte`.
constexpr int dot_row_offset(int row, int byte)
{
    return (row % 2) * kBankOffset + (row / 2) * kRowBytes + byte;
}

struct Display
{
    std::array<std::uint8_t, kCgaMemoryBytes> cga{};
    std::array<std::uint8_t, kEgaMemoryBytes> ega{};

    int mode = 3;
    int cursor_row = 0;
    int cursor_column = 0;
    int cursor_start_line = 6;
    int cursor_end_line = 7;
    int palette = 1;  // mode 4 colour palette, 0 or 1

    // Graphics modes: the character and colour written to each text cell
    // through the character services since the last mode set or clear
    // (row * 80 + column; 0 where none was written).
    std::array<std::uint8_t, kTextCells> graphics_characters{};
    std::array<std::uint8_t, kTextCells> graphics_colours{};
};

}  // namespace verimont::platform
