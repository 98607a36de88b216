// The key source of the input commands and the function-key table.
#pragma once

#include <cstdint>

#include "runtime/runtime.h"

namespace verimont::screen {

// Slot numbers of the function-key table.
inline constexpr int kEscSlot = 0;
inline constexpr int kF4Slot = 4;
inline constexpr int kF10Slot = 10;

// Next key byte, waiting for it (logged or clicked by the key mode).
std::uint8_t read_key(runtime::Runtime& rt);
bool key_pressed(runtime::Runtime& rt);
void flush_keyboard(runtime::Runtime& rt);
// Square wave on the speaker; the error beep is beep(rt, 50, 1000).
void beep(runtime::Runtime& rt, int half_period, int cycles);
// An escape result (negative), or the key byte, or the extended code.
std::int16_t check_escape(runtime::Runtime& rt, std::uint8_t byte);
void bind_key(runtime::Runtime& rt, int slot, std::int16_t key_code);

}  // namespace verimont::screen
