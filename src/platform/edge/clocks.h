// The two clocks of the host: the host's own local time, and a virtual
// clock that starts at a given local time and advances only when told to, so
// that runs are repeatable.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/edge/host.h"

namespace verimont::platform {

// A date and time as a point on a time line, and back. Local time is kept
// as if it were UTC, so that no time zone enters.
std::chrono::sys_time<std::chrono::microseconds> to_time_point(const DateTime& value);
DateTime to_date_time(std::chrono::sys_time<std::chrono::microseconds> point);

// 1988-01-05 15:04:05.00, where a virtual clock starts unless told otherwise.
inline constexpr DateTime kVirtualClockStart{{1988, 1, 5}, {15, 4, 5, 0}};

// YYYY-MM-DDTHH:MM:SS, a moment that DOS can hold (1980-2099); false, and
// `moment` unchanged, for anything else.
bool parse_date_time(std::string_view text, DateTime& moment);
// YYYY-MM-DDTHH:MM:SS.cc
std::string date_time_text(const DateTime& moment);
// How many hundredths of a second pass from `from` to `to` (negative when
// `to` comes first).
std::int64_t hundredths_between(const DateTime& from, const DateTime& to);

enum class ClockChoice
{
    real,
    simulated
};

class VirtualClock : public Clock
{
  public:
    explicit VirtualClock(DateTime start = kVirtualClockStart);

    void set(DateTime now);

    DateTime now() override;
    // Advances one hundredth of a second.
    void count_time_query() override;
    void pass(std::chrono::microseconds duration) override;
    // Does nothing: busy loops leave the virtual clock where it is.
    void busy(std::chrono::microseconds duration) override;
    std::chrono::microseconds idle_per_query() const override;
    // Nothing: the time passes only with the queries.
    std::chrono::microseconds idle_within(std::chrono::microseconds left) const override;
    // A whole WAIT at once.
    std::chrono::microseconds wait_step() const override;

  private:
    std::chrono::sys_time<std::chrono::microseconds> now_{};
};

class RealClock : public Clock
{
  public:
    DateTime now() override;
    void count_time_query() override;
    void pass(std::chrono::microseconds duration) override;
    void busy(std::chrono::microseconds duration) override;
    // Two milliseconds: a busy wait that queries the clock in a loop spends
    // nearly all its time asleep.
    std::chrono::microseconds idle_per_query() const override;
    // All of `left`.
    std::chrono::microseconds idle_within(std::chrono::microseconds left) const override;
    // Twenty milliseconds.
    std::chrono::microseconds wait_step() const override;
};

// The clock of a resumed session: a virtual clock from the journal's start
// while the journal replays, brought forward to each key's recorded reading,
// then live from where the replay stands, so that the time away between the
// interruption and the resumption never passes for the program. Live, it
// runs on the host's time (a real clock offset to continue the readings) or,
// where the run asks for it, on virtual time still.
class ResumedClock : public Clock
{
  public:
    ResumedClock(DateTime start, ClockChoice live);

    // While replaying: the clock reads at least `reading` from now on.
    void follow(const DateTime& reading);
    // From now on the live clock, continuing from the present reading.
    void go_live();

    DateTime now() override;
    void count_time_query() override;
    void pass(std::chrono::microseconds duration) override;
    void busy(std::chrono::microseconds duration) override;
    std::chrono::microseconds idle_per_query() const override;
    std::chrono::microseconds idle_within(std::chrono::microseconds left) const override;
    std::chrono::microseconds wait_step() const override;

  private:
    bool on_host_time() const { return live_ && live_choice_ == ClockChoice::real; }

    VirtualClock virtual_;
    ClockChoice live_choice_;
    bool live_ = false;
    // On the host's time: the reading and the host's steady time at go_live.
    DateTime live_from_{};
    std::chrono::steady_clock::time_point live_since_{};
};

}  // namespace verimont::platform
