// The key source of the input commands and the function-key table.
#pragma once

#include <cstdint>

#include "screen/state.h"

namespace verimont::screen {

// Slot numbers of the function-key table.
inline constexpr int kEscSlot = 0;
inline constexpr int kF4Slot = 4;
inline constexpr int kF10Slot = 10;
inline constexpr int kKey11Slot = 11;
inline constexpr int kKey12Slot = 12;
inline constexpr int kSlot73 = 13;  // PgUp
inline constexpr int kSlot81 = 14;  // PgDn

// The error beep that answers a key an input does not accept, and the click
// that follows every key in demonstration mode (27 times the half period,
// 5 periods against 1000).
inline constexpr int kErrorBeepHalfPeriod = 50;
inline constexpr int kErrorBeepCycles = 1000;
inline constexpr int kDemoClickHalfPeriod = 1350;
inline constexpr int kDemoClickCycles = 5;
// The busy pause after the demonstration click, in empty loop iterations.
inline constexpr int kDemoPauseLoops = 2000;

// Next key byte, waiting for it (logged or clicked by the key mode).
std::uint8_t read_key(State& rt);
bool key_pressed(State& rt);
void flush_keyboard(State& rt);
// Square wave on the speaker; the error beep is beep(rt, 50, 1000).
void beep(State& rt, int half_period, int cycles);
void error_beep(State& rt);
// An escape result (negative) when a bound slot fires; otherwise the key
// byte, or for a 0 byte the extended code read here, as 0-255. Keys are
// compared with the slots as signed bytes. Unmatched keys are never
// negative, so a key of 128 or above cannot pass for an escape; the input
// commands refuse such keys. The slots of key 11 and key 12 take their
// codes from the configuration.
std::int16_t check_escape(State& rt, std::uint8_t byte);
// Stores a key code in a slot (0 leaves it unbound); slots outside the
// table are ignored.
void bind_key(State& rt, int slot, std::int16_t key_code);

}  // namespace verimont::screen
