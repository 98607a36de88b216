// The renderer: display memory into pictures in the standard CGA colours.
#include "platform/pc/render.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/pc/cga_font.h"
#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

// Takes 0xRRGGBB; each cast keeps the low eight bits, so 0xAA5500 becomes AA, 55, 00.
Rgb hex(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

// A display in a given mode with the one picture it is drawn into. Tests write to the display
// through the BIOS calls, then call draw to see the result.
struct Rendering
{
    Display display;
    std::unique_ptr<Picture> picture = std::make_unique<Picture>();

    explicit Rendering(int mode) { set_video_mode(display, mode); }
    // Each call draws over the same picture, so a reference from an earlier call shows the newest
    // drawing. Check it before drawing again.
    const Picture& draw(RenderOptions options = {})
    {
        render(display, *picture, options);
        return *picture;
    }
    // Moves the cursor to the cell as a side effect, so a test about the cursor has to place it
    // after its text.
    void text(int row, int column, std::uint8_t character, std::uint8_t attribute)
    {
        set_cursor_position(display, row, column);
        write_character(display, character, attribute, 1);
    }
};

TEST(Render, TextAttributesGiveTheSixteenStandardColours)
{
    const std::uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                        0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                        0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    Rendering r(3);
    for (int colour = 0; colour < 16; ++colour) {
        r.text(0, colour, 0xDB, static_cast<std::uint8_t>(colour));            // full block
        // Only three bits go into the background, as bit 7 of the attribute means blinking. Colour
        // 12 gives attribute 0x40, hence the expected colour 12 & 7 = 4 below.
        r.text(1, colour, ' ', static_cast<std::uint8_t>((colour & 7) << 4));  // background
    }
    const Picture& picture = r.draw();
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 200);
    for (int colour = 0; colour < 16; ++colour) {
        // Samples a dot inside each cell: colour 2 is read at x = 19, with y = 4 in text row 0 and
        // y = 12 in row 1.
        EXPECT_EQ(picture.at(colour * 8 + 3, 4), hex(expected[colour])) << "foreground " << colour;
        EXPECT_EQ(picture.at(colour * 8 + 3, 12), hex(expected[colour & 7]))
            << "background " << colour;
    }
}

TEST(Render, GlyphDotsTakeTheForegroundAndTheRestTheBackground)
{
    Rendering r(3);
    // The last cell of the screen, whose top left dot is at x = 79 * 8 = 632, y = 24 * 8 = 192.
    r.text(24, 79, 'A', 0x16);  // brown on blue
    const Picture& picture = r.draw();
    const auto glyph = cga_glyph('A');
    for (int line = 0; line < 8; ++line) {
        for (int dot = 0; dot < 8; ++dot) {
            // Bit 7 of a glyph byte is the leftmost dot.
            const bool on = (glyph[static_cast<std::size_t>(line)] & (0x80 >> dot)) != 0;
            ASSERT_EQ(picture.at(632 + dot, 192 + line), on ? hex(0xAA5500) : hex(0x0000AA));
        }
    }
}

TEST(Render, BlinkingTextHasAVisiblePhaseAndTheCursorIsDrawnOnlyWhenAsked)
{
    Rendering r(3);
    r.text(0, 0, 0xDB, 0x9C);  // blinking light red on blue
    set_cursor_position(r.display, 2, 3);
    set_cursor_type(r.display, 7, 7);
    EXPECT_EQ(r.draw().at(0, 0), hex(0xFF5555));
    // In the hidden phase even a full block gives way to its background, here blue.
    EXPECT_EQ(r.draw({.blink_visible = false}).at(0, 0), hex(0x0000AA));
    EXPECT_EQ(r.draw().at(24, 23), hex(0x000000));
    const Picture& with_cursor = r.draw({.show_cursor = true});
    // Nothing was written to this cell, so the cursor takes the light grey foreground that the
    // mode set left there.
    EXPECT_EQ(with_cursor.at(24, 23), hex(0xAAAAAA));
    EXPECT_EQ(with_cursor.at(24, 22), hex(0x000000));
    set_cursor_type(r.display, 6, 1);  // split: lines 6-7 and 0-1
    const Picture& split = r.draw({.show_cursor = true});
    for (int line = 0; line < 8; ++line) {
        EXPECT_EQ(split.at(24, 16 + line), (line <= 1 || line >= 6) ? hex(0xAAAAAA) : hex(0))
            << line;
    }
    set_cursor_type(r.display, 32, 13);
    EXPECT_EQ(r.draw({.show_cursor = true}).at(24, 23), hex(0x000000));
}

TEST(Render, Mode4ShowsThePaletteInForce)
{
    Rendering r(4);
    for (int colour = 0; colour < 4; ++colour) {
        // write_dot takes the row first, while Picture::at takes x first; the same dot is read
        // back as at(colour, 7).
        write_dot(r.display, 7, colour, static_cast<std::uint8_t>(colour));
    }
    const Picture& first = r.draw();
    EXPECT_EQ(first.width, 320);
    const Rgb palette1[4] = {hex(0x000000), hex(0x55FFFF), hex(0xFF55FF), hex(0xFFFFFF)};
    for (int colour = 0; colour < 4; ++colour) {
        EXPECT_EQ(first.at(colour, 7), palette1[colour]) << colour;
    }
    // The dots are not written again: display memory holds colour numbers, so a new palette alone
    // changes how they look.
    set_colour_palette(r.display, 1, 0);
    const Picture& second = r.draw();
    const Rgb palette0[4] = {hex(0x000000), hex(0x55FF55), hex(0xFF5555), hex(0xFFFF55)};
    for (int colour = 0; colour < 4; ++colour) {
        EXPECT_EQ(second.at(colour, 7), palette0[colour]) << colour;
    }
}

TEST(Render, Mode6IsWhiteOnBlackAtFullWidth)
{
    Rendering r(6);
    // The very last dot, with its left and upper neighbours checked below to show that only one
    // dot is lit.
    write_dot(r.display, 199, 639, 1);
    const Picture& picture = r.draw();
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.at(639, 199), hex(0xFFFFFF));
    EXPECT_EQ(picture.at(638, 199), hex(0x000000));
    EXPECT_EQ(picture.at(639, 198), hex(0x000000));
}

}  // namespace
}  // namespace verimont::platform
