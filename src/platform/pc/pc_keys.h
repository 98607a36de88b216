// The key bytes of the PC keyboard, whatever front-end reads the keys.
//
// A key reaches the program as the PC's BIOS would deliver it: a printable
// character as its code page 437 byte, a control key as its ASCII byte
// (Enter 13, Backspace 8, Tab 9, Esc 27, Ctrl+letter 1-26), a function or
// cursor key as 0 and then its extended code. Each front-end names its
// keys in its own terms (sdl_keys.h, web/web_keys.h) and maps them here.
#pragma once

#include <cstdint>

#include "platform/pc/keyboard_buffer.h"

namespace verimont::platform {

// The keys that give no text.
enum class PcKey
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
    del,
    enter,
    backspace,
    tab,
    escape
};

struct KeyModifiers
{
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The bytes of a key that gives no text, with the modifiers held.
KeyBytes key_bytes_for_pc_key(PcKey key, KeyModifiers modifiers);

// Ctrl+letter ('a'-'z'): the control character 1-26. None without Ctrl, and
// none with Alt too (AltGr on some systems), where the key types the
// layout's character as text instead.
KeyBytes key_bytes_for_control_letter(char letter, KeyModifiers modifiers);

// The CP437 byte of a typed character, or none where the character has no
// CP437 form, is a control character, or comes with Ctrl held (Ctrl+letter
// is key_bytes_for_control_letter).
KeyBytes key_bytes_for_character(char32_t character, KeyModifiers modifiers);

// Decodes the next UTF-8 character of a NUL-terminated text at `offset` and
// advances `offset` past it; U+FFFD for a malformed sequence, 0 at the end.
char32_t next_utf8_character(const char* text, int& offset);

}  // namespace verimont::platform
