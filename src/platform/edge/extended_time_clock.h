// Extended time: while a timed section's answer sheet is up, the program's
// clock runs `factor` times slower than the host's, so that the sheet's
// minutes, the five-minute warning and the end of the time come at `factor`
// times the real time. Outside the sheets the program reads the host's own
// clock again (it moves on to the host's time when a sheet is left).
//
// It sits where the program reads the time, between the host's clock and
// the emulated PC; everything else the clock does (passing a key script's
// WAIT, busy loops, idling) is the host clock's.
#pragma once

#include <chrono>

#include "platform/edge/host.h"
#include "platform/program_events.h"

namespace verimont::platform {

class ExtendedTimeClock : public Clock, public ProgramEvents
{
  public:
    // `host_clock` outlives this object; `factor` is at least 1.
    ExtendedTimeClock(Clock& host_clock, double factor);

    DateTime now() override;
    void count_time_query() override { host_clock_.count_time_query(); }
    void pass(std::chrono::microseconds duration) override { host_clock_.pass(duration); }
    void busy(std::chrono::microseconds duration) override { host_clock_.busy(duration); }
    std::chrono::microseconds idle_per_query() const override
    {
        return host_clock_.idle_per_query();
    }
    // `left` is the program's time; while slowed, the host's time to it is
    // longer, so idling what the host's clock allows never oversleeps.
    std::chrono::microseconds idle_within(std::chrono::microseconds left) const override
    {
        return host_clock_.idle_within(left);
    }
    std::chrono::microseconds wait_step() const override { return host_clock_.wait_step(); }

    void sheet_shown() override;
    void sheet_left() override;

  private:
    Clock& host_clock_;
    double factor_ = 1.0;
    bool slowed_ = false;
    // The host's time when the sheet came up.
    std::chrono::sys_time<std::chrono::microseconds> sheet_start_{};
};

}  // namespace verimont::platform
