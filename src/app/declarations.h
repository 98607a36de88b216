// The application's variables, declared once at start-up.
#pragma once

#include <cstdint>

#include "graphics/state.h"

namespace verimont::app {

// The limits the application passes to the declaration commands.
inline constexpr std::int16_t kMaxSymbols = 100;
inline constexpr std::int16_t kStringSize = 2000;

// 42 numeric variables (bounds -32000 ... 32000) and 17 string variables,
// 833 bytes of the string pool.
void declare_variables(graphics::State& rt);

}  // namespace verimont::app
