// The date/time text, elapsed time and waiting.
#pragma once

#include <cstdint>

#include "clock/state.h"

namespace verimont::clock {

// Fills rt.clock_reading from the platform's time of day and date.
void read_clock(State& rt);
// The same, less the date/time text, which write_clock_text then writes from
// the fields: a wait's many readings format only the last (formatting the
// text costs more than the rest of a reading).
void read_clock_time(State& rt);
void write_clock_text(ClockReading& reading);
// Returns when `hundredths` hundredths of a second have passed (busy wait on
// the clock); after one clock reading when it is 0 or less.
void delay(State& rt, std::int16_t hundredths);

void GETTIM(State& rt);
void ELAPSE(State& rt);
void PAUSE(State& rt);

}  // namespace verimont::clock
