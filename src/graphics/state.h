// The graphics' level of the run's state, the top: the screen's level and
// the circle aspect and picture buffer. The program holds its one state at
// this level.
#pragma once

#include "graphics/graphics_records.h"
#include "screen/state.h"

namespace verimont::graphics {

struct State : screen::State
{
    using screen::State::State;

    CircleAspect circle_aspect;
    PictureBuffer picture_buffer{};
};

}  // namespace verimont::graphics
