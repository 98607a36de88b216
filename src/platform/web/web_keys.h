// From the browser's key names (KeyboardEvent.key) to the PC keys.
#pragma once

#include "platform/pc/keyboard_buffer.h"
#include "platform/pc/pc_keys.h"

namespace verimont::platform {

// The bytes of a key named as the browser names it: a key that gives no
// text ("F1", "ArrowUp", "Enter", ...), a Ctrl+letter, or one typed
// character (UTF-8); none for other keys ("Shift", "Unidentified", ...).
KeyBytes key_bytes_for_key_name(const char* name, KeyModifiers modifiers);

}  // namespace verimont::platform
