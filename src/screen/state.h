// The screen's level of the run's state: the frames' level and the records
// of the text screen, keyboard and printer.
#pragma once

#include <array>
#include <cstdint>

#include "frames/state.h"
#include "screen/screen_records.h"

namespace verimont::screen {

struct State : frames::State
{
    using frames::State::State;

    RuntimeConfig config;
    FunctionKeyTable function_keys;
    std::array<char, kInputLineBytes> input_line{};
    std::int16_t input_cursor_end_line = 7;
    PrintStream print_stream;
    // 'T' text, 'M' mode 4, 'H' mode 6, 'E' a mode above 6: set by the
    // graphics' mode switch, read by the screen commands that clear in
    // text attributes or in graphics colours.
    char screen_mode = 'T';
};

}  // namespace verimont::screen
