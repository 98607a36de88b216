/*
 * Gives a resumed session its recorded key bytes one read at a time, then the live ones. Each
 * record's screen is compared before the clock follows its arrival, and a two-byte key is spread
 * over two reads. The first read past the records switches clock and session to live.
 */
#include "platform/shell/journal_replay.h"

#include <utility>

namespace verimont::platform {

JournalReplay::JournalReplay(std::vector<JournalRecord> records, ResumedClock& clock,
                             const Display& display, Host& host,
                             std::unique_ptr<ConsoleSource> live, GoLive go_live)
    : records_(std::move(records)),
      clock_(clock),
      display_(display),
      host_(host),
      live_source_(std::move(live)),
      go_live_(std::move(go_live))
{
}

bool JournalReplay::key_waiting() const
{
    return code_pending_ || (next_ < records_.size() && records_[next_].typed_ahead);
}

std::optional<std::uint8_t> JournalReplay::next_byte()
{
    if (code_pending_) {
        code_pending_ = false;
        // next_ already stands past this record, hence the step back.
        return records_[next_ - 1].key[1];
    }
    if (next_ < records_.size()) {
        const JournalRecord& record = records_[next_++];
        if (screen_digest(display_) != record.screen) {
            // next_ was raised above, so the first record reports key 1.
            throw JournalDiverged{next_};
        }
        clock_.follow(record.arrived);
        code_pending_ = record.key_bytes == 2;
        return record.key[0];
    }
    if (!live_) {
        live_ = true;
        clock_.go_live();
        go_live_();
    }
    return live_source_ != nullptr ? live_source_->next_byte() : host_.read_key();
}

}  // namespace verimont::platform
