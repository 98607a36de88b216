#include "platform/term/term_recognise.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/pc/cga_font.h"
#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

// A graphics screen drawn through the video services, then read.
class Screen
{
  public:
    explicit Screen(int mode) { set_video_mode(display_, mode); }

    Display& display() { return display_; }

    void write(int row, int column, std::uint8_t character, std::uint8_t colour)
    {
        set_cursor_position(display_, row, column);
        write_character(display_, character, colour, 1);
    }
    // The glyph's dots set one by one, `down` dot rows below its cell's top.
    void draw_glyph(int row, int column, std::uint8_t character, int down = 0)
    {
        const auto glyph = graphics_glyph(character);
        for (int line = 0; line < 8; ++line) {
            for (int dot = 0; dot < 8; ++dot) {
                if ((glyph[static_cast<std::size_t>(line)] & (0x80 >> dot)) != 0) {
                    dot_at(row * 8 + line + down, column * 8 + dot);
                }
            }
        }
    }
    void dot_at(int y, int x, std::uint8_t colour = 1) { write_dot(display_, y, x, colour); }
    void across(int y, int left, int right)
    {
        for (int x = left; x <= right; ++x) {
            dot_at(y, x);
        }
    }
    void down(int x, int top, int bottom)
    {
        for (int y = top; y <= bottom; ++y) {
            dot_at(y, x);
        }
    }

    RecognisedCell at(int row, int column)
    {
        Picture picture;
        render(display_, picture);
        RecognisedCells cells;
        recognise_cells(picture, cells);
        return cells[static_cast<std::size_t>(row * text_columns(display_.mode) + column)];
    }

  private:
    Display display_;
};

constexpr RecognisedCell kDots{};

RecognisedCell character(std::uint8_t code, std::uint8_t foreground, std::uint8_t background = 0)
{
    return {true, code, foreground, background};
}

TEST(RecogniseCells, ReadsAGlyphHoweverItsDotsWereDrawn)
{
    Screen written(6);
    written.write(3, 10, 'A', 1);
    EXPECT_EQ(written.at(3, 10), character('A', 15));
    EXPECT_EQ(written.at(3, 11), character(' ', 7));

    // Dots of a picture that happen to be a glyph read as the character.
    Screen drawn(6);
    drawn.draw_glyph(3, 10, 'S');  // the graphics table's own S
    EXPECT_EQ(drawn.at(3, 10), character('S', 15));
}

TEST(RecogniseCells, ReadsTheOtherPolarityInReverse)
{
    // Given a cell of lit dots, and 'A' written over it by exclusive or
    Screen screen(6);
    for (int y = 16; y < 24; ++y) {
        screen.across(y, 0, 7);
    }
    screen.write(2, 0, 'A', 0x81);
    // Then its black dots are the glyph: 'A' in black on white
    EXPECT_EQ(screen.at(2, 0), character('A', 0, 15));
}

TEST(RecogniseCells, ReadsMode4CellsOfOneColourOnly)
{
    Screen screen(4);
    set_colour_palette(screen.display(), 1, 0);  // colours 1-3: 55FF55 FF5555 FFFF55
    screen.write(1, 2, 'Q', 2);
    EXPECT_EQ(screen.at(1, 2), character('Q', 12));

    // The same glyph with one of its dots in another colour is dots.
    screen.write(1, 3, 'Q', 2);
    screen.dot_at(8 + 2, 3 * 8, 3);
    EXPECT_EQ(screen.at(1, 3), kDots);
}

TEST(RecogniseCells, ReadsAWrittenBlankWithAFigureOverItAsDots)
{
    Screen screen(6);
    screen.write(4, 4, ' ', 1);
    screen.across(4 * 8 + 3, 4 * 8 + 1, 4 * 8 + 5);  // a short stroke, no glyph
    EXPECT_EQ(screen.at(4, 4), kDots);
}

TEST(RecogniseCells, ReadsALetterThroughTheOutlineAroundIt)
{
    struct Case
    {
        const char* what;
        int top_line;     // a line across the cell at this line, or -1
        int bottom_line;  // a short arc at this line, or -1
        int side_column;  // a line down the cell at this column, or -1
        RecognisedCell expected;
    };
    const Case cases[] = {
        {"the outline's top and bottom in the cell's outer rows", 0, 7, -1, character('B', 15)},
        {"the outline's second row and its side", 1, 6, 7, character('B', 15)},
        {"a line through the letter's middle", 3, -1, -1, kDots},
        {"a line down the letter's inside", -1, -1, 4, kDots},
    };
    for (const Case& c : cases) {
        Screen screen(6);
        screen.draw_glyph(5, 5, 'B');
        if (c.top_line >= 0) {
            screen.across(5 * 8 + c.top_line, 5 * 8, 5 * 8 + 7);
        }
        if (c.bottom_line >= 0) {
            screen.across(5 * 8 + c.bottom_line, 5 * 8 + 2, 5 * 8 + 5);
        }
        if (c.side_column >= 0) {
            screen.down(5 * 8 + c.side_column, 5 * 8, 5 * 8 + 7);
        }
        EXPECT_EQ(screen.at(5, 5), c.expected) << c.what;
    }
}

TEST(RecogniseCells, ReadsThePointerDrawnARowLowUnderALine)
{
    // Given "^" drawn one dot row below its cell's top, under a line along
    // the cell's top row (the box or the bubble above it)
    Screen screen(6);
    screen.across(6 * 8, 2 * 8, 4 * 8 + 7);
    screen.draw_glyph(6, 3, '^', 1);
    // Then the cell reads "^", and its neighbours, the line alone, dots
    EXPECT_EQ(screen.at(6, 3), character('^', 15));
    EXPECT_EQ(screen.at(6, 2), kDots);
}

TEST(RecogniseCells, ReversesALineOfCharactersInAOneRowBox)
{
    // Given " 12" at row 5, columns 3-5, and a box one dot row above, two
    // dot columns left and right of it and just below it
    Screen screen(6);
    screen.write(5, 4, '1', 1);
    screen.write(5, 5, '2', 1);
    const int top = 5 * 8 - 2;
    const int bottom = 6 * 8;
    const int left = 3 * 8 - 2;
    const int right = 6 * 8 + 1;
    screen.across(top, left, right);
    screen.across(bottom, left, right);
    screen.down(left, top, bottom);
    screen.down(right, top, bottom);
    // Then the three cells show in black on the box's white; the cells
    // beside them do not
    EXPECT_EQ(screen.at(5, 3), character(' ', 0, 15));
    EXPECT_EQ(screen.at(5, 4), character('1', 0, 15));
    EXPECT_EQ(screen.at(5, 5), character('2', 0, 15));
    EXPECT_EQ(screen.at(5, 6), kDots);  // the box's right edge
    EXPECT_EQ(screen.at(5, 7), character(' ', 7));

    // A box around two text rows is a frame, not a highlight.
    Screen frame(6);
    frame.write(5, 4, '1', 1);
    frame.across(top, left, right);
    frame.across(bottom + 8, left, right);
    frame.down(left, top, bottom + 8);
    frame.down(right, top, bottom + 8);
    EXPECT_EQ(frame.at(5, 4), character('1', 15));
}

}  // namespace
}  // namespace verimont::platform
