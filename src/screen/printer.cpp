/*
 * Keeps one print-stream handle in rt.print_stream; kNoFile marks it closed, so a second close
 * does nothing. Opening replaces the handle without closing it.
 */
#include "screen/printer.h"

namespace verimont::screen {

void open_print_stream(State& rt, const char* name)
{
    rt.print_stream.handle = rt.pc.create_file(name);
}

void close_print_stream(State& rt)
{
    if (rt.print_stream.handle == platform::kNoFile) {
        return;
    }
    rt.pc.close_file(rt.print_stream.handle);
    rt.print_stream.handle = platform::kNoFile;
}

void PRTSCR(State& rt)
{
    rt.pc.print_screen();
}

}  // namespace verimont::screen
