// The cue frame's bars lie in the margin around the picture and never over
// it, however little margin the window leaves.
#include "platform/sdl/sdl_cue_frame.h"

#include <gtest/gtest.h>

namespace verimont::platform {
namespace {

bool overlaps(const PictureRect& a, const PictureRect& b)
{
    return a.width > 0 && a.height > 0 && a.x < b.x + b.width && b.x < a.x + a.width &&
           a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(CueFrame, BarsInTheMarginOnly)
{
    struct Case
    {
        int width, height;
        int expected_bar;  // the width of each bar
    };
    for (const Case c : {Case{656, 496, kCueFrameWidth}, Case{644, 484, 2}, Case{640, 480, 0},
                         Case{1920, 1080, kCueFrameWidth}}) {
        const PictureRect place = letterbox(c.width, c.height);
        const auto bars = cue_frame_bars(c.width, c.height, place);
        for (const PictureRect& bar : bars) {
            EXPECT_FALSE(overlaps(bar, place)) << c.width << "x" << c.height;
            EXPECT_GE(bar.x, 0);
            EXPECT_GE(bar.y, 0);
            EXPECT_LE(bar.x + bar.width, c.width);
            EXPECT_LE(bar.y + bar.height, c.height);
        }
        EXPECT_EQ(bars[0].height, c.expected_bar) << c.width << "x" << c.height;
        EXPECT_EQ(bars[2].width, c.expected_bar) << c.width << "x" << c.height;
        // The top bar spans the picture and the side bars' width.
        if (c.expected_bar > 0) {
            EXPECT_EQ(bars[0].x, place.x - c.expected_bar);
            EXPECT_EQ(bars[0].width, place.width + 2 * c.expected_bar);
            EXPECT_EQ(bars[1].y, place.y + place.height);
        }
    }
}

}  // namespace
}  // namespace verimont::platform
