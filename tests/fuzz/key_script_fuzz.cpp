// Key scripts: a script either parses, and then replaying it on a virtual
// clock delivers exactly its key bytes in order, takes each snapshot once
// and moves the clock on by its waits; or it is refused with an error that
// names its line.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/edge/clocks.h"
#include "platform/edge/headless_host.h"
#include "platform/shell/key_script.h"
#include "platform/shell/key_script_source.h"

namespace {

using namespace verimont;

// One count of hundredths since 1970-01-01, so that a difference stays right across midnight or a
// month's end. 1970-01-02 00:00:01.50 gives 8640000 + 150 = 8640150.
std::int64_t hundredths_of(const platform::DateTime& moment)
{
    const auto day = std::chrono::sys_days{std::chrono::year{moment.date.year} /
                                           std::chrono::month{unsigned(moment.date.month)} /
                                           std::chrono::day{unsigned(moment.date.day)}};
    // The day's factor is 64 bits wide because the product passes the 32-bit range after 248 days.
    return day.time_since_epoch().count() * std::int64_t{8640000} + moment.time.hour * 360000 +
           moment.time.minute * 6000 + moment.time.second * 100 + moment.time.hundredths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::KeyScript script = platform::parse_key_script(fuzz::bytes_of(data, size));
    if (!script.error.empty()) {
        fuzz::check(script.error.find(": ") != std::string::npos, "an error names its line");
        return 0;
    }
    // What the replay must produce, gathered from the parsed items before any of them is played.
    std::vector<std::uint8_t> keys;
    std::vector<std::string> snaps;
    std::int64_t waits = 0;
    for (const platform::KeyScriptItem& item : script.items) {
        switch (item.action) {
            case platform::KeyScriptAction::key:
                keys.push_back(item.byte);
                break;
            case platform::KeyScriptAction::wait:
                fuzz::check(item.wait_hundredths >= 0, "a wait is not negative");
                waits += item.wait_hundredths;
                break;
            case platform::KeyScriptAction::snap:
                // Must come before the next line, which uses the number as an index.
                fuzz::check(item.snap < script.snap_names.size(), "a snapshot has its name");
                snaps.push_back(script.snap_names[item.snap]);
                break;
        }
    }

    platform::VirtualClock clock;
    platform::HeadlessHost host;
    std::vector<std::string> taken;
    // The source works on the same clock that is read before and after the replay, and the
    // callback records the snapshot names in the order they are taken.
    platform::KeyScriptSource source(script, clock, host,
                                     [&](const std::string& name) { taken.push_back(name); });
    const std::int64_t start = hundredths_of(clock.now());
    std::vector<std::uint8_t> delivered;
    // The loop tests whether there is a byte, not its value, so a key byte of 0 does not end it.
    while (const std::optional<std::uint8_t> byte = source.next_byte()) {
        delivered.push_back(*byte);
        // Checked inside the loop because a source that never ran dry would not reach the
        // comparisons below.
        fuzz::check(delivered.size() <= keys.size(), "no more bytes than the script's keys");
    }
    fuzz::check(delivered == keys, "the script's key bytes in order");
    // Snapshots and waits after the last key count too, so the source must have worked through
    // them by the time it returns no byte.
    fuzz::check(taken == snaps, "each snapshot once, in order");
    fuzz::check(hundredths_of(clock.now()) - start == waits, "the clock moves on by the waits");
    return 0;
}
