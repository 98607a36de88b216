#include <string>

#include "screen/screen_areas.h"
#include "screen_fixture.h"

namespace verimont::screen::test {
namespace {

class AreasTest : public ScreenTest
{
  protected:
    // True when every cell of the rectangle holds the character in the
    // attribute.
    bool rectangle_is(int top, int left, int bottom, int right, char character,
                      std::uint8_t attribute)
    {
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                if (machine.char_at(row, column) != static_cast<std::uint8_t>(character) ||
                    machine.attribute_at(row, column) != attribute) {
                    ADD_FAILURE() << "cell " << row << "," << column;
                    return false;
                }
            }
        }
        return true;
    }

    // A graphics screen (mode 4 or 6) with every dot in the colour.
    void paint_graphics(int mode, char letter, std::uint8_t colour)
    {
        rt.pc.set_video_mode(mode);
        rt.screen_mode = letter;
        const int width = mode == 4 ? 320 : 640;
        for (int row = 0; row < 200; ++row) {
            for (int column = 0; column < width; ++column) {
                rt.pc.write_dot(row, column, colour);
            }
        }
    }

    // True when every dot of the text cells' area has the colour.
    bool dots_are(int top, int left, int bottom, int right, std::uint8_t colour)
    {
        for (int row = top * 8; row < (bottom + 1) * 8; ++row) {
            for (int column = left * 8; column < (right + 1) * 8; ++column) {
                if (rt.pc.read_dot(row, column) != colour) {
                    ADD_FAILURE() << "dot " << row << "," << column;
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(AreasTest, ClrscrClearsToTheBackgroundAndLeavesTheCursor)
{
    fill_screen('x', 0x07);
    rt.pc.set_cursor_position(12, 34);
    run(CLRSCR, "7");
    EXPECT_TRUE(rectangle_is(0, 0, 24, 79, ' ', 0x70));
    EXPECT_EQ(machine.cursor_row(), 12);
    EXPECT_EQ(machine.cursor_column(), 34);
    rt.config.display_kind = 'M';
    run(CLRSCR, "7");
    EXPECT_TRUE(rectangle_is(0, 0, 24, 79, ' ', 0x07));
}

TEST_F(AreasTest, ClrscrInGraphicsModesClearsToColourZero)
{
    paint_graphics(6, 'H', 1);
    run(CLRSCR, "7");
    EXPECT_TRUE(dots_are(0, 0, 24, 79, 0));
    paint_graphics(4, 'M', 3);
    run(CLRSCR, "1");
    EXPECT_TRUE(dots_are(0, 0, 24, 39, 0));
}

TEST_F(AreasTest, FiveOperandBoxFillsOnlyItsRectangle)
{
    // Given a screen of 'x' in 0x07
    fill_screen('x', 0x07);
    // When rows 14-23, columns 3-76 are boxed in light gray
    run(BOX, "14,3,23,76,7");
    // Then they are spaces in 0x70 and the cells around them are unchanged
    EXPECT_TRUE(rectangle_is(14, 3, 23, 76, ' ', 0x70));
    EXPECT_TRUE(rectangle_is(13, 2, 13, 77, 'x', 0x07));
    EXPECT_TRUE(rectangle_is(24, 2, 24, 77, 'x', 0x07));
    EXPECT_TRUE(rectangle_is(14, 2, 23, 2, 'x', 0x07));
    EXPECT_TRUE(rectangle_is(14, 77, 23, 77, 'x', 0x07));
    rt.config.display_kind = 'M';
    run(BOX, "0,0,1,1,4");
    EXPECT_TRUE(rectangle_is(0, 0, 1, 1, ' ', 0x07));
}

TEST_F(AreasTest, SixthOperandFramesTheBoxWithTheConfiguredCharacters)
{
    fill_screen('x', 0x07);
    run(BOX, "2,10,5,14,1,14");
    const auto row = [&](int r) { return cells(r, 9, 7); };
    EXPECT_EQ(row(1), "xxxxxxx");
    EXPECT_EQ(row(2), "x\xC9\xCD\xCD\xCD\xBBx");
    EXPECT_EQ(row(3), "x\xBA   \xBAx");
    EXPECT_EQ(row(4), "x\xBA   \xBAx");
    EXPECT_EQ(row(5), "x\xC8\xCD\xCD\xCD\xBCx");
    EXPECT_EQ(row(6), "xxxxxxx");
    EXPECT_EQ(machine.attribute_at(2, 10), 0x1E);
    EXPECT_EQ(machine.attribute_at(5, 14), 0x1E);
    EXPECT_EQ(machine.attribute_at(4, 10), 0x1E);
    EXPECT_EQ(machine.attribute_at(3, 12), 0x1E);
}

TEST_F(AreasTest, OpeningBoxDrawsTheFrameAndClearsTheInsideOnly)
{
    fill_screen('x', 0x07);
    run(BOX, "2,10,6,20,1,14,Y");
    EXPECT_EQ(machine.char_at(2, 10), 0xC9);
    EXPECT_EQ(machine.char_at(6, 20), 0xBC);
    EXPECT_EQ(cells(4, 9, 13), "x\xBA         \xBAx");
    EXPECT_TRUE(rectangle_is(3, 11, 5, 19, ' ', 0x1E));
    EXPECT_TRUE(rectangle_is(1, 9, 1, 21, 'x', 0x07));
    EXPECT_TRUE(rectangle_is(7, 9, 7, 21, 'x', 0x07));
}

TEST_F(AreasTest, OpeningBoxReadsTheClockOncePerStepOnlyInFortyColumnMode)
{
    // Columns 10-20: the middle columns 15 and 16 go outwards in 5 steps.
    const auto clock_reads = [&](int mode) {
        rt.pc.set_video_mode(mode);
        const int before = hundredths_now();
        run(BOX, "2,10,6,20,1,14,Y");
        return hundredths_now() - before - 1;
    };
    EXPECT_EQ(clock_reads(3), 0);
    EXPECT_EQ(clock_reads(1), 5);
}

TEST_F(AreasTest, BoxesOverTheWholeNumberRangeTakeAFewHundredSteps)
{
    // Rows from -2^31 to 2^31 - 1 name every byte position many times over;
    // the screen ends as a full run would leave it: every row of column 0
    // holds the frame's side, which also covers the corner at (0, 0).
    for (const char* box : {"-2147483648,0,2147483647,0,1,1", "-2147483648,0,2147483647,0,1,1,Y"}) {
        fill_screen('x', 0x07);
        run(BOX, box);
        for (int row = 0; row < 25; ++row) {
            EXPECT_EQ(machine.char_at(row, 0), 0xBA) << box << " row " << row;
        }
        EXPECT_EQ(machine.char_at(0, 1), 'x') << box;
    }
    // The opening form clears columns outwards from the middle for a whole
    // cycle of positions: every column of the inside rows.
    fill_screen('x', 0x07);
    run(BOX, "0,-2147483648,10,2147483647,1,14,Y");
    EXPECT_TRUE(rectangle_is(1, 0, 9, 79, ' ', 0x1E));
}

TEST_F(AreasTest, BoxInGraphicsModesFillsWithColourZeroAndFramesInTheForeground)
{
    paint_graphics(4, 'M', 3);
    run(BOX, "2,3,5,8,7");
    EXPECT_TRUE(dots_are(2, 3, 5, 8, 0));
    EXPECT_TRUE(dots_are(1, 2, 1, 9, 3));
    EXPECT_TRUE(dots_are(6, 2, 6, 9, 3));
    EXPECT_TRUE(dots_are(2, 2, 5, 2, 3));
    EXPECT_TRUE(dots_are(2, 9, 5, 9, 3));

    // Frame characters of full blocks show the frame colour in every dot.
    rt.config.box_top_left = rt.config.box_horizontal = rt.config.box_top_right = 219;
    rt.config.box_vertical = rt.config.box_bottom_left = rt.config.box_bottom_right = 219;
    paint_graphics(6, 'H', 1);
    run(BOX, "10,20,13,30,7,1");
    EXPECT_TRUE(dots_are(10, 20, 10, 30, 1));
    EXPECT_TRUE(dots_are(11, 21, 12, 29, 0));
    EXPECT_TRUE(dots_are(13, 20, 13, 30, 1));
}

}  // namespace
}  // namespace verimont::screen::test
