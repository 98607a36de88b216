// The host clocks: the virtual clock's start, its advance and its calendar,
// and the real clock against the host's own local time.
#include "platform/edge/clocks.h"

#include <gtest/gtest.h>

#include <ctime>

namespace verimont::platform {
namespace {

// The whole reading becomes one fixed-width text, so that a single comparison covers date and time
// and a failure shows both. The text has 22 characters for a four-digit year, well within the
// buffer.
std::string stamp(const DateTime& t)
{
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%02d", t.date.year,
                  t.date.month, t.date.day, t.time.hour, t.time.minute, t.time.second,
                  t.time.hundredths);
    return text;
}

TEST(VirtualClock, StartsAtItsDefaultAndAdvancesOnlyWhenTold)
{
    VirtualClock clock;
    EXPECT_EQ(stamp(clock.now()), "1988-01-05 15:04:05.00");
    // The second reading shows that now() does not move the clock by itself.
    EXPECT_EQ(stamp(clock.now()), "1988-01-05 15:04:05.00");
    // A counted query costs one hundredth of a second, so a program that polls the time still sees
    // it advance.
    clock.count_time_query();
    EXPECT_EQ(stamp(clock.now()), "1988-01-05 15:04:05.01");
    // Less than a hundredth is not shown but must be kept: these 9999 microseconds and the next 1
    // together make the 10000 that turn .01 into .02.
    clock.pass(std::chrono::microseconds{9999});
    EXPECT_EQ(stamp(clock.now()), "1988-01-05 15:04:05.01");
    clock.pass(std::chrono::microseconds{1});
    EXPECT_EQ(stamp(clock.now()), "1988-01-05 15:04:05.02");
    clock.pass(std::chrono::minutes{25});
    EXPECT_EQ(stamp(clock.now()), "1988-01-05 15:29:05.02");
    clock.pass(std::chrono::microseconds{-5000000});  // time never runs back
    EXPECT_EQ(stamp(clock.now()), "1988-01-05 15:29:05.02");
    EXPECT_EQ(clock.idle_per_query().count(), 0);
}

TEST(VirtualClock, CrossesDaysMonthsAndLeapYears)
{
    struct Case
    {
        DateTime start;
        std::chrono::microseconds step;
        const char* expected;
    };
    using std::chrono::hours;
    using std::chrono::microseconds;
    // The first step is a single hundredth, which carries from 23:59:59.99 through every field
    // into the leap day of 1988; 1989 has none, so its 28 February is followed by 1 March.
    const Case cases[] = {
        {{{1988, 2, 28}, {23, 59, 59, 99}}, microseconds{10000}, "1988-02-29 00:00:00.00"},
        {{{1989, 2, 28}, {12, 0, 0, 0}}, hours{12}, "1989-03-01 00:00:00.00"},
        {{{1999, 12, 31}, {23, 0, 0, 50}}, hours{1}, "2000-01-01 00:00:00.50"},
    };
    for (const Case& c : cases) {
        VirtualClock clock(c.start);
        clock.pass(c.step);
        EXPECT_EQ(stamp(clock.now()), c.expected);
    }
}

TEST(RealClock, GivesTheHostsLocalTime)
{
    RealClock clock;
    // The host's second can change while the clock is read, so the reading is held against each
    // second from before to after, and one match is enough.
    const std::time_t before = std::time(nullptr);
    const DateTime now = clock.now();
    const std::time_t after = std::time(nullptr);
    std::tm local{};
    bool matched = false;
    for (std::time_t t = before; t <= after; ++t) {
        localtime_r(&t, &local);
        matched = matched ||
                  (now.date.year == local.tm_year + 1900 && now.date.month == local.tm_mon + 1 &&
                   now.date.day == local.tm_mday && now.time.hour == local.tm_hour &&
                   now.time.minute == local.tm_min && now.time.second == local.tm_sec);
    }
    EXPECT_TRUE(matched) << stamp(now);
    EXPECT_GE(now.time.hundredths, 0);
    EXPECT_LE(now.time.hundredths, 99);
    // The real clock asks for some idling at each query, where the virtual clock answers zero.
    EXPECT_GT(clock.idle_per_query().count(), 0);
}

}  // namespace
}  // namespace verimont::platform
