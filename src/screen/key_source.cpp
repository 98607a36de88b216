#include "screen/key_source.h"

#include <cstdint>

namespace verimont::screen {
namespace {

constexpr int kFirstExtendedSlot = 1;  // F1; then F2 ... F10, key 11, key 12, 73, 81

std::int16_t signed_key(std::uint8_t byte)
{
    return static_cast<std::int8_t>(byte);
}

// A slot fires when it is bound (code not 0) and its code equals the key
// taken as a signed byte, so a slot code above 127 never fires.
bool fires(const KeyBinding& binding, std::int16_t key)
{
    return binding.key_code != 0 && binding.key_code == key;
}

}  // namespace

std::uint8_t read_key(State& rt)
{
    const std::uint8_t byte = rt.pc.console_input();
    if (rt.config.key_mode == 'L') {
        const char logged = static_cast<char>(byte);
        rt.pc.write_standard_output(&logged, 1);
    }
    if (rt.config.key_mode == 'D') {
        beep(rt, kDemoClickHalfPeriod, kDemoClickCycles);
        rt.pc.busy_loop(kDemoPauseLoops);
    }
    return byte;
}

bool key_pressed(State& rt)
{
    return rt.pc.keystroke_waiting();
}

void flush_keyboard(State& rt)
{
    // Every read takes one waiting byte, so the loop ends with the buffer.
    while (key_pressed(rt)) {
        if (read_key(rt) == 0) {
            read_key(rt);
        }
    }
}

void beep(State& rt, int half_period, int cycles)
{
    rt.pc.beep(half_period, cycles);
}

void error_beep(State& rt)
{
    beep(rt, kErrorBeepHalfPeriod, kErrorBeepCycles);
}

std::int16_t check_escape(State& rt, std::uint8_t byte)
{
    auto& slots = rt.function_keys.slots;
    if (byte != 0) {
        return fires(slots[kEscSlot], signed_key(byte)) ? slots[kEscSlot].result : byte;
    }
    // The two configurable slots follow the configuration, which is fixed
    // once start-up has decoded it.
    slots[kKey11Slot].key_code = rt.config.escape_key_11;
    slots[kKey12Slot].key_code = rt.config.escape_key_12;
    const std::uint8_t code = read_key(rt);
    for (int slot = kFirstExtendedSlot; slot < kKeySlots; ++slot) {
        if (fires(slots[slot], signed_key(code))) {
            return slots[slot].result;
        }
    }
    return code;
}

void bind_key(State& rt, int slot, std::int16_t key_code)
{
    if (slot >= 0 && slot < kKeySlots) {
        rt.function_keys.slots[slot].key_code = key_code;
    }
}

}  // namespace verimont::screen
