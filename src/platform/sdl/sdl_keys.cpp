/*
 * Looks up SDL key codes and modifier masks to find window commands and PC key bytes. A key event
 * goes through the keypad table while Num Lock is off, then the table of named keys, then the test
 * for a letter; the first match is passed on with the Shift, Ctrl and Alt state, and the callee
 * chooses the bytes. Characters from text events skip the tables. No state is kept between calls.
 */
#include "platform/sdl/sdl_keys.h"

namespace verimont::platform {
namespace {

// The SDL keys that give no text.
struct NamedKey
{
    SDL_Keycode key = SDLK_UNKNOWN;
    PcKey pc_key = PcKey::escape;
};

constexpr NamedKey kNamedKeys[] = {
    {SDLK_F1, PcKey::f1},
    {SDLK_F2, PcKey::f2},
    {SDLK_F3, PcKey::f3},
    {SDLK_F4, PcKey::f4},
    {SDLK_F5, PcKey::f5},
    {SDLK_F6, PcKey::f6},
    {SDLK_F7, PcKey::f7},
    {SDLK_F8, PcKey::f8},
    {SDLK_F9, PcKey::f9},
    {SDLK_F10, PcKey::f10},
    {SDLK_F11, PcKey::f11},
    {SDLK_F12, PcKey::f12},
    {SDLK_HOME, PcKey::home},
    {SDLK_UP, PcKey::up},
    {SDLK_PAGEUP, PcKey::page_up},
    {SDLK_LEFT, PcKey::left},
    {SDLK_RIGHT, PcKey::right},
    {SDLK_END, PcKey::end},
    {SDLK_DOWN, PcKey::down},
    {SDLK_PAGEDOWN, PcKey::page_down},
    {SDLK_INSERT, PcKey::insert},
    {SDLK_DELETE, PcKey::del},
    {SDLK_RETURN, PcKey::enter},
    {SDLK_KP_ENTER, PcKey::enter},
    {SDLK_BACKSPACE, PcKey::backspace},
    {SDLK_TAB, PcKey::tab},
    {SDLK_ESCAPE, PcKey::escape},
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

KeyModifiers modifiers_of(std::uint16_t modifiers)
{
    // Each KMOD mask covers the left and the right key, so a test against 0 accepts either one.
    return KeyModifiers{(modifiers & KMOD_SHIFT) != 0, (modifiers & KMOD_CTRL) != 0,
                        (modifiers & KMOD_ALT) != 0};
}

}  // namespace

WindowCommand window_command_for_key(SDL_Keycode key, std::uint16_t modifiers)
{
    const bool alt = (modifiers & KMOD_ALT) != 0;
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    // Ctrl must be up, so Ctrl+Alt+Enter gives no window command.
    if (alt && !ctrl && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
        return WindowCommand::toggle_fullscreen;
    }
    if (ctrl && !alt && key == SDLK_F5) {
        return WindowCommand::save_screenshot;
    }
    return WindowCommand::none;
}

KeyBytes key_bytes_for_key(SDL_Keycode key, std::uint16_t modifiers)
{
    // This has to come before the search of kNamedKeys, which holds no keypad digits: keypad 7
    // becomes SDLK_HOME here and is then found as PcKey::home.
    if ((modifiers & KMOD_NUM) == 0) {
        for (const KeypadKey& entry : kKeypadKeys) {
            if (entry.key == key) {
                key = entry.acts_as;
            }
        }
    }
    for (const NamedKey& entry : kNamedKeys) {
        if (entry.key == key) {
            return key_bytes_for_pc_key(entry.pc_key, modifiers_of(modifiers));
        }
    }
    // SDL's letter codes run without gaps from a to z, so the offset carries over to char. A
    // letter without Ctrl gets here too; the modifiers passed along tell the callee.
    if (key >= SDLK_a && key <= SDLK_z) {
        return key_bytes_for_control_letter(static_cast<char>('a' + (key - SDLK_a)),
                                            modifiers_of(modifiers));
    }
    return KeyBytes{};
}

KeyBytes key_bytes_for_character(char32_t character, std::uint16_t modifiers)
{
    // The KeyModifiers argument picks a different overload, so this is no recursion.
    return key_bytes_for_character(character, modifiers_of(modifiers));
}

}  // namespace verimont::platform
