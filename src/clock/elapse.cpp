// Elapsed time between two date/time texts, from the hour, minute, second
// and hundredths fields at their fixed positions. A text without that layout
// (a variable never set, for example) reads 0 for every field it lacks.
#include <array>
#include <cstring>

#include "clock/clock.h"
#include "runtime/operands.h"
#include "runtime/variables.h"

namespace verimont::clock {
namespace {

// Positions (from 1) of the two-character fields of the date/time text.
constexpr int kHourPosition = 17;
constexpr int kMinutePosition = 20;
constexpr int kSecondPosition = 23;
constexpr int kHundredthsPosition = 26;

struct Fields
{
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t hundredths = 0;
};

// The decimal conversion of the two characters at `position` (from 1).
std::int32_t two_characters(const std::array<char, kClockTextBytes>& text, int position)
{
    const std::array<char, 3> field = {text[position - 1], text[position], '\0'};
    return runtime::decimal_to_int32(field.data());
}

Fields read_fields(State& rt, int n)
{
    // The text in a zero-filled working copy, so that a short one reads NULs.
    std::array<char, kClockTextBytes> text{};
    const char* source =
        runtime::string_text(rt, runtime::find_symbol(rt, runtime::operand_text(rt, n)));
    std::strncpy(text.data(), source, text.size() - 1);
    return {two_characters(text, kHourPosition), two_characters(text, kMinutePosition),
            two_characters(text, kSecondPosition), two_characters(text, kHundredthsPosition)};
}

std::int32_t in_hundredths(const Fields& f)
{
    return f.hour * 360000 + f.minute * 6000 + f.second * 100 + f.hundredths;
}

}  // namespace

void ELAPSE(State& rt)
{
    const Fields start = read_fields(rt, 0);
    Fields end = read_fields(rt, 1);
    // The texts use the 12-hour clock: an end hour below the start hour has
    // passed noon or midnight.
    if (end.hour < start.hour) {
        end.hour += 12;
    }
    const std::int16_t target = runtime::find_symbol(rt, runtime::operand_text(rt, 2));
    runtime::store_numeric(rt, target, in_hundredths(end) - in_hundredths(start));
}

}  // namespace verimont::clock
