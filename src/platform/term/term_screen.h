// The emulated display as a grid of terminal cells.
//
// Text modes: every cell its code page 437 character in its attribute's
// colours (bit 7 blinks); a 40-column mode takes two cells a character, the
// character and a blank. Graphics modes: each character cell whose dots
// read as a character (term_recognise.h) shows that character in its
// colours, its other terminal cells blank; every other cell shows its dots
// in braille. The grid is 80x25 cells, or 160x50 for more detail in
// graphics modes where the terminal has room.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pc/display.h"
#include "platform/pc/render.h"

namespace verimont::platform {

inline constexpr int kTermColumns = 80;
inline constexpr int kTermRows = 25;
// The grid of a graphics mode on a terminal at least this large.
inline constexpr int kLargeTermColumns = 160;
inline constexpr int kLargeTermRows = 50;

struct TermCell
{
    char32_t character = U' ';
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    bool blink = false;
    friend bool operator==(const TermCell&, const TermCell&) = default;
};

struct TermScreen
{
    int columns = kTermColumns;
    int rows = kTermRows;
    std::array<TermCell, kLargeTermColumns * kLargeTermRows> cells{};

    const TermCell& at(int column, int row) const
    {
        return cells[static_cast<std::size_t>(row * columns + column)];
    }
};

// Composes `screen` for `display`; `picture` is the display rendered
// (render.h), used in graphics modes. `large`: the terminal has room for
// the 160x50 grid.
void compose_term_screen(const Display& display, const Picture& picture, bool large,
                         TermScreen& screen);

}  // namespace verimont::platform
