// The frame around the application: the start-up sequence up to the variable
// declarations, and the shutdown sequence of both ways out.
#pragma once

#include "graphics/state.h"

namespace verimont::app {

// Opens the configuration record and the frame files (ending the program
// when one cannot be opened), prepares the screen, decodes the record (which
// opens the print stream), resets the counters and binds F10 and F4.
void start_up(graphics::State& rt);

// Text mode 3, a one-line cursor, the frame files and the print stream
// closed, then the end of the program with the numeric value of
// `exit_operand_text` as its status ("1": 1, "************": 0).
[[noreturn]] void shut_down(graphics::State& rt, const char* exit_operand_text);

// The exit operand text of the way out through F10 (its value is 0).
inline constexpr const char* kQuitExitText = "************";

}  // namespace verimont::app
