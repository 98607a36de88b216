// The date/time text, elapsed time and waiting.
#pragma once

#include <cstdint>

#include "runtime/runtime.h"

namespace verimont::clock {

// Fills rt.clock_reading from the platform's time of day and date.
void read_clock(runtime::Runtime& rt);
// Returns when `hundredths` hundredths of a second have passed (busy wait on
// the clock); after one clock reading when it is 0 or less.
void delay(runtime::Runtime& rt, std::int16_t hundredths);

void GETTIM(runtime::Runtime& rt);
void ELAPSE(runtime::Runtime& rt);
void PAUSE(runtime::Runtime& rt);

}  // namespace verimont::clock
