/*
 * Checks clearing, cell writing, cursor shape and frame drawing against the emulated display. The
 * tests on cells first fill the screen with a known character, so a write outside the expected
 * cells shows up as well as one that is absent.
 */
#include <string>

#include "screen/screen_operations.h"
#include "screen_fixture.h"

namespace verimont::screen::test {
namespace {

using ScreenOperationsTest = ScreenTest;

TEST_F(ScreenOperationsTest, ClearWholeScreenHomesTheCursorAndBlanksInSeven)
{
    // The fill differs from the expected result in both character and attribute, so neither check
    // can pass on leftovers.
    fill_screen('x', 0x1F);
    move_cursor(rt, 5, 6);
    clear_whole_screen(rt);
    for (int row = 0; row < 25; ++row) {
        EXPECT_EQ(machine.row_text(row), std::string(80, ' ')) << row;
        EXPECT_EQ(machine.attribute_at(row, 0), 0x07);
        EXPECT_EQ(machine.attribute_at(row, 79), 0x07);
    }
    EXPECT_EQ(machine.cursor_row(), 0);
    EXPECT_EQ(machine.cursor_column(), 0);
}

TEST_F(ScreenOperationsTest, PutCellsWritesFromTheCursorWhichStays)
{
    fill_screen('.', 0x07);
    move_cursor(rt, 3, 10);
    put_cells(rt, 'Q', 0x4F, 3);
    put_cells(rt, 'Z', 0x4F, 0);   // no cell at all
    put_cells(rt, 'Z', 0x4F, -1);  // not the 65535 cells of the video service's register
    EXPECT_EQ(cells(3, 9, 5), ".QQQ.");
    EXPECT_EQ(machine.attribute_at(3, 12), 0x4F);
    EXPECT_EQ(machine.cursor_column(), 10);
    // A count taken as 65535 would run on past row 3, so the next row must still hold its dots.
    EXPECT_EQ(cells(4, 0, 80), std::string(80, '.'));
}

TEST_F(ScreenOperationsTest, CursorLinesReachTheVideoService)
{
    set_cursor_lines(rt, kHiddenCursorStart, kHiddenCursorEnd);
    EXPECT_EQ(machine.cursor_start_line(), 32);
    EXPECT_EQ(machine.cursor_end_line(), 13);
}

TEST_F(ScreenOperationsTest, FrameNarrowerThanItsCornersDrawsOnlyTheCorners)
{
    fill_screen('x', 0x07);
    draw_frame(rt, 2, 10, 3, 11, 0x1E);
    EXPECT_EQ(cells(1, 8, 6), "xxxxxx");
    EXPECT_EQ(cells(2, 8, 6), "xx\xC9\xBBxx");
    EXPECT_EQ(cells(3, 8, 6), "xx\xC8\xBCxx");
    EXPECT_EQ(cells(4, 8, 6), "xxxxxx");
    // A frame of one column: the corners overwrite each other, nothing more.
    draw_frame(rt, 10, 5, 12, 5, 0x1E);
    // Left and right corners share column 5, and the right one remains: 0xBB at the top, 0xBC at
    // the bottom.
    EXPECT_EQ(cells(10, 4, 3), "x\xBBx");
    EXPECT_EQ(cells(11, 4, 3), "x\xBAx");
    EXPECT_EQ(cells(12, 4, 3), "x\xBCx");
    EXPECT_EQ(cells(13, 0, 80), std::string(80, 'x'));
}

}  // namespace
}  // namespace verimont::screen::test
