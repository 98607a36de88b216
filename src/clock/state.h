// The clock's level of the run's state: the runtime's core and the clock
// reading that every read of the clock overwrites.
#pragma once

#include "clock/clock_reading.h"
#include "runtime/state.h"

namespace verimont::clock {

struct State : runtime::State
{
    using runtime::State::State;

    ClockReading clock_reading;
};

}  // namespace verimont::clock
