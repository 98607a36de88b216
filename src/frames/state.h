// The frames' level of the run's state: the clock's level and the open
// frame file with its buffer.
#pragma once

#include "clock/state.h"
#include "frames/frame_file.h"

namespace verimont::frames {

struct State : clock::State
{
    using clock::State::State;

    FrameFile frame_file;
};

}  // namespace verimont::frames
