#include "platform/term/term_cells.h"

#include <gtest/gtest.h>

#include <vector>

namespace verimont::platform {
namespace {

constexpr Rgb kWhite = kCgaColours[15];
constexpr Rgb kCyan = kCgaColours[11];
constexpr Rgb kMagenta = kCgaColours[13];

Picture blank_picture(int width)
{
    Picture picture;
    picture.width = width;
    return picture;
}

void put(Picture& picture, int x, int y, Rgb colour)
{
    picture.pixels[static_cast<std::size_t>(y * picture.width + x)] = colour;
}

TEST(BrailleCell, LightsADotWhereAnyPixelOfItsBlockIsLit)
{
    Picture picture = blank_picture(640);
    // Blocks of 4x2 pixels: one pixel in the block of dot 1 (top left) and
    // one in the block of dot 8 (bottom right).
    put(picture, 3, 1, kWhite);
    put(picture, 4, 7, kWhite);
    const BrailleCell cell = braille_cell(picture, 0, 0, 4, 2);
    EXPECT_EQ(cell.dots, 0x01 | 0x80);
    EXPECT_EQ(cell.character(), U'\u2881');
    EXPECT_EQ(cell.colour, 15);
}

TEST(BrailleCell, KeepsAOneDotLineAndEveryDotPosition)
{
    Picture picture = blank_picture(640);
    for (int y = 0; y < 8; ++y) {
        put(picture, 7, y, kWhite);  // a vertical line one pixel wide, right column
    }
    EXPECT_EQ(braille_cell(picture, 0, 0, 4, 2).dots, 0x08 | 0x10 | 0x20 | 0x80);
    EXPECT_EQ(braille_cell(picture, 8, 0, 4, 2).dots, 0);
    EXPECT_EQ(braille_cell(picture, 0, 0, 4, 2).character(), U'\u28B8');
}

TEST(BrailleCell, TakesTheColourOfMostLitPixelsAndStaysInsideThePicture)
{
    Picture picture = blank_picture(320);
    put(picture, 318, 198, kCyan);
    put(picture, 319, 198, kMagenta);
    put(picture, 319, 199, kMagenta);
    const BrailleCell cell = braille_cell(picture, 318, 196, 1, 1);
    EXPECT_EQ(cell.colour, 13);
    // A block reaching past the edge counts its outside pixels as unlit.
    EXPECT_EQ(braille_cell(picture, 316, 192, 2, 2).dots, 0x80);
}

TEST(TerminalColours, FollowTheTerminalsDepth)
{
    EXPECT_EQ(colour_depth(256), ColourDepth::full);
    EXPECT_EQ(colour_depth(16), ColourDepth::sixteen);
    EXPECT_EQ(colour_depth(8), ColourDepth::eight);
    EXPECT_EQ(colour_depth(0), ColourDepth::none);

    struct Case
    {
        std::uint8_t foreground;
        std::uint8_t background;
        ColourDepth depth;
        TerminalColours colours;
    };
    const std::vector<Case> cases = {
        // 256 colours: the nearest fixed shades (AAAAAA grey 248, brown
        // AA5500 as 130, 5555FF as 63, black 16, white 231).
        {7, 0, ColourDepth::full, {248, 16}},
        {6, 1, ColourDepth::full, {130, 19}},
        {9, 15, ColourDepth::full, {63, 231}},
        // 16 colours: CGA blue (1) is ANSI 4, CGA red (4) is ANSI 1.
        {1, 4, ColourDepth::sixteen, {4, 1}},
        {14, 3, ColourDepth::sixteen, {11, 6}},
        // 8 colours: intensity as bold.
        {14, 1, ColourDepth::eight, {3, 4, true}},
        {7, 0, ColourDepth::eight, {7, 0, false}},
        // No colours: a bright background as reverse video.
        {0, 7, ColourDepth::none, {-1, -1, false, true}},
        {15, 0, ColourDepth::none, {-1, -1, true, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(terminal_colours(c.foreground, c.background, c.depth), c.colours)
            << int(c.foreground) << " on " << int(c.background);
    }
}

}  // namespace
}  // namespace verimont::platform
