// The print stream and screen printing. The print stream is opened at
// start-up on the printer device or a print file (created empty) and closed
// on the way out; no command writes to it. PRTSCR hands the current screen to
// the platform's print-screen service.
#pragma once

#include "screen/state.h"

namespace verimont::screen {

// Opens the named file or device for writing (a file is created or emptied).
// When that fails the run goes on without a print stream, silently.
void open_print_stream(State& rt, const char* name);
// Writes pending output and closes the stream; nothing when none is open.
void close_print_stream(State& rt);

void PRTSCR(State& rt);

}  // namespace verimont::screen
