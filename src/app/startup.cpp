/*
 * Opens the files, readies the screen and binds the keys before the script runs, and at the end
 * restores the screen, closes the files and ends the process. Both halves work on the one shared
 * state, so the handles opened here are those closed at shutdown.
 */
#include "app/startup.h"

#include <cstdlib>

#include "app/statements.h"
#include "frames/frames.h"
#include "graphics/graphics.h"
#include "runtime/operands.h"
#include "screen/configuration.h"
#include "screen/key_source.h"
#include "screen/printer.h"
#include "screen/screen_operations.h"

namespace verimont::app {

namespace {

constexpr std::int16_t kF10Code = 68;
constexpr std::int16_t kF4Code = 62;
// Passed as both start and end line at shutdown, which makes the cursor one line high.
constexpr int kLineCursor = 7;

}  // namespace

void start_up(graphics::State& rt)
{
    const platform::FileHandle record_file = screen::open_configuration(rt);
    frames::open_frame_files(rt);
    rt.input_cursor_end_line = kLineCursor;
    screen::set_cursor_lines(rt, screen::kHiddenCursorStart, screen::kHiddenCursorEnd);
    screen::clear_whole_screen(rt);
    // Must come before any load_frame, which cuts a frame's text at the terminator this record
    // supplies.
    screen::load_configuration(rt, record_file);

    rt.screen_mode = 'T';
    rt.pool.used = 0;
    rt.symbols.used = 0;

    Statements statements(rt);
    statements.run(screen::bind_key, "F10,QUIT", screen::kF10Slot, kF10Code);
    statements.run(screen::bind_key, "F4,NXTSEC", screen::kF4Slot, kF4Code);
}

void shut_down(graphics::State& rt, const char* exit_operand_text)
{
    graphics::set_text_mode(rt);
    screen::set_cursor_lines(rt, kLineCursor, kLineCursor);
    frames::close_frame_files(rt);
    screen::close_print_stream(rt);
    // Has to precede operand_value, which reads operand 0 of the text loaded last.
    runtime::load_operands(rt, exit_operand_text);
    rt.pc.exit_program(runtime::operand_value(rt, 0));
    // The compiler cannot see through the virtual call that exit_program
    // never returns; a platform whose did would stop here.
    std::abort();
}

}  // namespace verimont::app
