/*
 * Maps SDL key codes and text characters to the bytes a PC program reads, and picks out the keys
 * meant for the window. Key events pass through the keypad table while Num Lock is off, then the
 * extended key table, then fixed codes for Enter, Backspace, Tab and Escape, and last Ctrl+letter.
 * Text characters go through CP437 instead. The two paths are kept apart by what each refuses, so
 * a change to one needs a look at the other.
 */
#include "platform/sdl_keys.h"

#include "platform/pc_keys.h"

namespace verimont::platform {
namespace {

// These masks hold the bits of both the left and the right key, so they are tested against 0, not
// for equality.
constexpr std::uint16_t kShift = KMOD_SHIFT;
constexpr std::uint16_t kCtrl = KMOD_CTRL;
constexpr std::uint16_t kAlt = KMOD_ALT;

// The window's keys for the PC's function, cursor and editing keys.
struct ExtendedKey
{
    SDL_Keycode key = SDLK_UNKNOWN;
    PcKey pc_key = PcKey::f1;
};

constexpr ExtendedKey kExtendedKeys[] = {
    {SDLK_F1, PcKey::f1},          {SDLK_F2, PcKey::f2},
    {SDLK_F3, PcKey::f3},          {SDLK_F4, PcKey::f4},
    {SDLK_F5, PcKey::f5},          {SDLK_F6, PcKey::f6},
    {SDLK_F7, PcKey::f7},          {SDLK_F8, PcKey::f8},
    {SDLK_F9, PcKey::f9},          {SDLK_F10, PcKey::f10},
    {SDLK_F11, PcKey::f11},        {SDLK_F12, PcKey::f12},
    {SDLK_HOME, PcKey::home},      {SDLK_UP, PcKey::up},
    {SDLK_PAGEUP, PcKey::page_up}, {SDLK_LEFT, PcKey::left},
    {SDLK_RIGHT, PcKey::right},    {SDLK_END, PcKey::end},
    {SDLK_DOWN, PcKey::down},      {SDLK_PAGEDOWN, PcKey::page_down},
    {SDLK_INSERT, PcKey::insert},  {SDLK_DELETE, PcKey::del},
};

// The keypad's digits and point act as cursor and editing keys while Num
// Lock is off; with Num Lock on they type their characters as text.
struct KeypadKey
{
    SDL_Keycode key = SDLK_UNKNOWN;
    SDL_Keycode acts_as = SDLK_UNKNOWN;
};

constexpr KeypadKey kKeypadKeys[] = {
    {SDLK_KP_7, SDLK_HOME},        {SDLK_KP_8, SDLK_UP},       {SDLK_KP_9, SDLK_PAGEUP},
    {SDLK_KP_4, SDLK_LEFT},        {SDLK_KP_6, SDLK_RIGHT},    {SDLK_KP_1, SDLK_END},
    {SDLK_KP_2, SDLK_DOWN},        {SDLK_KP_3, SDLK_PAGEDOWN}, {SDLK_KP_0, SDLK_INSERT},
    {SDLK_KP_PERIOD, SDLK_DELETE},
};

KeyModifiers pc_modifiers(std::uint16_t modifiers)
{
    return KeyModifiers{(modifiers & kShift) != 0, (modifiers & kCtrl) != 0,
                        (modifiers & kAlt) != 0};
}

}  // namespace

WindowCommand window_command_for_key(SDL_Keycode key, std::uint16_t modifiers)
{
    const bool alt = (modifiers & kAlt) != 0;
    const bool ctrl = (modifiers & kCtrl) != 0;
    if (alt && !ctrl && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
        return WindowCommand::toggle_fullscreen;
    }
    // With Alt held as well, the key is no window command.
    if (ctrl && !alt && key == SDLK_F5) {
        return WindowCommand::save_screenshot;
    }
    return WindowCommand::none;
}

KeyBytes key_bytes_for_key(SDL_Keycode key, std::uint16_t modifiers)
{
    // Only the code is replaced, so the searches below treat the key like its counterpart: keypad
    // 4 turns into SDLK_LEFT and is found as PcKey::left.
    if ((modifiers & KMOD_NUM) == 0) {
        for (const KeypadKey& entry : kKeypadKeys) {
            if (entry.key == key) {
                key = entry.acts_as;
            }
        }
    }
    for (const ExtendedKey& entry : kExtendedKeys) {
        if (entry.key == key) {
            return pc_key_bytes(entry.pc_key, pc_modifiers(modifiers));
        }
    }
    const bool ctrl = (modifiers & kCtrl) != 0;
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Carriage return, or line feed with Ctrl.
            return byte_key(ctrl ? 10 : 13);
        case SDLK_BACKSPACE:
            return byte_key(ctrl ? 127 : 8);
        case SDLK_TAB:
            // Back tab has no single byte of its own and goes out as an extended key; Shift
            // decides even if Ctrl is held too.
            return (modifiers & kShift) != 0 ? extended_key(kBackTabCode) : byte_key(9);
        case SDLK_ESCAPE:
            return byte_key(27);
        default:
            break;
    }
    // Ctrl+letter gives the control character; with Alt too (AltGr on some
    // systems) the key types the layout's character as text instead.
    if (ctrl && (modifiers & kAlt) == 0 && key >= SDLK_a && key <= SDLK_z) {
        // Letters count from 1, so Ctrl+C gives 3 and Ctrl+Z gives 26.
        return byte_key(static_cast<std::uint8_t>(key - SDLK_a + 1));
    }
    // Printable keys end here, among them the keypad digits with Num Lock on; their bytes come
    // from the text event.
    return KeyBytes{};
}

KeyBytes key_bytes_for_character(char32_t character, std::uint16_t modifiers)
{
    // Ctrl alone blocks the character, while Ctrl with Alt lets it through, the reverse of the
    // test for Ctrl+letter above; one key press therefore yields bytes on one path at most.
    if ((modifiers & kCtrl) != 0 && (modifiers & kAlt) == 0) {
        return KeyBytes{};
    }
    const std::optional<std::uint8_t> code = cp437_code(character);
    // The optional is tested before it is read. Codes below 0x20 and 0x7F are refused because key
    // events supply those bytes, such as 13 for Enter and 127 for Ctrl+Backspace.
    return code && *code >= 0x20 && *code != 0x7F ? byte_key(*code) : KeyBytes{};
}

}  // namespace verimont::platform
