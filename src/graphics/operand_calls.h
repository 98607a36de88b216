// The one way a script statement calls a drawing operation: the operands 0,
// 1, 2, ... of the loaded operand text are taken by operand_value, in that
// order, and passed as 16-bit values; operands beyond those the operation
// takes are not read.
//
//     runtime::load_operands(rt, "17,50,67,250,1,0");
//     graphics::call_with_operand_values(rt, graphics::draw_line);
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "graphics/state.h"
#include "runtime/operands.h"

namespace verimont::graphics {

template <std::same_as<std::int16_t>... Values>
void call_with_operand_values(State& rt, void (*operation)(State&, Values...))
{
    // The values are read into an array first so that the operands are
    // evaluated in order (a missing variable reports itself in that order).
    constexpr std::size_t kCount = sizeof...(Values);
    std::array<std::int16_t, kCount> values{};
    for (std::size_t n = 0; n < kCount; ++n) {
        values[n] = static_cast<std::int16_t>(runtime::operand_value(rt, static_cast<int>(n)));
    }
    [&]<std::size_t... N>(std::index_sequence<N...>)
    {
        operation(rt, values[N]...);
    }
    (std::make_index_sequence<kCount>{});
}

}  // namespace verimont::graphics
