// What each character cell of a graphics screen shows in the terminal,
// decided from the cell's dots alone, however they were drawn.
//
// A cell whose dots are exactly a glyph of the graphics-mode font
// (graphics_glyph) is that character: lit dots of one colour on black show
// as the character in that colour, black dots on one colour as the
// character in reverse. A capital letter, a digit or "^" is still read
// where an outline drawn around or beside it reaches into its cell (the
// dots beyond the glyph lie in the cell's two top or two bottom rows or its
// outer columns), and where it was drawn one dot row below or above the
// cell's own rows. Every other cell is dots, shown as braille.
//
// A line of characters inside a box one text row high (a rectangle whose
// edges pass within three dots of the cells, as the current question's box
// on the answer sheet) shows in reverse video, in the box's colour.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pc/display.h"
#include "platform/pc/render.h"

namespace verimont::platform {

struct RecognisedCell
{
    bool character = false;  // false: the cell is dots
    std::uint8_t code = 0;   // code page 437
    std::uint8_t foreground = 0;
    std::uint8_t background = 0;
    friend bool operator==(const RecognisedCell&, const RecognisedCell&) = default;
};

// Cells row after row, a row as many as the picture has character columns.
using RecognisedCells = std::array<RecognisedCell, kTextCells>;

// Reads the character cells of `picture`, a graphics mode rendered
// (render.h): 25 rows of 40 or 80 cells of 8x8 dots.
void recognise_cells(const Picture& picture, RecognisedCells& cells);

}  // namespace verimont::platform
