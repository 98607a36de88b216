#include "platform/pc/letterbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace verimont::platform {
namespace {

struct LetterboxCase
{
    int output_width = 0;
    int output_height = 0;
    PictureRect expected;
};

TEST(Letterbox, TakesTheLargestWholeMultipleAndCentresIt)
{
    const std::vector<LetterboxCase> cases = {
        {640, 480, {0, 0, 640, 480}},
        {1280, 960, {0, 0, 1280, 960}},
        {1920, 1080, {320, 60, 1280, 960}},  // wide screen: bars left and right
        {1300, 2000, {10, 520, 1280, 960}},  // tall window: bars above and below
        {1279, 959, {319, 239, 640, 480}},   // just short of double size
        {3840, 2160, {640, 120, 2560, 1920}},
        {320, 480, {0, 120, 320, 240}},  // smaller than 640x480: 4:3 that fits
        {640, 300, {120, 0, 400, 300}},
    };
    for (const LetterboxCase& c : cases) {
        const PictureRect rect = letterbox(c.output_width, c.output_height);
        EXPECT_EQ(
            (std::vector<int>{rect.x, rect.y, rect.width, rect.height}),
            (std::vector<int>{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.output_width << "x" << c.output_height;
    }
}

TEST(DefaultScale, FitsTheDesktopWithRoomForTheTitleBar)
{
    EXPECT_EQ(default_scale(1920, 1050), 2);
    EXPECT_EQ(default_scale(3840, 2100), 4);
    EXPECT_EQ(default_scale(1280, 1024), 2);
    EXPECT_EQ(default_scale(1280, 1000), 1);
    EXPECT_EQ(default_scale(800, 600), 1);
    EXPECT_EQ(default_scale(0, 0), 1);
}

TEST(DisplayRowForPictureRow, RepeatsEveryDisplayRowTwoOrThreeTimes)
{
    // Given the 200 rows of the display spread over the 480 rows of the picture
    std::vector<int> repeats(200, 0);
    int previous = 0;
    for (int picture_row = 0; picture_row < kWindowPictureHeight; ++picture_row) {
        const int row = display_row_for_picture_row(picture_row, 200);
        ASSERT_GE(row, previous);
        ASSERT_LE(row, previous + 1);
        ++repeats[static_cast<std::size_t>(row)];
        previous = row;
    }
    // Then each row appears in order, two or three times, in a 3,2,3,2,2 pattern
    for (int row = 0; row < 200; ++row) {
        const int expected = (row % 5 == 0 || row % 5 == 2) ? 3 : 2;
        EXPECT_EQ(repeats[static_cast<std::size_t>(row)], expected) << "row " << row;
    }
}

}  // namespace
}  // namespace verimont::platform
