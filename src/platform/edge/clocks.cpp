/*
 * Converts between calendar fields and microsecond time points, checks and prints date texts, and
 * builds three clocks on that. The virtual clock is one time point, moved only by set,
 * count_time_query and pass; the real clock reads the system's local time and sleeps. The resumed
 * clock wraps a virtual one, which follow may push forward until go_live. After that, if the live
 * choice is real, its readings are the one taken at go_live plus the steady time elapsed since.
 */
#include "platform/edge/clocks.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "platform/edge/host_sleep.h"

namespace verimont::platform {

using std::chrono::microseconds;

std::chrono::sys_time<microseconds> to_time_point(const DateTime& value)
{
    const std::chrono::year_month_day day{
        std::chrono::year{value.date.year},
        std::chrono::month{static_cast<unsigned>(value.date.month)},
        std::chrono::day{static_cast<unsigned>(value.date.day)}};
    // sys_days counts a day beyond the month's end on into the next month, so 30 February 1988
    // becomes 1 March. Hundredths are scaled to milliseconds: 25 becomes 250 ms.
    return std::chrono::sys_days{day} + std::chrono::hours{value.time.hour} +
           std::chrono::minutes{value.time.minute} + std::chrono::seconds{value.time.second} +
           std::chrono::milliseconds{value.time.hundredths * 10};
}

DateTime to_date_time(std::chrono::sys_time<microseconds> point)
{
    // Rounds down rather than towards zero, so a point before 1970 still leaves a time of day that
    // is not negative.
    const auto days = std::chrono::floor<std::chrono::days>(point);
    const std::chrono::year_month_day day{days};
    const std::chrono::hh_mm_ss<microseconds> time{point - days};
    DateTime value;
    value.date = {static_cast<int>(day.year()),
                  static_cast<int>(static_cast<unsigned>(day.month())),
                  static_cast<int>(static_cast<unsigned>(day.day()))};
    // Microseconds below a full hundredth are dropped: 259,999 gives 25.
    value.time = {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()),
                  static_cast<int>(time.subseconds().count() / 10000)};
    return value;
}

namespace {

// Fixed-width decimal field, e.g. the "01" of a month.
bool parse_field(std::string_view text, std::size_t offset, std::size_t width, int& value)
{
    if (text.size() < offset + width) {
        return false;
    }
    std::string_view field = text.substr(offset, width);
    for (char c : field) {
        // from_chars would accept a leading minus sign, so each character must be a digit first;
        // the value is therefore never negative.
        if (c < '0' || c > '9') {
            return false;
        }
    }
    const char* end = field.data() + field.size();
    auto [stop, error] = std::from_chars(field.data(), end, value);
    return error == std::errc{} && stop == end;
}

bool leap_year(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month)
{
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; parse_date_time tests that before it
    // calls here.
    return month == 2 && leap_year(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool parse_date_time(std::string_view text, DateTime& moment)
{
    Date date;
    TimeOfDay time;
    // The length is tested first, which keeps the fixed positions after it inside the text.
    bool fields = text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
                  text[13] == ':' && text[16] == ':' && parse_field(text, 0, 4, date.year) &&
                  parse_field(text, 5, 2, date.month) && parse_field(text, 8, 2, date.day) &&
                  parse_field(text, 11, 2, time.hour) && parse_field(text, 14, 2, time.minute) &&
                  parse_field(text, 17, 2, time.second);
    // The order matters: the month is known to be in range before days_in_month uses it. Hours,
    // minutes and seconds need only an upper bound, since parse_field yields no negative number.
    if (!fields || date.year < 1980 || date.year > 2099 || date.month < 1 || date.month > 12 ||
        date.day < 1 || date.day > days_in_month(date.year, date.month) || time.hour > 23 ||
        time.minute > 59 || time.second > 59) {
        return false;
    }
    moment = DateTime{date, time};
    return true;
}

std::string date_time_text(const DateTime& moment)
{
    char text[32] = {};
    // With a four-digit year the text takes 22 characters and a terminating zero, which fits the
    // buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%02d", moment.date.year,
                  moment.date.month, moment.date.day, moment.time.hour, moment.time.minute,
                  moment.time.second, moment.time.hundredths);
    return text;
}

std::int64_t hundredths_between(const DateTime& from, const DateTime& to)
{
    // Both points lie on whole hundredths, so dividing the milliseconds by 10 loses nothing: 1,250
    // ms gives 125.
    return std::chrono::duration_cast<std::chrono::milliseconds>(to_time_point(to) -
                                                                 to_time_point(from))
               .count() /
           10;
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
    // Zero and negative durations are ignored, so pass can't turn the clock back; only set can.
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
    // No upper limit, so a wait need not be cut into steps.
    return microseconds::max();
}

DateTime RealClock::now()
{
    const auto point = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(point);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The fraction is taken from the same point as the seconds, so both describe one instant; a
    // second reading of the clock could fall in the next second.
    const auto within_second = std::chrono::duration_cast<microseconds>(point.time_since_epoch()) %
                               std::chrono::seconds{1};
    DateTime value;
    // tm_year counts from 1900 and tm_mon from 0, so 88 and 0 mean January 1988.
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
    // A deadline already behind gives a negative remainder, which becomes no idling.
    return std::max(left, microseconds{0});
}

microseconds RealClock::wait_step() const
{
    return std::chrono::milliseconds{20};
}

ResumedClock::ResumedClock(DateTime start, ClockChoice live) : virtual_(start), live_choice_(live)
{
}

void ResumedClock::follow(const DateTime& reading)
{
    // Moves forward only: a reading equal to or earlier than the present one changes nothing, and
    // neither does any reading after go_live.
    if (!live_ && hundredths_between(virtual_.now(), reading) > 0) {
        virtual_.set(reading);
    }
}

void ResumedClock::go_live()
{
    // A second call must not take a new starting pair, so the first one stands.
    if (live_) {
        return;
    }
    live_ = true;
    // This reading and the steady time below form a pair: now() adds the steady time passed since
    // to this reading. The steady clock is used because changes to the system's date don't move
    // it.
    live_from_ = virtual_.now();
    live_since_ = std::chrono::steady_clock::now();
}

DateTime ResumedClock::now()
{
    if (!on_host_time()) {
        return virtual_.now();
    }
    const auto passed =
        std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - live_since_);
    // With a start at 15:04:05.00 and 2.5 seconds passed, this reads 15:04:07.50.
    return to_date_time(to_time_point(live_from_) + passed);
}

void ResumedClock::count_time_query()
{
    // On the host's time the clock moves by itself, so a query adds nothing.
    if (!on_host_time()) {
        virtual_.count_time_query();
    }
}

void ResumedClock::pass(microseconds duration)
{
    if (!on_host_time()) {
        virtual_.pass(duration);
    } else if (duration.count() > 0) {
        // Nothing is added to the reading here; the sleep itself makes the steady clock advance.
        host_sleep(duration);
    }
}

void ResumedClock::busy(microseconds duration)
{
    if (on_host_time()) {
        pass(duration);
    }
}

microseconds ResumedClock::idle_per_query() const
{
    // RealClock holds no state, so a temporary one can supply the limit.
    return on_host_time() ? RealClock{}.idle_per_query() : microseconds{0};
}

microseconds ResumedClock::idle_within(microseconds left) const
{
    return on_host_time() ? RealClock{}.idle_within(left) : microseconds{0};
}

microseconds ResumedClock::wait_step() const
{
    return on_host_time() ? RealClock{}.wait_step() : microseconds::max();
}

}  // namespace verimont::platform
