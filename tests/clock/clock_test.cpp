/*
 * Checks the clock reading and its text, the GETTIM and ELAPSE commands, and the delay behind
 * PAUSE, on a clock the tests set themselves. read_clock fills rt.clock_reading, GETTIM stores its
 * text in a string variable, and ELAPSE turns two such texts into a difference in hundredths of a
 * second. The first reading after set_clock gives exactly the time set, and readings themselves
 * move the clock on, which lets a delay loop finish. Tests therefore set the clock right before
 * the step they measure.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/statements.h"
#include "clock/clock.h"
#include "runtime/declarations.h"
#include "runtime/operands.h"
#include "runtime/variables.h"
#include "support/machine.h"

namespace verimont::clock {
namespace {

using platform::Date;
using platform::TimeOfDay;

class Clock : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        run(runtime::DCLSTR, "47,STIME,TIME", std::int16_t{100}, std::int16_t{2000});
        run(runtime::DCLSTR, "4,SHORT,NULL", std::int16_t{100}, std::int16_t{2000});
        run(runtime::DCLNUM, "-32000,32000,X,SECS", std::int16_t{100});
        // Differences such as 180550 lie far outside the range of X, so the ELAPSE cases use this
        // one.
        run(runtime::DCLNUM, "-2147483647,2147483647,BIG", std::int16_t{100});
    }
    template <typename... Arguments>
    void run(Arguments... arguments)
    {
        // A temporary Statements is enough, because variables and operands live in the machine's
        // runtime state and outlast it.
        app::Statements(machine.rt()).run(arguments...);
    }
    std::string text_at(Date date, TimeOfDay time)
    {
        machine.set_clock(date, time);
        read_clock(rt);
        return rt.clock_reading.text.data();
    }
    std::int16_t index(const char* name) { return runtime::find_symbol(rt, name); }
    std::string text(const char* name) { return runtime::string_text(rt, index(name)); }
    std::int32_t value(const char* name) { return runtime::numeric_value(rt, index(name)); }
    // Hundredths since midnight of the last clock reading.
    std::int32_t reading_hundredths() const
    {
        const ClockReading& r = rt.clock_reading;
        // An hour is 360000 hundredths and a minute 6000, so 15:04:05.06 gives 5424506. The count
        // starts again at midnight.
        return r.hour * 360000 + r.minute * 6000 + r.second * 100 + r.hundredths;
    }

    testing::Machine machine;
    clock::State& rt = machine.rt();
};

TEST_F(Clock, ReadingHoldsTheTimeAndTheDate)
{
    machine.set_clock({1988, 1, 5}, {15, 4, 5, 6});
    read_clock(rt);
    const ClockReading& r = rt.clock_reading;
    EXPECT_EQ(r.year, 1988);
    EXPECT_EQ(r.month, 1);
    EXPECT_EQ(r.day, 5);
    EXPECT_EQ(r.hour, 15);
    EXPECT_EQ(r.minute, 4);
    EXPECT_EQ(r.second, 5);
    EXPECT_EQ(r.hundredths, 6);
    EXPECT_STREQ(r.text.data(), "Tue 05-Jan-88 - 03:04:05.06pm");
}

TEST_F(Clock, TextUsesTheTwelveHourClockWithNoonAsAm)
{
    struct Case
    {
        TimeOfDay time;
        const char* text;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, "Tue 05-Jan-88 - 12:00:00.00am"},
        {{1, 2, 3, 4}, "Tue 05-Jan-88 - 01:02:03.04am"},
        {{12, 0, 0, 0}, "Tue 05-Jan-88 - 12:00:00.00am"},  // noon too is "am"
        {{13, 0, 0, 0}, "Tue 05-Jan-88 - 01:00:00.00pm"},
        {{23, 59, 59, 98}, "Tue 05-Jan-88 - 11:59:59.98pm"},
    };
    for (const Case& c : cases) {
        const std::string text = text_at({1988, 1, 5}, c.time);
        EXPECT_EQ(text, c.text);
        // The length stays 29 because the time fields are padded with zeros.
        EXPECT_EQ(text.size(), 29u);
    }
}

TEST_F(Clock, DayOfTheWeekComesFromTheDate)
{
    struct Case
    {
        Date date;
        const char* start;
    };
    // The day is padded with a zero but the two-digit year with a blank, so 2005 shows as " 5" and
    // both 2000 and 2100 as " 0". The dates include a leap day and the March after a February
    // without one in 2100.
    const Case cases[] = {
        {{1980, 1, 1}, "Tue 01-Jan-80"},   {{1988, 2, 29}, "Mon 29-Feb-88"},
        {{1999, 12, 31}, "Fri 31-Dec-99"}, {{2000, 1, 1}, "Sat 01-Jan- 0"},
        {{2005, 6, 15}, "Wed 15-Jun- 5"},  {{2024, 12, 31}, "Tue 31-Dec-24"},
        {{2100, 3, 1}, "Mon 01-Mar- 0"},   {{2026, 12, 22}, "Tue 22-Dec-26"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_at(c.date, {10, 0, 0, 0}).substr(0, 13), c.start) << c.start;
    }
}

TEST_F(Clock, GettimStoresTheTextCutToTheVariable)
{
    machine.set_clock({1988, 1, 5}, {15, 4, 5, 6});
    run(GETTIM, "STIME");
    EXPECT_EQ(text("STIME"), "Tue 05-Jan-88 - 03:04:05.06pm");
    run(GETTIM, "SHORT");
    EXPECT_EQ(text("SHORT"), "Tue ");
    // Declared together with SHORT and still empty, so the cut text did not spill into it.
    EXPECT_EQ(text("NULL"), "");
    EXPECT_EQ(machine.output(), "");
}

TEST_F(Clock, ElapseSubtractsTheTimeFields)
{
    struct Case
    {
        const char* start;
        const char* end;
        std::int32_t hundredths;
    };
    // The suffix pm adds twelve hours except to hour 12, which counts as 12 with either suffix:
    // 12:30pm to 12:10am is minus 20 minutes, or -120000. The date is ignored. Signs are read as
    // part of a number, so the last start text is -6000 + 200 + 7, and subtracting it from 0 gives
    // 5793.
    const Case cases[] = {
        {"Tue 05-Jan-88 - 11:50:00.00am", "Tue 05-Jan-88 - 12:10:00.00am", 120000},
        {"Tue 05-Jan-88 - 12:50:00.00am", "Tue 05-Jan-88 - 01:10:00.00pm", 120000},
        {"Tue 05-Jan-88 - 03:00:00.00pm", "Tue 05-Jan-88 - 03:00:00.00pm", 0},
        {"Tue 05-Jan-88 - 12:30:00.00pm", "Tue 05-Jan-88 - 12:10:00.00am", -120000},
        {"Tue 05-Jan-88 - 03:04:05.06pm", "Wed 06-Jan-88 - 03:34:10.56pm", 180550},
        // Texts without the layout read 0 where they have no digits.
        {"", "Tue 05-Jan-88 - 00:01:02.03am", 6203},
        {"garbage", "", 0},
        {"Tue 05-Jan-88 - 0x:-1:+2.7 ", "", 6000 - 200 - 7},
    };
    for (const Case& c : cases) {
        runtime::store_text(rt, index("STIME"), c.start);
        runtime::store_text(rt, index("TIME"), c.end);
        run(ELAPSE, "STIME,TIME,BIG");
        EXPECT_EQ(value("BIG"), c.hundredths) << c.start << " to " << c.end;
    }
    // No range test.
    run(ELAPSE, "NULL,TIME,X");
    EXPECT_EQ(machine.output(), "");
}

TEST_F(Clock, ElapseOverATimedSection)
{
    machine.set_clock({1988, 1, 5}, {15, 4, 5, 0});
    run(GETTIM, "STIME");
    machine.set_clock({1988, 1, 5}, {15, 30, 10, 50});
    run(GETTIM, "TIME");
    run(ELAPSE, "STIME,TIME,X");
    // This is 156550, above the declared maximum of 32000 for X, and it is stored all the same.
    EXPECT_EQ(value("X"), 26 * 6000 + 5 * 100 + 50);
}

TEST_F(Clock, DelayZeroReadsTheClockOnce)
{
    machine.set_clock({1988, 1, 5}, {10, 0, 0, 0});
    const TimeOfDay before = machine.pc().time_of_day();
    delay(rt, 0);
    delay(rt, -5);
    const TimeOfDay after = machine.pc().time_of_day();
    // A reading moves the clock on by one hundredth. The two delays take one reading apiece and
    // the final call is the third step after before.
    EXPECT_EQ(after.hundredths - before.hundredths, 3);
}

TEST_F(Clock, DelayEndsOnceTheTimeHasPassed)
{
    struct Case
    {
        TimeOfDay start;
        std::int16_t hundredths;
        std::int32_t end;  // hundredths since midnight of the last reading
        const char* text;  // the last reading's text
    };
    // The cases cross a minute, span more than one minute, use the largest 16-bit value and pass
    // midnight, where the time of day drops back to 0 and the end is 100.
    const Case cases[] = {
        {{10, 0, 59, 50}, 150, (10 * 60 + 1) * 6000 + 100, "Tue 05-Jan-88 - 10:01:01.00am"},
        // a minute and a half
        {{10, 0, 30, 0}, 9000, (10 * 60 + 2) * 6000, "Tue 05-Jan-88 - 10:02:00.00am"},
        {{10, 0, 0, 0}, 32767, 10 * 360000 + 32767, "Tue 05-Jan-88 - 10:05:27.67am"},
        {{23, 59, 59, 0}, 200, 100, "Wed 06-Jan-88 - 12:00:01.00am"},  // through midnight
    };
    for (const Case& c : cases) {
        machine.set_clock({1988, 1, 5}, c.start);
        // Cleared so that the text compared below must come from this delay and not from the
        // previous case.
        rt.clock_reading.text.fill('\0');
        delay(rt, c.hundredths);
        EXPECT_EQ(reading_hundredths(), c.end) << c.hundredths;
        EXPECT_STREQ(rt.clock_reading.text.data(), c.text) << c.hundredths;
    }
}

TEST_F(Clock, PauseWaitsWholeSeconds)
{
    machine.set_clock({1988, 1, 5}, {10, 0, 0, 0});
    run(PAUSE, "1");
    EXPECT_EQ(reading_hundredths(), 10 * 360000 + 100);
    // 400 seconds are 40000 hundredths, beyond the 32767 that one 16-bit delay can hold, yet the
    // whole time must pass.
    runtime::store_numeric(rt, index("SECS"), 400);  // more than 16 bits of hundredths
    machine.set_clock({1988, 1, 5}, {10, 0, 0, 0});
    run(PAUSE, "SECS");
    EXPECT_EQ(reading_hundredths(), 10 * 360000 + 40000);
    machine.set_clock({1988, 1, 5}, {10, 0, 0, 0});
    run(PAUSE, "-3");
    // A negative pause ends at its first reading, with the clock still at the time set.
    EXPECT_EQ(reading_hundredths(), 10 * 360000);
}

}  // namespace
}  // namespace verimont::clock
