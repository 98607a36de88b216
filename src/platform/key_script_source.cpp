/*
 * Turns a prepared list of script items into input bytes, one for each next_byte call. Waits and
 * snapshots ahead of the next key are carried out inside that call, before its byte is returned.
 * The position only moves forward, so a used-up list keeps giving no byte.
 */
#include "platform/key_script_source.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace verimont::platform {

KeyScriptSource::KeyScriptSource(std::vector<KeyScriptItem> items, Clock& clock, Host& host,
                                 TakeSnapshot take_snapshot)
    : items_(std::move(items)), clock_(clock), host_(host), take_snapshot_(std::move(take_snapshot))
{
}

std::optional<std::uint8_t> KeyScriptSource::next_byte()
{
    while (next_ < items_.size()) {
        const KeyScriptItem& item = items_[next_++];
        switch (item.action) {
            case KeyScriptAction::key:
                return item.byte;
            case KeyScriptAction::wait:
                wait(item.wait_hundredths);
                break;
            case KeyScriptAction::snap:
                take_snapshot_(item.snap_name);
                break;
        }
    }
    return std::nullopt;
}

// The time passes in the clock's steps with the host's events handled
// between them.
void KeyScriptSource::wait(std::int64_t hundredths)
{
    std::chrono::microseconds remaining{hundredths * 10'000};
    while (remaining.count() > 0) {
        // The last step is cut to what remains, so the wait never overshoots. wait_step must be
        // positive, or the loop would not end.
        std::chrono::microseconds step = std::min(remaining, clock_.wait_step());
        clock_.pass(step);
        host_.idle(std::chrono::microseconds{0});
        remaining -= step;
    }
}

}  // namespace verimont::platform
