/*
 * Builds a constant table that pairs each statement name with a function pointer of one common
 * signature, and searches it by name. The templates bring functions with differing state types and
 * argument counts to that signature: ordinary commands are forwarded to Statements::run, drawing
 * operations to Statements::draw. An ordinary command's argument count is taken from its own
 * parameter list, so the number that the script check demands and the number passed in the call
 * cannot drift apart.
 */
#include "runner/command_table.h"

#include <cstddef>
#include <type_traits>
#include <utility>

#include "clock/clock.h"
#include "frames/frames.h"
#include "graphics/graphics.h"
#include "runtime/conditions.h"
#include "runtime/declarations.h"
#include "runtime/numeric_commands.h"
#include "runtime/operands.h"
#include "runtime/string_commands.h"
#include "screen/input_commands.h"
#include "screen/printer.h"
#include "screen/screen_areas.h"
#include "screen/text_display.h"

namespace verimont::runner {
namespace {

// A command: its layer's level of the state, then its plain arguments, all
// 16-bit. A result that it gives is already in rt.last_result, so the call
// drops it.
template <auto function>
struct CommandCall;

// Matches a function that takes a level of the state by reference and then its plain arguments, so
// the compiler deduces all three from the function itself. A function of another shape, such as
// one taking its state by value, does not compile as a table entry.
template <typename Level, typename Result, typename... Plain, Result (*function)(Level&, Plain...)>
struct CommandCall<function>
{
    static_assert(sizeof...(Plain) <= kMaxPlainArguments);
    static_assert((std::is_same_v<Plain, std::int16_t> && ...));

    static constexpr int kPlainArguments = static_cast<int>(sizeof...(Plain));

    static void run(app::Statements& statements, const char* text, const PlainArguments& plain)
    {
        // The sequence holds one index per plain argument. For DCLSTR, with two, it is 0, 1 and
        // the call below becomes run(function, text, plain[0], plain[1]); for COMPUT it is empty
        // and `plain` stays unread.
        call(statements, text, plain, std::index_sequence_for<Plain...>{});
    }

    template <std::size_t... index>
    static void call(app::Statements& statements, const char* text,
                     [[maybe_unused]] const PlainArguments& plain, std::index_sequence<index...>)
    {
        statements.run(function, text, plain[index]...);
    }
};

// A drawing operation: called with the numeric values of the operands.
template <auto function>
void run_drawing(app::Statements& statements, const char* text, const PlainArguments& /*plain*/)
{
    statements.draw(function, text);
}

template <auto function>
constexpr Command command(std::string_view name)
{
    return Command{name, CommandCall<function>::kPlainArguments, &CommandCall<function>::run};
}

template <auto function>
constexpr Command drawing(std::string_view name)
{
    // With a count of 0, check_command refuses words between the name and the operand text.
    return Command{name, 0, &run_drawing<function>};
}

constexpr Command kCommands[] = {
    // runtime/
    command<runtime::COMPUT>("COMPUT"),
    command<runtime::SETNUM>("SETNUM"),
    command<runtime::INCNUM>("INCNUM"),
    command<runtime::DECNUM>("DECNUM"),
    command<runtime::DCLNUM>("DCLNUM"),
    command<runtime::DCLSTR>("DCLSTR"),
    command<runtime::IFTEST>("IFTEST"),
    command<runtime::SETSTR>("SETSTR"),
    command<runtime::SUBSTR>("SUBSTR"),
    command<runtime::PUTSTR>("PUTSTR"),
    command<runtime::STRNUM>("STRNUM"),
    command<runtime::NUMSTR>("NUMSTR"),

    // clock/
    command<clock::GETTIM>("GETTIM"),
    command<clock::ELAPSE>("ELAPSE"),
    command<clock::PAUSE>("PAUSE"),

    // screen/
    command<screen::PRTSCR>("PRTSCR"),
    command<screen::DISPLY>("DISPLY"),
    command<screen::CLRSCR>("CLRSCR"),
    command<screen::BOX>("BOX"),
    command<screen::WAITKY>("WAITKY"),
    command<screen::INPNUM>("INPNUM"),
    command<screen::INPSTR>("INPSTR"),

    // frames/
    command<frames::GETFRM>("GETFRM"),

    // graphics/
    command<graphics::SCREEN>("SCREEN"),
    command<graphics::PALETT>("PALETT"),
    command<graphics::FILL>("FILL"),
    command<graphics::UNFILL>("UNFILL"),
    command<graphics::GRTEXT>("GRTEXT"),
    command<graphics::PICTUR>("PICTUR"),
    drawing<graphics::draw_line>("draw_line"),
    drawing<graphics::draw_circle>("draw_circle"),
    drawing<graphics::draw_rectangle>("draw_rectangle"),
    drawing<graphics::draw_triangle>("draw_triangle"),
    drawing<graphics::draw_cell_box>("draw_cell_box"),
    drawing<graphics::draw_underline>("draw_underline"),
    drawing<graphics::draw_radical>("draw_radical"),
};

}  // namespace

const Command* find_command(std::string_view name)
{
    for (const Command& command : kCommands) {
        if (command.name == name) {
            // The table has static storage, so a Statement may keep this pointer for the whole
            // run.
            return &command;
        }
    }
    return nullptr;
}

}  // namespace verimont::runner
