#include "platform/pc/blink.h"

#include <gtest/gtest.h>

namespace verimont::platform {
namespace {

TEST(BlinkPhase, CursorBlinksEvery16FramesAndTextAtHalfThatRate)
{
    // Frames of 1/60 s: the cursor shows in frames 0-7, hides in 8-15; the
    // blinking text shows in frames 0-15 and hides in 16-31.
    struct Case
    {
        std::int64_t milliseconds = 0;
        BlinkPhase phase;
    };
    const Case cases[] = {
        {0, {true, true}},    {133, {true, true}},    {134, {false, true}},
        {266, {false, true}}, {267, {true, false}},   {400, {false, false}},
        {534, {true, true}},  {1000, {false, false}}, {1067, {true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(blink_phase_at(c.milliseconds), c.phase) << c.milliseconds << " ms";
    }
}

TEST(NextBlinkChange, IsTheFirstMomentOfTheNextPhase)
{
    EXPECT_EQ(next_blink_change(0), 134);
    EXPECT_EQ(next_blink_change(133), 134);
    EXPECT_EQ(next_blink_change(134), 267);
    EXPECT_EQ(next_blink_change(530), 534);
    // Over one minute the phase changes 7.5 times a second and never stalls.
    std::int64_t moment = 0;
    int changes = 0;
    while (moment < 60'000) {
        const std::int64_t next = next_blink_change(moment);
        ASSERT_GT(next, moment);
        EXPECT_NE(blink_phase_at(next - 1), blink_phase_at(next)) << next;
        moment = next;
        ++changes;
    }
    EXPECT_EQ(changes, 450);
}

}  // namespace
}  // namespace verimont::platform
