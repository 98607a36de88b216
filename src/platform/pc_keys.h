// The extended codes of the PC keyboard's function, cursor and editing keys,
// shared by every front-end's key map.
//
// The BIOS delivers such a key as 0 and then its code; the code depends on
// the Shift, Ctrl and Alt keys held (Alt wins over Ctrl, Ctrl over Shift),
// and some combinations give no code at all.
#pragma once

#include <cstdint>

#include "platform/keyboard_buffer.h"

namespace verimont::platform {

enum class PcKey : std::uint8_t
{
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    home,
    up,
    page_up,
    left,
    right,
    end,
    down,
    page_down,
    insert,
    del
};

struct KeyModifiers
{
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// 0 and the key's extended code; no bytes where the combination has none.
KeyBytes pc_key_bytes(PcKey key, KeyModifiers modifiers);

// One byte: an ASCII or code page 437 character, or a control character.
constexpr KeyBytes byte_key(std::uint8_t byte)
{
    return KeyBytes{{byte, 0}, 1};
}

// 0 and an extended code.
constexpr KeyBytes extended_key(std::uint8_t code)
{
    return KeyBytes{{0, code}, 2};
}

// Shift+Tab: 0 and 15.
inline constexpr std::uint8_t kBackTabCode = 15;

}  // namespace verimont::platform
