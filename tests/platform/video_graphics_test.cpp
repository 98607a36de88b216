// The video services in graphics modes 4 and 6: dots in the two-bank
// layout, characters drawn with the BIOS's glyphs, windows filled and scrolled.
#include <gtest/gtest.h>

#include <set>

#include "platform/pc/cga_font.h"
#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

// Compares the display memory alone. Changes to the stored characters and colours, the cursor or
// the palette do not show up here and need checks of their own.
std::set<std::size_t> changed_offsets(const Display& before, const Display& after)
{
    std::set<std::size_t> offsets;
    for (std::size_t i = 0; i < before.cga.size(); ++i) {
        if (before.cga[i] != after.cga[i]) {
            offsets.insert(i);
        }
    }
    return offsets;
}

Display graphics_screen(int mode)
{
    Display display;
    set_video_mode(display, mode);
    return display;
}

// Bit 7 of a glyph line is its leftmost dot: dot 0 tests 0x80 and dot 7 tests 0x01. The expected
// dots come from graphics_glyph itself, so the tests using this check placement and colour, not
// the shapes in the table.
bool glyph_dot(std::uint8_t character, int line, int dot)
{
    return (graphics_glyph(character)[static_cast<std::size_t>(line)] & (0x80 >> dot)) != 0;
}

TEST(GraphicsModes, ModeSetClearsMemoryToColourZero)
{
    Display display;
    // Memory and a stored character start out non-zero, so that a mode set which left either alone
    // would be noticed.
    display.cga.fill(0x5A);
    display.graphics_characters[3] = 'A';
    ASSERT_TRUE(set_video_mode(display, 4));
    for (const std::uint8_t byte : display.cga) {
        ASSERT_EQ(byte, 0);
    }
    EXPECT_EQ(display.graphics_characters[3], 0);
}

TEST(GraphicsModes, DotsLandInTheTwoBankLayout)
{
    struct Case
    {
        int mode;
        int row;
        int column;
        std::uint8_t colour;
        std::size_t offset;
        std::uint8_t byte;
    };
    // Even rows lie in the bank at 0 and odd rows in the bank at 8192, 80 bytes a row, so row r
    // starts at (r % 2) * 8192 + (r / 2) * 80. Mode 6 packs eight dots in a byte, mode 4 four dots
    // of two bits, the leftmost in the high bits. For mode 4, row 2, column 5 the byte is 80 + 1
    // and the dot is the second in it, so colour 2 is shifted left by 4 and gives 0x20.
    const Case cases[] = {
        {6, 0, 0, 1, 0, 0x80},
        {6, 3, 9, 1, 8192 + 80 + 1, 0x40},
        {6, 199, 639, 1, 8192 + 99 * 80 + 79, 0x01},
        {4, 2, 5, 2, 80 + 1, 0x20},
        {4, 1, 0, 3, 8192, 0xC0},
        {4, 198, 319, 1, 99 * 80 + 79, 0x01},
    };
    for (const Case& c : cases) {
        Display display = graphics_screen(c.mode);
        const Display before = display;
        write_dot(display, c.row, c.column, c.colour);
        // The memory is zero after the mode set and each colour in the table is non-zero, so the
        // written byte is sure to show as changed.
        EXPECT_EQ(changed_offsets(before, display), std::set<std::size_t>{c.offset})
            << "mode " << c.mode << " dot " << c.row << "," << c.column;
        EXPECT_EQ(display.cga[c.offset], c.byte);
        EXPECT_EQ(read_dot(display, c.row, c.column), c.colour);
    }
}

TEST(GraphicsModes, ColourBit7XorsTheDot)
{
    Display display = graphics_screen(4);
    write_dot(display, 10, 10, 2);
    // 0x83 is bit 7 with colour 3, and 2 XOR 3 is 1. Without bit 7 a write replaces the dot: the 0
    // written over 3 below reads back as 0, where an XOR would have left 3.
    write_dot(display, 10, 10, 0x83);
    EXPECT_EQ(read_dot(display, 10, 10), 1);
    write_dot(display, 10, 11, 3);
    write_dot(display, 10, 11, 0);
    EXPECT_EQ(read_dot(display, 10, 11), 0);

    Display high = graphics_screen(6);
    write_dot(high, 5, 5, 0x81);
    write_dot(high, 5, 5, 0x81);
    EXPECT_EQ(read_dot(high, 5, 5), 0);
}

TEST(GraphicsModes, DotsOffTheScreenOrInTextModeAreNeitherWrittenNorRead)
{
    for (const int mode : {3, 4, 6}) {
        Display display;
        set_video_mode(display, mode);
        const Display before = display;
        for (const auto& [row, column] : {std::pair{-1, 0}, std::pair{200, 0}, std::pair{0, -1},
                                          std::pair{0, mode == 6 ? 640 : 320}, std::pair{5, 5}}) {
            // Dot 5,5 is on the screen in modes 4 and 6, so it is a case for text mode only, where
            // even a position within range must be refused.
            if (mode != 3 && row == 5) {
                continue;
            }
            write_dot(display, row, column, 0x01);
            EXPECT_EQ(read_dot(display, row, column), 0);
        }
        EXPECT_TRUE(changed_offsets(before, display).empty()) << "mode " << mode;
    }
}

TEST(GraphicsModes, CharactersAreDrawnWithTheGlyphInTheColour)
{
    // Given mode 4 with every dot of the screen in colour 1
    Display display = graphics_screen(4);
    // 0x55 is 01 four times in binary, which makes four dots of colour 1 in each byte.
    display.cga.fill(0x55);
    // Column 38 starts at dot 304 and row 2 at dot row 16, so two copies end exactly at the right
    // edge, dot 319.
    set_cursor_position(display, 2, 38);
    // When 'A' is written twice in colour 2 from row 2, column 38
    write_character(display, 'A', 2, 2);
    // Then both cells show the glyph in colour 2 on colour 0, and the dots
    // around them keep colour 1
    for (int row = 15; row <= 24; ++row) {
        for (int column = 300; column < 320; ++column) {
            const bool in_cell = row >= 16 && row <= 23 && column >= 304;
            const int expected =
                in_cell ? (glyph_dot('A', row - 16, (column - 304) % 8) ? 2 : 0) : 1;
            ASSERT_EQ(read_dot(display, row, column), expected) << row << "," << column;
        }
    }
    // The stored characters and colours are laid out 80 to a row even though mode 4 shows only 40
    // columns. Entry 2 * 80 + 40 is therefore the one just past the second copy, not the start of
    // row 3.
    EXPECT_EQ(display.graphics_characters[2 * 80 + 38], 'A');
    EXPECT_EQ(display.graphics_colours[2 * 80 + 39], 2);
    EXPECT_EQ(display.graphics_characters[2 * 80 + 40], 0);
    EXPECT_EQ(display.cursor_column, 38);
}

TEST(GraphicsModes, HighResolutionCharactersAndXor)
{
    Display display = graphics_screen(6);
    // The last cell of the screen, dots 632-639 of dot rows 192-199, where a glyph drawn too far
    // would leave the visible area.
    set_cursor_position(display, 24, 79);
    write_character(display, 0x01, 1, 1);
    for (int line = 0; line < 8; ++line) {
        for (int dot = 0; dot < 8; ++dot) {
            ASSERT_EQ(read_dot(display, 192 + line, 632 + dot), glyph_dot(0x01, line, dot) ? 1 : 0);
        }
    }
    write_character(display, 0x01, 0x81, 1);
    // The second write cancels each dot the first one set. The rest of the screen was zero from
    // the start, so the whole memory has to be zero again.
    for (const std::uint8_t byte : display.cga) {
        ASSERT_EQ(byte, 0);
    }
    // The colour is stored as it was passed, with the XOR bit still in it.
    EXPECT_EQ(display.graphics_colours[24 * 80 + 79], 0x81);
}

TEST(GraphicsModes, CharacterColoursTakeTheModesBitsAndBit7Xors)
{
    // 'S' at row 3, column 5 (dots 24-31, 40-47): one of the glyphs in which
    // the BIOS's table differs from the adapter's font.
    struct Case
    {
        int mode;
        std::uint8_t colour;
        int dot_value;  // what a set dot of the glyph reads back
    };
    // In mode 4 colour 14 is 1110 in binary and leaves 2, 7 leaves 3, and 0x41 leaves 1. Colour 0
    // leaves 0 and draws an invisible glyph there, while mode 6 still draws it as 1.
    const Case cases[] = {
        {6, 14, 1},  // mode 6: foreground whatever bits 0-6 hold
        {6, 2, 1},  {6, 0x40, 1}, {6, 0, 1}, {4, 14, 2},  // mode 4: the two low bits
        {4, 7, 3},  {4, 0x41, 1}, {4, 0, 0},
    };
    for (const Case& c : cases) {
        Display display = graphics_screen(c.mode);
        set_cursor_position(display, 3, 5);
        write_character(display, 'S', c.colour, 1);
        for (int line = 0; line < 8; ++line) {
            for (int dot = 0; dot < 8; ++dot) {
                ASSERT_EQ(read_dot(display, 24 + line, 40 + dot),
                          glyph_dot('S', line, dot) ? c.dot_value : 0)
                    << "mode " << c.mode << " colour " << int{c.colour} << " dot " << line << ","
                    << dot;
            }
        }
        // Bit 7: the same glyph XORed over itself leaves the cell blank.
        write_character(display, 'S', static_cast<std::uint8_t>(c.colour | 0x80), 1);
        // All of memory is checked, not just the cell, so a stray dot from either write would be
        // found.
        for (const std::uint8_t byte : display.cga) {
            ASSERT_EQ(byte, 0) << "mode " << c.mode << " colour " << int{c.colour};
        }
    }
}

TEST(GraphicsModes, BlankingFillsTheAreaWithTheAttributeValueAndForgetsItsCharacters)
{
    // Given mode 4 with characters in rows 1-2
    Display display = graphics_screen(4);
    set_cursor_position(display, 1, 0);
    write_character(display, 'B', 3, 40);
    set_cursor_position(display, 2, 0);
    write_character(display, 'C', 3, 40);
    const Display before = display;
    // When rows 1-2, columns 3-4 are blanked with the value 55h
    scroll_window(display, ScrollDirection::up, 0, 1, 3, 2, 4, 0x55);
    // Then exactly the bytes of those cells hold 55h and their characters are gone
    std::set<std::size_t> inside;
    // A mode 4 character is eight dots of two bits, or 2 bytes, wide. Columns 3-4 are thus bytes
    // 6-9 of each dot row, and rows 1-2 are dot rows 8-23.
    for (int row = 8; row < 24; ++row) {
        for (int byte = 6; byte < 10; ++byte) {
            const std::size_t offset = static_cast<std::size_t>(dot_row_offset(row, byte));
            EXPECT_EQ(display.cga[offset], 0x55);
            inside.insert(offset);
        }
    }
    // Changed bytes need only lie inside the area, not fill it: a byte that held 55h beforehand
    // would not count as changed.
    for (const std::size_t offset : changed_offsets(before, display)) {
        EXPECT_TRUE(inside.contains(offset)) << offset;
    }
    EXPECT_EQ(display.graphics_characters[1 * 80 + 3], 0);
    EXPECT_EQ(display.graphics_characters[2 * 80 + 4], 0);
    EXPECT_EQ(display.graphics_characters[2 * 80 + 5], 'C');
    EXPECT_EQ(display.graphics_characters[1 * 80 + 2], 'B');
}

TEST(GraphicsModes, ScrollingMovesDotsAndCharactersTogether)
{
    Display display = graphics_screen(6);
    set_cursor_position(display, 10, 5);
    write_character(display, 'Z', 1, 1);
    // The line count is in character rows, not dot rows: 3 lines take the glyph from row 10 to row
    // 7, that is from dot rows 80-87 to 56-63.
    scroll_window(display, ScrollDirection::up, 3, 5, 0, 15, 79, 0);
    EXPECT_EQ(display.graphics_characters[7 * 80 + 5], 'Z');
    EXPECT_EQ(display.graphics_characters[10 * 80 + 5], 0);
    for (int line = 0; line < 8; ++line) {
        for (int dot = 0; dot < 8; ++dot) {
            ASSERT_EQ(read_dot(display, 56 + line, 40 + dot), glyph_dot('Z', line, dot) ? 1 : 0);
            ASSERT_EQ(read_dot(display, 80 + line, 40 + dot), 0);
        }
    }
}

TEST(GraphicsModes, PaletteIdentifierOneSelectsTheMode4Palette)
{
    Display display = graphics_screen(4);
    EXPECT_EQ(display.palette, 1);
    set_colour_palette(display, 1, 0);
    EXPECT_EQ(display.palette, 0);
    set_colour_palette(display, 0, 1);  // background colour: not supported
    EXPECT_EQ(display.palette, 0);
    // Value 3 reads back as 1, so the stored palette is not simply the number passed in.
    set_colour_palette(display, 1, 3);
    EXPECT_EQ(display.palette, 1);
    set_video_mode(display, 4);
    // The palette is moved off its default first, since otherwise the reset by the next mode set
    // could not be seen.
    set_colour_palette(display, 1, 0);
    set_video_mode(display, 4);
    EXPECT_EQ(display.palette, 1);
}

}  // namespace
}  // namespace verimont::platform
