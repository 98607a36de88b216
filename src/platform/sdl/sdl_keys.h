// From SDL keyboard events to the key bytes of the PC keyboard (pc_keys.h).
//
// SDL reports a printable key twice: once as a key event and once as a text
// event that carries the character of the keyboard layout. Printable
// characters are taken from the text event only, and every other key from
// the key event only (SDL sends no text for control characters), so no key
// arrives twice.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>

#include "platform/pc/pc_keys.h"

namespace verimont::platform {

// What a key does to the window itself rather than to the program.
enum class WindowCommand
{
    none,
    toggle_fullscreen,
    save_screenshot
};

// Alt+Enter toggles full screen; Ctrl+F5 saves a screenshot.
WindowCommand window_command_for_key(SDL_Keycode key, std::uint16_t modifiers);

// The bytes of a key event (keys that give no text: control, function,
// cursor and editing keys, Ctrl+letter); none for printable keys.
KeyBytes key_bytes_for_key(SDL_Keycode key, std::uint16_t modifiers);

// The CP437 byte of one character of a text event, or none where the
// character has no CP437 form, is a control character, or comes with Ctrl
// held (Ctrl+letter is taken from the key event).
KeyBytes key_bytes_for_character(char32_t character, std::uint16_t modifiers);

}  // namespace verimont::platform
