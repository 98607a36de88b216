// From the browser's key names (KeyboardEvent.key) to the PC keys.
#pragma once

#include "platform/pc/keyboard_buffer.h"
#include "platform/pc/pc_keys.h"

namespace verimont::platform {

// The bytes of a key named as the browser names it: a key that gives no
// text ("F1", "ArrowUp", "Enter", ...), a Ctrl+letter, or one typed
// character (UTF-8); none for other keys ("Shift", "Unidentified", ...).
KeyBytes key_bytes_for_key_name(const char* name, KeyModifiers modifiers);

// The bytes of a key the program reads, as above; none for a key that is the
// browser's: Tab and Shift+Tab (focus), F11 and F12, and every Ctrl or Alt
// combination (Ctrl+L, Ctrl+C, Alt+Left ...) except Ctrl+Alt with a
// character, which AltGr types on many layouts. The program reads the
// function keys F1 to F10, the cursor, paging and editing keys, ENTER,
// Backspace, Escape and every character.
KeyBytes key_bytes_for_program(const char* name, KeyModifiers modifiers);

}  // namespace verimont::platform
