#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "graphics_test_support.h"
#include "screen_dots.h"

namespace verimont::testing {
namespace {

// The set dots of each row, by row.
std::map<int, std::vector<int>> rows_of(const std::vector<Dot>& dots)
{
    std::map<int, std::vector<int>> rows;
    for (const Dot dot : dots) {
        rows[dot.row].push_back(dot.column);
    }
    return rows;
}

bool contiguous(const std::vector<int>& columns)
{
    return columns.back() - columns.front() + 1 == static_cast<int>(columns.size());
}

class FillEllipse : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        run(machine, graphics::SCREEN, "6");
        draw(machine, graphics::draw_circle, "43,59,14,7");
    }
    Machine machine;
};

TEST_F(FillEllipse, FillGivesASolidEllipseAndUnfillKeepsTheRim)
{
    // When the ellipse of radius 14 is filled from its centre
    run(machine, graphics::FILL, "43,59,7");
    // Then it is solid: 11 rows, each one run, 29 dots at its widest
    const std::map<int, std::vector<int>> filled = rows_of(set_dots(machine));
    ASSERT_EQ(filled.size(), 11u);
    EXPECT_EQ(filled.begin()->first, 38);
    for (const auto& [row, columns] : filled) {
        EXPECT_TRUE(contiguous(columns)) << "row " << row;
    }
    EXPECT_EQ(filled.at(43),
              (std::vector<int>{45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59,
                                60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73}));

    // When it is unfilled from its centre in colour 0
    run(machine, graphics::UNFILL, "43,59,0");
    // Then the top and bottom rows stay whole and the rows between keep two
    // dots at each end
    const std::map<int, std::vector<int>> unfilled = rows_of(set_dots(machine));
    ASSERT_EQ(unfilled.size(), 11u);
    for (const auto& [row, columns] : filled) {
        if (row == 38 || row == 48) {
            EXPECT_EQ(unfilled.at(row), columns) << "row " << row;
        } else {
            const int left = columns.front();
            const int right = columns.back();
            EXPECT_EQ(unfilled.at(row), (std::vector<int>{left, left + 1, right - 1, right}))
                << "row " << row;
        }
    }
}

TEST_F(FillEllipse, FillFromTheBottomEdgeFillsItAll)
{
    run(machine, graphics::FILL, "48,59,1");
    const std::map<int, std::vector<int>> filled = rows_of(set_dots(machine));
    EXPECT_EQ(filled.at(43).size(), 29u);
}

TEST_F(FillEllipse, UnfillOfAnOutlineNeverFilledChangesNothing)
{
    const std::vector<Dot> outline = set_dots(machine);
    run(machine, graphics::UNFILL, "43,59,0");
    EXPECT_EQ(set_dots(machine), outline);
}

TEST(FillOpenOutline, TheScreenEdgesBoundTheScans)
{
    // Given an empty mode 4 screen: no outline anywhere
    Machine machine;
    run(machine, graphics::SCREEN, "4");
    // When it is filled, the screen's edges act as the outline
    run(machine, graphics::FILL, "100,100,2");
    EXPECT_EQ(set_dots(machine).size(), 320u * 200u);
    // And unfilling keeps the top and bottom rows and two dots at each side
    run(machine, graphics::UNFILL, "100,100,0");
    const std::map<int, std::vector<int>> rows = rows_of(set_dots(machine));
    EXPECT_EQ(rows.at(0).size(), 320u);
    EXPECT_EQ(rows.at(199).size(), 320u);
    EXPECT_EQ(rows.at(100), (std::vector<int>{0, 1, 318, 319}));
    // A start dot off the screen changes nothing
    run(machine, graphics::FILL, "-20,500,1");
    run(machine, graphics::UNFILL, "300,-7,1");
    EXPECT_EQ(rows_of(set_dots(machine)), rows);
}

}  // namespace
}  // namespace verimont::testing
