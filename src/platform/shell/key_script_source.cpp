/*
 * Plays a parsed key script as console input. A read works through the items from where the last
 * one stopped, carrying out waits and snapshots on the way, and returns at the next key byte.
 * Waits and snapshots after the last key run on the read that then reports the end.
 */
#include "platform/shell/key_script_source.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace verimont::platform {

KeyScriptSource::KeyScriptSource(KeyScript script, Clock& clock, Host& host,
                                 TakeSnapshot take_snapshot)
    : script_(std::move(script)),
      clock_(clock),
      host_(host),
      take_snapshot_(std::move(take_snapshot))
{
}

std::optional<std::uint8_t> KeyScriptSource::next_byte()
{
    while (next_ < script_.items.size()) {
        const KeyScriptItem& item = script_.items[next_++];
        switch (item.action) {
            case KeyScriptAction::key:
                return item.byte;
            case KeyScriptAction::wait:
                wait(item.wait_hundredths);
                break;
            case KeyScriptAction::snap:
                take_snapshot_(script_.snap_names.at(item.snap));
                break;
        }
    }
    return std::nullopt;
}

// The time passes in the clock's steps with the host's events handled
// between them.
void KeyScriptSource::wait(std::int64_t hundredths)
{
    // A hundredth is 10000 microseconds, so 150cs is 1500000.
    std::chrono::microseconds remaining{hundredths * 10'000};
    while (remaining.count() > 0) {
        // The last step is cut to what remains, so the clock never passes more than the wait asked
        // for.
        std::chrono::microseconds step = std::min(remaining, clock_.wait_step());
        clock_.pass(step);
        host_.idle(std::chrono::microseconds{0});
        remaining -= step;
    }
}

}  // namespace verimont::platform
