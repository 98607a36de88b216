/*
 * Runs the screen mode and shape commands on a simulated machine and then looks at what they left
 * behind. The mode tests read the runtime's fields, the cursor lines and the log of events. The
 * shape tests start in mode 6, draw one figure and compare the lit dots found by set_dots with a
 * complete expected list, so a stray dot fails as surely as a missing one. Those lists must run
 * row by row and left to right, because that is the order in which set_dots scans display memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics_test_support.h"
#include "screen_dots.h"

namespace verimont::testing {
namespace {

TEST(Screen, SetsTheLetterTheAspectAndTheModeAndHidesTheCursor)
{
    struct Case
    {
        const char* mode;
        char letter;
        graphics::CircleAspect aspect;
    };
    // The aspect of the last graphics mode survives the other modes.
    const std::vector<Case> cases{
        {"4", 'M', {4, 5}}, {"6", 'H', {2, 5}},  {"3", 'T', {2, 5}},
        {"5", 'T', {2, 5}}, {"13", 'E', {2, 5}}, {"-1", 'T', {2, 5}},
    };
    // One machine goes through the cases in turn, so their order matters: mode 3 is expected to
    // show 2:5 only because mode 6 ran just before it. Directly after mode 4 it would keep 4:5.
    Machine machine;
    for (const Case& c : cases) {
        run(machine, graphics::SCREEN, c.mode);
        EXPECT_EQ(machine.rt().screen_mode, c.letter) << c.mode;
        EXPECT_EQ(machine.rt().circle_aspect.numerator, c.aspect.numerator) << c.mode;
        EXPECT_EQ(machine.rt().circle_aspect.denominator, c.aspect.denominator) << c.mode;
    }
    // 32 sets bit 5 of the start line, which is how the BIOS cursor call turns the cursor off.
    EXPECT_EQ(machine.cursor_start_line(), 32);
    EXPECT_EQ(machine.cursor_end_line(), 13);
    const std::vector<std::string> events = machine.events();
    EXPECT_NE(std::find(events.begin(), events.end(), "mode 4"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "mode 6"), events.end());
}

TEST(Screen, PalettAndSetTextModeChangeOnlyWhatTheyName)
{
    Machine machine;
    run(machine, graphics::SCREEN, "4");
    run(machine, graphics::PALETT, "0");
    EXPECT_EQ(machine.events().back(), "palette 0");

    // Unlike SCREEN with mode 3, which sets the letter to 'T', this call changes the video mode
    // alone: the letter 'M' and the numerator 4 from SCREEN 4 must still be there.
    graphics::set_text_mode(machine.rt());
    EXPECT_EQ(machine.events().back(), "mode 3");
    EXPECT_EQ(machine.pc().current_video_mode(), 3);
    EXPECT_EQ(machine.rt().screen_mode, 'M');
    EXPECT_EQ(machine.rt().circle_aspect.numerator, 4);
}

// The border of the rectangle between two corners.
std::vector<Dot> border(int top, int left, int bottom, int right)
{
    std::vector<Dot> dots;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            // Testing each position once lists a corner once, though two edges share it, and keeps
            // the row order of set_dots. A 5 by 5 border gives 5 + 5 + 3 * 2 = 16 dots.
            if (row == top || row == bottom || column == left || column == right) {
                dots.push_back(Dot{row, column});
            }
        }
    }
    return dots;
}

class Shapes : public ::testing::Test
{
  protected:
    void SetUp() override { run(machine, graphics::SCREEN, "6"); }
    Machine machine;
};

TEST_F(Shapes, RectangleJoinsItsCornersInEitherOrder)
{
    // The corners are given as row, column: (62,125) is bottom left and (58,129) top right, so
    // both pairs need sorting before they match the border's top 58 and left 125.
    draw(machine, graphics::draw_rectangle, "62,125,58,129,1");
    EXPECT_EQ(set_dots(machine), border(58, 125, 62, 129));
}

TEST_F(Shapes, TriangleJoinsItsThreeCorners)
{
    draw(machine, graphics::draw_triangle, "10,10,10,14,14,10,3,0");
    // Two legs and the 45-degree side between (10,14) and (14,10).
    EXPECT_EQ(set_dots(machine), (std::vector<Dot>{{10, 10},
                                                   {10, 11},
                                                   {10, 12},
                                                   {10, 13},
                                                   {10, 14},
                                                   {11, 10},
                                                   {11, 13},
                                                   {12, 10},
                                                   {12, 12},
                                                   {13, 10},
                                                   {13, 11},
                                                   {14, 10}}));
}

TEST_F(Shapes, CellBoxLeavesOneDotAboveLeftAndRightAndNoneBelow)
{
    // Counted from 0, the cell at row 8, column 16 covers dot rows 64-71 and columns 128-135. Rows
    // 63 and columns 127 and 136 stay free, which puts the lines at 62, 126 and 137, while the
    // bottom line touches the cell at row 72.
    draw(machine, graphics::draw_cell_box, "8,16,1,3");
    EXPECT_EQ(set_dots(machine), border(62, 126, 72, 137));
}

TEST_F(Shapes, CellBoxTakesVariablesAsOperands)
{
    // Given BOXROW = 8 and BOXCOL = 16 in the symbol table
    auto declare = [&](int index, const char* name, std::int32_t value) {
        // The entry is written straight into the table, so the count of used entries has to be set
        // by hand below.
        runtime::Symbol& symbol = machine.rt().symbols.entries[index];
        std::copy(name, name + std::char_traits<char>::length(name), symbol.name.begin());
        symbol.kind = 'N';
        symbol.value = value;
        symbol.count = 1;
    };
    declare(0, "BOXROW", 8);
    declare(1, "BOXCOL", 16);
    machine.rt().symbols.used = 2;
    // The third operand is now 2 cells, columns 128-143, so only the right edge moves, from 137 to
    // 145.
    draw(machine, graphics::draw_cell_box, "BOXROW,BOXCOL,2,7");
    EXPECT_EQ(set_dots(machine), border(62, 126, 72, 145));
}

TEST_F(Shapes, UnderlineIsTheFirstRowBelowTheCells)
{
    draw(machine, graphics::draw_underline, "3,17,4,7");
    std::vector<Dot> expected;
    // Row 3 ends at dot row 31, hence 32. Four cells from column 17 cover dots 136-167, and the
    // line reaches two dots further left and one further right.
    for (int column = 134; column <= 168; ++column) {
        expected.push_back(Dot{32, column});
    }
    EXPECT_EQ(set_dots(machine), expected);
}

TEST_F(Shapes, RadicalHasItsHookStrokesAndBar)
{
    // Text row 1, column 6, two cells: A = 7, B = 46, C = 65.
    draw(machine, graphics::draw_radical, "1,6,2,3");
    std::vector<Dot> expected{
        {11, 38},                                                             // the dot
        {10, 39}, {11, 40}, {12, 40}, {13, 41}, {14, 41}, {15, 42},           // down-stroke
        {14, 43}, {13, 43}, {12, 44}, {11, 44}, {10, 45}, {9, 45},  {8, 46},  // up-stroke
    };
    for (int column = 46; column <= 65; ++column) {
        expected.push_back(Dot{7, column});  // the bar
    }
    // The dots above are listed stroke by stroke. Dot compares by row and then column, so sorting
    // brings them into the order of set_dots.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(set_dots(machine), expected);
}

}  // namespace
}  // namespace verimont::testing
