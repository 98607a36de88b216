/*
 * Passes on the host clock's time, except between sheet_shown and sheet_left, when time since the
 * sheet appeared is divided by the factor.
 */
#include "platform/edge/extended_time_clock.h"

#include "platform/edge/clocks.h"

namespace verimont::platform {

ExtendedTimeClock::ExtendedTimeClock(Clock& host_clock, double factor)
    : host_clock_(host_clock), factor_(factor < 1.0 ? 1.0 : factor)
{
}

DateTime ExtendedTimeClock::now()
{
    const DateTime host_now = host_clock_.now();
    if (!slowed_) {
        return host_now;
    }
    // With a factor of 2, ten host minutes after the sheet appeared count as five.
    const auto passed = to_time_point(host_now) - sheet_start_;
    const auto slowed = std::chrono::microseconds{
        static_cast<std::chrono::microseconds::rep>(static_cast<double>(passed.count()) / factor_)};
    return to_date_time(sheet_start_ + slowed);
}

void ExtendedTimeClock::sheet_shown()
{
    sheet_start_ = to_time_point(host_clock_.now());
    slowed_ = true;
}

void ExtendedTimeClock::sheet_left()
{
    slowed_ = false;
}

}  // namespace verimont::platform
