/*
 * Plays parsed key scripts against a virtual clock. Each read first works through the waits and
 * snapshots standing before the next key, moving the clock and calling the callback, then returns
 * one byte, or nullopt once the script has run out. The tests look at the clock between reads to
 * see which read took which wait.
 */
#include "platform/shell/key_script_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/edge/clocks.h"
#include "platform/edge/headless_host.h"
#include "platform/shell/key_script.h"

namespace verimont::platform {
namespace {

TEST(KeyScriptSource, WaitsPassBeforeTheNextKeyAndSnapshotsComeInOrder)
{
    HeadlessHost host;
    VirtualClock clock({{1988, 1, 5}, {15, 4, 5, 0}});
    KeyScript script = parse_key_script("\"A\" WAIT 90s F1 WAIT 150cs SNAP here WAIT 2m");
    ASSERT_EQ(script.error, "");
    std::vector<std::string> snapshots;
    KeyScriptSource source(std::move(script), clock, host,
                           [&](const std::string& name) { snapshots.push_back(name); });

    EXPECT_EQ(source.next_byte(), std::optional<std::uint8_t>('A'));
    EXPECT_EQ(clock.now().time.second, 5);
    // The 90s wait falls to this read: 15:04:05 becomes 15:05:35 before the 0 that opens F1 is
    // given.
    EXPECT_EQ(source.next_byte(), std::optional<std::uint8_t>(0));
    EXPECT_EQ(clock.now().time.minute, 5);
    EXPECT_EQ(clock.now().time.second, 35);
    EXPECT_EQ(source.next_byte(), std::optional<std::uint8_t>(59));
    EXPECT_TRUE(snapshots.empty());

    // The last read runs the script out after its wait and snapshot.
    EXPECT_EQ(source.next_byte(), std::nullopt);
    EXPECT_EQ(snapshots, std::vector<std::string>{"here"});
    // From 15:05:35.00, 150cs leads to 15:05:36.50 and the trailing 2m to 15:07:36.50.
    const TimeOfDay end = clock.now().time;
    EXPECT_EQ(end.minute, 7);
    EXPECT_EQ(end.second, 36);
    EXPECT_EQ(end.hundredths, 50);
    EXPECT_EQ(source.next_byte(), std::nullopt);
}

// The headless host, counting how often it was given the chance to handle
// its events.
class CountingHost : public HeadlessHost
{
  public:
    void idle(std::chrono::microseconds duration) override
    {
        ++idles;
        HeadlessHost::idle(duration);
    }
    int idles = 0;
};

TEST(KeyScriptSource, TheVirtualClockPassesALongWaitAtOnce)
{
    CountingHost host;
    VirtualClock clock({{1988, 1, 5}, {15, 4, 5, 0}});
    // 1988 is a leap year, so 366 days of 1440 minutes end on the same date a year later. In
    // hundredths the wait is 3162240000, more than a signed 32-bit integer holds.
    KeyScript script = parse_key_script("WAIT 527040m \"A\"");  // 366 days
    ASSERT_EQ(script.error, "");
    KeyScriptSource source(std::move(script), clock, host, [](const std::string&) {});
    EXPECT_EQ(source.next_byte(), std::optional<std::uint8_t>('A'));
    EXPECT_EQ(clock.now().date.year, 1989);
    EXPECT_EQ(clock.now().date.month, 1);
    EXPECT_EQ(clock.now().date.day, 5);
    // The whole wait takes one idle call, however long it is.
    EXPECT_EQ(host.idles, 1);
}

}  // namespace
}  // namespace verimont::platform
