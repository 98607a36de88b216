// The pure parts of the terminal's picture: braille cells from blocks of
// pixels, and the terminal colours of the CGA colours.
//
// A braille character has 2x4 dots; in a graphics mode each dot stands for a
// block of pixels and is lit where any pixel of its block is lit, so that a
// line one pixel thin still shows. The cell takes the colour that most of its
// lit pixels have.
#pragma once

#include <cstdint>

#include "platform/pc/render.h"

namespace verimont::platform {

inline constexpr int kBrailleDotsAcross = 2;
inline constexpr int kBrailleDotsDown = 4;

struct BrailleCell
{
    std::uint8_t dots = 0;    // bit per dot, as Unicode numbers them
    std::uint8_t colour = 0;  // CGA colour of most lit pixels; 0 when none
    char32_t character() const { return U'\u2800' + dots; }
};

// The braille cell whose top left dot's block starts at pixel (x, y); each
// dot covers `block_width` x `block_height` pixels. Pixels outside the
// picture count as unlit.
BrailleCell braille_cell(const Picture& picture, int x, int y, int block_width, int block_height);

// The CGA colour (0-15) of a picture's pixel; 0 for a colour not among them.
std::uint8_t cga_colour_index(Rgb colour);

// How many colours the terminal shows.
enum class ColourDepth
{
    none,     // attributes only
    eight,    // 8 colours, intensity as bold
    sixteen,  // the 16 ANSI colours
    full      // 256: the CGA colours' exact shades from the 6x6x6 cube and grey ramp
};

ColourDepth colour_depth(int colours);

struct TerminalColours
{
    short foreground = -1;  // the terminal's colour number; -1 where there are no colours
    short background = -1;
    bool bold = false;
    bool reverse = false;  // without colours: a background brighter than the text
    friend bool operator==(const TerminalColours&, const TerminalColours&) = default;
};

// The terminal colours of CGA foreground 0-15 on background 0-15.
TerminalColours terminal_colours(std::uint8_t foreground, std::uint8_t background,
                                 ColourDepth depth);

}  // namespace verimont::platform
