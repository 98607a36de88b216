// From the bytes a terminal sends to the key bytes of the PC keyboard.
//
// Printable characters arrive as UTF-8 and become their code page 437
// bytes; Enter is 13, Backspace (127 or 8) 8, Tab 9, Esc 27, Ctrl+letter
// 1-26. Function, cursor and editing keys arrive as escape sequences (the
// xterm forms, CSI and SS3, with their modifier parameter, and the Linux
// console's F1-F5) and become 0 and the PC's extended code (pc_keys.h).
// Alt+character sends Esc and the character: it types the character, as in
// the window. A sequence this map does not know is dropped whole.
#pragma once

#include <string_view>

#include "platform/pc/keyboard_buffer.h"

namespace verimont::platform {

struct DecodedKey
{
    // Bytes of the input that make this key; 0 when the input so far is the
    // start of a longer sequence and more bytes must come first.
    int consumed = 0;
    KeyBytes key;  // may be empty: a sequence that types nothing
};

// Decodes the first key of `input` (not empty). `complete`: no more bytes
// follow soon (the escape delay has passed), so an Esc that starts no
// finished sequence is the Esc key.
DecodedKey decode_terminal_key(std::string_view input, bool complete);

}  // namespace verimont::platform
