// The clock reading: the platform's time of day, then its date, the day of
// the week worked out from the date, and the 29-character date/time text
// whose fields stand at fixed positions (ELAPSE reads them back).
#include <array>
#include <cstdio>

#include "clock/clock.h"
#include "runtime/operands.h"
#include "runtime/variables.h"

namespace verimont::clock {
namespace {

constexpr std::array<const char*, 13> kMonthNames = {
    "illegal month", "January", "February",  "March",   "April",    "May",     "June",
    "July",          "August",  "September", "October", "November", "December"};

constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// Common-year row, then leap-year row; entry 0 of each is unused.
constexpr std::array<std::array<int, 13>, 2> kDaysPerMonth = {
    {{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
     {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}}};

// 1 January 1980 was a Tuesday.
constexpr int kFirstYear = 1980;
constexpr int kFirstYearWeekday = 2;

constexpr bool is_leap_year(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Index into the day name table. Months above 12 count the whole year.
int day_of_week(int year, int month, int day)
{
    int days = kFirstYearWeekday;
    for (int y = kFirstYear; y < year; ++y) {
        days += is_leap_year(y) ? 366 : 365;
    }
    const auto& month_lengths = kDaysPerMonth[is_leap_year(year) ? 1 : 0];
    for (int m = 1; m < month && m <= 12; ++m) {
        days += month_lengths[m];
    }
    days += day - 1;
    return ((days % 7) + 7) % 7;
}

}  // namespace

void write_clock_text(ClockReading& reading)
{
    const int month = reading.month >= 1 && reading.month <= 12 ? reading.month : 0;
    const char* day_name = kDayNames[day_of_week(reading.year, reading.month, reading.day)];
    // 12-hour clock: 0 is written 12, 13 ... 23 as 1 ... 11 with "pm".
    // Deliberate, not to be "fixed": the noon hour is written 12 with "am",
    // the same as midnight, as every time text of this program has it.
    const bool afternoon = reading.hour > 12;
    const int hour = reading.hour == 0 ? 12 : (afternoon ? reading.hour - 12 : reading.hour);
    std::snprintf(reading.text.data(), reading.text.size(),
                  afternoon ? "%3.3s %02d-%.3s-%2d - %02d:%02d:%02d.%02dpm"
                            : "%3.3s %02d-%.3s-%2d - %02d:%02d:%02d.%02dam",
                  day_name, reading.day, kMonthNames[month], reading.year % 100, hour,
                  reading.minute, reading.second, reading.hundredths);
}

void read_clock_time(State& rt)
{
    const platform::TimeOfDay time = rt.pc.time_of_day();
    const platform::Date date = rt.pc.date();
    ClockReading& reading = rt.clock_reading;
    reading.hour = static_cast<std::int16_t>(time.hour);
    reading.minute = static_cast<std::int16_t>(time.minute);
    reading.second = static_cast<std::int16_t>(time.second);
    reading.hundredths = static_cast<std::int16_t>(time.hundredths);
    reading.year = static_cast<std::int16_t>(date.year);
    reading.month = static_cast<std::int16_t>(date.month);
    reading.day = static_cast<std::int16_t>(date.day);
}

void read_clock(State& rt)
{
    read_clock_time(rt);
    write_clock_text(rt.clock_reading);
}

void GETTIM(State& rt)
{
    const std::int16_t target = runtime::find_symbol(rt, runtime::operand_text(rt, 0));
    read_clock(rt);
    // A variable declared shorter than the text keeps its first characters.
    runtime::store_text(rt, target, rt.clock_reading.text.data());
}

}  // namespace verimont::clock
