// Waiting: a busy loop that reads the clock until the time has passed. The
// time passed is measured on the time of day in hundredths since midnight
// (with one passage through midnight), so that waits of a minute or more end
// at the right time too.
#include "clock/clock.h"
#include "runtime/operands.h"

namespace verimont::clock {
namespace {

constexpr std::int32_t kHundredthsPerDay = 24 * 360000;

std::int32_t hundredths_since_midnight(const ClockReading& reading)
{
    return reading.hour * 360000 + reading.minute * 6000 + reading.second * 100 +
           reading.hundredths;
}

// Waits `hundredths` (up to a day); returns after one clock reading when 0 or less.
// Nothing reads the reading's text while the wait lasts: it is written once,
// from the last reading, as read_clock would have left it.
void wait_hundredths(State& rt, std::int32_t hundredths)
{
    read_clock_time(rt);
    const std::int32_t start = hundredths_since_midnight(rt.clock_reading);
    std::int32_t left = hundredths;
    while (left > 0) {
        // All but the last hundredth in one idle of the host (the reading
        // turns over at any moment within a hundredth); that one in the
        // short idles of the clock queries.
        if (left > 1) {
            rt.pc.await_time(left - 1);
        }
        read_clock_time(rt);
        std::int32_t passed = hundredths_since_midnight(rt.clock_reading) - start;
        if (passed < 0) {
            passed += kHundredthsPerDay;
        }
        left = hundredths - passed;
    }
    write_clock_text(rt.clock_reading);
}

}  // namespace

void delay(State& rt, std::int16_t hundredths)
{
    wait_hundredths(rt, hundredths);
}

void PAUSE(State& rt)
{
    // Seconds as 16 bits; the wait is not cut to 16 bits of hundredths.
    const auto seconds = static_cast<std::int16_t>(runtime::operand_value(rt, 0));
    wait_hundredths(rt, seconds * 100);
}

}  // namespace verimont::clock
