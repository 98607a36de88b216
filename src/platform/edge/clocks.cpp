#include "platform/edge/clocks.h"

#include <time.h>

#include <algorithm>

#include "platform/edge/host_sleep.h"

namespace verimont::platform {

using std::chrono::microseconds;

std::chrono::sys_time<microseconds> to_time_point(const DateTime& value)
{
    const std::chrono::year_month_day day{
        std::chrono::year{value.date.year},
        std::chrono::month{static_cast<unsigned>(value.date.month)},
        std::chrono::day{static_cast<unsigned>(value.date.day)}};
    return std::chrono::sys_days{day} + std::chrono::hours{value.time.hour} +
           std::chrono::minutes{value.time.minute} + std::chrono::seconds{value.time.second} +
           std::chrono::milliseconds{value.time.hundredths * 10};
}

DateTime to_date_time(std::chrono::sys_time<microseconds> point)
{
    const auto days = std::chrono::floor<std::chrono::days>(point);
    const std::chrono::year_month_day day{days};
    const std::chrono::hh_mm_ss<microseconds> time{point - days};
    DateTime value;
    value.date = {static_cast<int>(day.year()),
                  static_cast<int>(static_cast<unsigned>(day.month())),
                  static_cast<int>(static_cast<unsigned>(day.day()))};
    value.time = {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()),
                  static_cast<int>(time.subseconds().count() / 10000)};
    return value;
}

VirtualClock::VirtualClock(DateTime start) : now_(to_time_point(start)) {}

void VirtualClock::set(DateTime now)
{
    now_ = to_time_point(now);
}

DateTime VirtualClock::now()
{
    return to_date_time(now_);
}

void VirtualClock::count_time_query()
{
    now_ += std::chrono::milliseconds{10};
}

void VirtualClock::pass(microseconds duration)
{
    if (duration.count() > 0) {
        now_ += duration;
    }
}

void VirtualClock::busy(microseconds /*duration*/) {}

microseconds VirtualClock::idle_per_query() const
{
    return microseconds{0};
}

microseconds VirtualClock::idle_within(microseconds /*left*/) const
{
    return microseconds{0};
}

microseconds VirtualClock::wait_step() const
{
    return microseconds::max();
}

DateTime RealClock::now()
{
    const auto point = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(point);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto within_second = std::chrono::duration_cast<microseconds>(point.time_since_epoch()) %
                               std::chrono::seconds{1};
    DateTime value;
    value.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    value.time = {local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(within_second.count() / 10000)};
    return value;
}

void RealClock::count_time_query() {}

void RealClock::pass(microseconds duration)
{
    if (duration.count() > 0) {
        host_sleep(duration);
    }
}

void RealClock::busy(microseconds duration)
{
    pass(duration);
}

microseconds RealClock::idle_per_query() const
{
    return std::chrono::milliseconds{2};
}

microseconds RealClock::idle_within(microseconds left) const
{
    return std::max(left, microseconds{0});
}

microseconds RealClock::wait_step() const
{
    return std::chrono::milliseconds{20};
}

}  // namespace verimont::platform
