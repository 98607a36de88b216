#include <gtest/gtest.h>

#include <vector>

#include "graphics_test_support.h"
#include "screen_dots.h"

namespace verimont::testing {
namespace {

using graphics::draw_circle;
using graphics::draw_line;

std::vector<Dot> row_dots(int row, int first, int last, int step)
{
    std::vector<Dot> dots;
    for (int column = first; column <= last; column += step) {
        dots.push_back(Dot{row, column});
    }
    return dots;
}

std::vector<Dot> column_dots(int column, int first, int last, int step)
{
    std::vector<Dot> dots;
    for (int row = first; row <= last; row += step) {
        dots.push_back(Dot{row, column});
    }
    return dots;
}

class DrawLine : public ::testing::Test
{
  protected:
    void SetUp() override { run(machine, graphics::SCREEN, "6"); }
    Machine machine;
};

TEST_F(DrawLine, SameEndPointsWriteOneDot)
{
    draw(machine, draw_line, "40,300,40,300,1,0");
    EXPECT_EQ(set_dots(machine), (std::vector<Dot>{{40, 300}}));
}

TEST_F(DrawLine, HorizontalLinesStepByGapPlusOne)
{
    struct Case
    {
        const char* operands;
        std::vector<Dot> dots;
    };
    const std::vector<Case> cases{
        {"63,110,63,190,1,0", row_dots(63, 110, 190, 1)},  // 81 dots
        {"63,110,63,190,1,1", row_dots(63, 110, 190, 2)},  // 41 dots, even columns
        // Right to left with gap 2: the last dot lies one column past the end point.
        {"63,150,63,107,1,2", row_dots(63, 105, 150, 3)},
        // A negative gap draws as gap 0.
        {"63,10,63,20,1,-3", row_dots(63, 10, 20, 1)},
    };
    for (const Case& c : cases) {
        run(machine, graphics::SCREEN, "6");
        draw(machine, draw_line, c.operands);
        EXPECT_EQ(set_dots(machine), c.dots) << c.operands;
    }
}

TEST_F(DrawLine, VerticalLinesStepByGapPlusOne)
{
    draw(machine, draw_line, "150,9,107,9,1,2");
    EXPECT_EQ(set_dots(machine), column_dots(9, 105, 150, 3));
    run(machine, graphics::SCREEN, "6");
    draw(machine, draw_line, "10,9,20,9,1,1");
    EXPECT_EQ(set_dots(machine), column_dots(9, 10, 20, 2));
}

TEST_F(DrawLine, SlantedLinesHaveOneDotARowAndIgnoreTheGap)
{
    // From (67, 50) up to (17, 250): 51 rows, four columns right per row.
    std::vector<Dot> expected;
    for (int row = 17; row <= 67; ++row) {
        expected.push_back(Dot{row, 250 - 4 * (row - 17)});
    }
    for (const char* operands : {"67,50,17,250,1,0", "67,50,17,250,1,2", "17,250,67,50,1,0"}) {
        run(machine, graphics::SCREEN, "6");
        draw(machine, draw_line, operands);
        EXPECT_EQ(set_dots(machine), expected) << operands;
    }
}

TEST_F(DrawLine, SlantedColumnsAreTheRunningColumnPlusAHalfTruncatedTowardZero)
{
    struct Case
    {
        const char* operands;
        std::vector<Dot> dots;
    };
    const std::vector<Case> cases{
        // 5 columns over 3 rows: 0, 1.67, 3.33, 5 plus 0.5 give 0, 2, 3, 5.
        {"0,0,3,5,1,0", {{0, 0}, {1, 2}, {2, 3}, {3, 5}}},
        // From column -4 over 3 rows: -2.67, -1.33, 0. Row 2's -0.83 truncates
        // to column 0 (not -1), so the line shows on rows 2 and 3.
        {"0,-4,3,0,1,0", {{2, 0}, {3, 0}}},
    };
    for (const Case& c : cases) {
        run(machine, graphics::SCREEN, "6");
        draw(machine, draw_line, c.operands);
        EXPECT_EQ(set_dots(machine), c.dots) << c.operands;
    }
}

TEST_F(DrawLine, ColourBitsAboveTheModeDoNotExclusiveOr)
{
    // Colour 7 twice in mode 4 is colour 3, not cleared again by bit 7 or bit 2.
    run(machine, graphics::SCREEN, "4");
    draw(machine, draw_line, "5,5,5,8,7,0");
    draw(machine, draw_line, "5,5,5,8,135,0");
    for (int column = 5; column <= 8; ++column) {
        EXPECT_EQ(graphics::read_dot(machine.rt(), 5, static_cast<std::int16_t>(column)), 3);
    }
}

TEST_F(DrawLine, DotsOffTheScreenChangeNothingOnIt)
{
    // Given a mode 6 screen; when lines run past every edge
    draw(machine, draw_line, "-5,630,-5,660,1,0");
    draw(machine, draw_line, "0,635,0,700,1,0");
    draw(machine, draw_line, "195,3,260,3,1,0");
    // Then only the dots on the screen are set
    std::vector<Dot> expected = row_dots(0, 635, 639, 1);
    const std::vector<Dot> column = column_dots(3, 195, 199, 1);
    expected.insert(expected.end(), column.begin(), column.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(set_dots(machine), expected);
}

TEST(DrawCircle, ScalesRowsByTheAspectOfTheMode)
{
    Machine machine;
    run(machine, graphics::SCREEN, "6");
    draw(machine, draw_circle, "43,59,14,7");
    const std::vector<Dot> dots = set_dots(machine);
    // 29 columns (45-73) by 11 rows (38-48) in mode 6.
    EXPECT_EQ(dots.front().row, 38);
    EXPECT_EQ(dots.back().row, 48);
    for (const Dot dot : dots) {
        EXPECT_GE(dot.column, 45);
        EXPECT_LE(dot.column, 73);
    }
    EXPECT_NE(std::find(dots.begin(), dots.end(), Dot{43, 45}), dots.end());
    EXPECT_NE(std::find(dots.begin(), dots.end(), Dot{43, 73}), dots.end());
    EXPECT_NE(std::find(dots.begin(), dots.end(), Dot{38, 59}), dots.end());

    // Mode 4 scales by 4/5: radius 10 spans rows 92-108.
    run(machine, graphics::SCREEN, "4");
    draw(machine, draw_circle, "100,100,10,1");
    const std::vector<Dot> mode4 = set_dots(machine);
    EXPECT_EQ(mode4.front(), (Dot{92, 100}));
    EXPECT_EQ(mode4.back(), (Dot{108, 100}));
}

TEST(DrawCircle, RadiusZeroIsTheCentreAndLargeRadiiStopAt181)
{
    Machine machine;
    run(machine, graphics::SCREEN, "6");
    draw(machine, draw_circle, "100,300,0,1");
    EXPECT_EQ(set_dots(machine), (std::vector<Dot>{{100, 300}}));

    // A radius whose square does not fit 16 bits is drawn as radius 181.
    run(machine, graphics::SCREEN, "6");
    draw(machine, draw_circle, "100,320,200,1");
    const std::vector<Dot> dots = set_dots(machine);
    const auto [left, right] = std::minmax_element(
        dots.begin(), dots.end(), [](Dot a, Dot b) { return a.column < b.column; });
    EXPECT_EQ(left->column, 320 - 181);
    EXPECT_EQ(right->column, 320 + 181);
}

TEST(DrawCircle, IsRoundBeforeAnyGraphicsScreen)
{
    // Given no SCREEN 4 or 6 yet (the display put in mode 6 directly)
    Machine machine;
    machine.pc().set_video_mode(6);
    draw(machine, draw_circle, "50,50,5,1");
    const std::vector<Dot> dots = set_dots(machine);
    // Then the aspect is 1/1: rows 45-55 like columns 45-55.
    EXPECT_EQ(dots.front(), (Dot{45, 50}));
    EXPECT_EQ(dots.back(), (Dot{55, 50}));
}

}  // namespace
}  // namespace verimont::testing
