// A resumed session's keys: first the journal's, each at its recorded clock
// reading and only at the screen it was typed at, then the live ones (the
// keyboard, or standard input where that is redirected).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/edge/clocks.h"
#include "platform/edge/host.h"
#include "platform/pc/display.h"
#include "platform/shell/journal_format.h"

namespace verimont::platform {

// Thrown by the replay when the screen at a journal's key is not the one
// the key was typed at: the data set changed since, and the journal cannot
// rebuild the session.
struct JournalDiverged
{
    std::size_t key = 0;  // from 1
};

class JournalReplay final : public ConsoleSource
{
  public:
    // Called once, when the journal's keys are used up, before the first
    // live key is read.
    using GoLive = std::function<void()>;

    // `live`: the live keys' source; nullptr: the host's keyboard. The
    // clock, display and host outlive this object.
    JournalReplay(std::vector<JournalRecord> records, ResumedClock& clock, const Display& display,
                  Host& host, std::unique_ptr<ConsoleSource> live, GoLive go_live);

    bool replaying() const { return !live_; }
    // While replaying, a keystroke check finds a key waiting where the
    // recorded one did: the journal's next key was typed ahead.
    bool key_waiting() const;
    // Every key of the journal was given.
    bool used_up() const { return next_ == records_.size() && !code_pending_; }
    std::optional<std::uint8_t> next_byte() override;

  private:
    std::vector<JournalRecord> records_;
    std::size_t next_ = 0;
    bool code_pending_ = false;
    ResumedClock& clock_;
    const Display& display_;
    Host& host_;
    std::unique_ptr<ConsoleSource> live_source_;
    GoLive go_live_;
    bool live_ = false;
};

}  // namespace verimont::platform
