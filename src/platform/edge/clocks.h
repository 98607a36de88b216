// The two clocks of the host: the host's own local time, and a virtual
// clock that starts at a given local time and advances only when told to, so
// that runs are repeatable.
#pragma once

#include <chrono>

#include "platform/edge/host.h"

namespace verimont::platform {

// A date and time as a point on a time line, and back. Local time is kept
// as if it were UTC, so that no time zone enters.
std::chrono::sys_time<std::chrono::microseconds> to_time_point(const DateTime& value);
DateTime to_date_time(std::chrono::sys_time<std::chrono::microseconds> point);

// 1988-01-05 15:04:05.00, where a virtual clock starts unless told otherwise.
inline constexpr DateTime kVirtualClockStart{{1988, 1, 5}, {15, 4, 5, 0}};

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

}  // namespace verimont::platform
