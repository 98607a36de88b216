// Compiled by the tests `layers.*`: without UPWARD_USE it uses the run's
// state as the layers allow, and must compile; with UPWARD_USE=N it makes
// use N up the layers, which must not.
#include "clock/clock.h"
#include "frames/frames.h"
#include "graphics/graphics.h"
#include "screen/screen_operations.h"

namespace verimont {

#if !defined(UPWARD_USE)

// A layer reaches its own level and every level below.
char allowed(screen::State& rt)
{
    clock::read_clock(rt);
    frames::load_frame(rt, 0);
    return static_cast<char>(rt.config.frame_terminator + rt.frame_file.terminator +
                             rt.clock_reading.hour + rt.operands.buffer[0]);
}

#elif UPWARD_USE == 1

// The frame reader reading the screen's configuration.
char upward(frames::State& rt)
{
    return rt.config.frame_terminator;
}

#elif UPWARD_USE == 2

// A screen command calling a graphics command.
void upward(screen::State& rt)
{
    graphics::SCREEN(rt);
}

#elif UPWARD_USE == 3

// The runtime's core reading the clock.
short upward(runtime::State& rt)
{
    return rt.clock_reading.hour;
}

#elif UPWARD_USE == 4

// The screen reading the graphics' circle aspect.
short upward(screen::State& rt)
{
    return rt.circle_aspect.numerator;
}

#endif

}  // namespace verimont
