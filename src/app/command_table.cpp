#include "app/command_table.h"

#include <cstddef>
#include <type_traits>
#include <utility>

#include "clock/clock.h"
#include "frames/frames.h"
#include "runtime/conditions.h"
#include "runtime/declarations.h"
#include "runtime/numeric_commands.h"
#include "runtime/operands.h"
#include "runtime/string_commands.h"
#include "screen/printer.h"

namespace verimont::app {
namespace {

using runtime::Runtime;

// A command: the Runtime, then its plain arguments, all 16-bit. A result
// that it gives is already in rt.last_result, so the call drops it.
template <auto function>
struct CommandCall;

template <typename Result, typename... Plain, Result (*function)(Runtime&, Plain...)>
struct CommandCall<function>
{
    static_assert(sizeof...(Plain) <= kMaxPlainArguments);
    static_assert((std::is_same_v<Plain, std::int16_t> && ...));

    static constexpr int kPlainArguments = static_cast<int>(sizeof...(Plain));

    static void run(Runtime& rt, const PlainArguments& plain)
    {
        call(rt, plain, std::index_sequence_for<Plain...>{});
    }

    template <std::size_t... index>
    static void call(Runtime& rt, [[maybe_unused]] const PlainArguments& plain,
                     std::index_sequence<index...>)
    {
        function(rt, plain[index]...);
    }
};

// A drawing operation: the Runtime, then one number for each operand of
// the loaded text, taken in order by operand_value.
template <auto function>
struct DrawingCall;

template <typename... Number, void (*function)(Runtime&, Number...)>
struct DrawingCall<function>
{
    static_assert((std::is_integral_v<Number> && ...));

    static void run(Runtime& rt, const PlainArguments& /*plain*/)
    {
        call(rt, std::index_sequence_for<Number...>{});
    }

    template <std::size_t... index>
    static void call(Runtime& rt, std::index_sequence<index...>)
    {
        // A braced list evaluates in order, so any message about an
        // operand comes out in operand order.
        const std::array<std::int32_t, sizeof...(Number)> values{
            runtime::operand_value(rt, static_cast<int>(index))...};
        function(rt, static_cast<Number>(values[index])...);
    }
};

template <auto function>
constexpr Command command(std::string_view name)
{
    return Command{name, CommandCall<function>::kPlainArguments, &CommandCall<function>::run};
}

template <auto function>
constexpr Command drawing(std::string_view name)
{
    return Command{name, 0, &DrawingCall<function>::run};
}

constexpr Command kCommands[] = {
    // runtime/
    command<runtime::COMPUT>("COMPUT"), command<runtime::SETNUM>("SETNUM"),
    command<runtime::INCNUM>("INCNUM"), command<runtime::DECNUM>("DECNUM"),
    command<runtime::DCLNUM>("DCLNUM"), command<runtime::DCLSTR>("DCLSTR"),
    command<runtime::IFTEST>("IFTEST"), command<runtime::SETSTR>("SETSTR"),
    command<runtime::SUBSTR>("SUBSTR"), command<runtime::PUTSTR>("PUTSTR"),
    command<runtime::STRNUM>("STRNUM"), command<runtime::NUMSTR>("NUMSTR"),

    // clock/
    command<clock::GETTIM>("GETTIM"), command<clock::ELAPSE>("ELAPSE"),
    command<clock::PAUSE>("PAUSE"),

    // screen/
    command<screen::PRTSCR>("PRTSCR"),

    // frames/
    command<frames::GETFRM>("GETFRM"),

    // graphics/ (drawing operations: drawing<graphics::draw_line>("draw_line"))
};

}  // namespace

const Command* find_command(std::string_view name)
{
    for (const Command& command : kCommands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace verimont::app
