/*
 * Checks how SDL key presses and typed text become the bytes a PC program reads, and which presses
 * the window keeps for itself. Keys and text are two routes: key_bytes_for_key has to give nothing
 * for a press that also arrives as text, or the character would be read twice, and
 * key_bytes_for_character supplies it from the text instead. Both return a KeyBytes, which
 * bytes_of turns into a plain vector that the case tables can be compared with.
 */
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verimont::platform {
namespace {

// Only the first count entries of the array belong to the key, so whatever follows them stays out
// of the comparison. A key without bytes gives an empty vector.
std::vector<int> bytes_of(const KeyBytes& key)
{
    return std::vector<int>(key.bytes.begin(), key.bytes.begin() + key.count);
}

struct KeyCase
{
    const char* name = "";
    SDL_Keycode key = SDLK_UNKNOWN;
    std::uint16_t modifiers = KMOD_NONE;
    std::vector<int> bytes;
};

TEST(KeyBytesForKey, GivesThePcKeyBytes)
{
    // A 0 announces a second code byte, and the modifiers choose that code: F10 is 68 alone but
    // 103 with Ctrl, while Caps Lock leaves it at 68. Num Lock decides whether keypad 8 is Up (0,
    // 72) or a digit left to the text route. Ctrl with a letter gives its place in the alphabet,
    // so Z is 26.
    const std::vector<KeyCase> cases = {
        {"Enter", SDLK_RETURN, KMOD_NONE, {13}},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, {13}},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, {8}},
        {"Tab", SDLK_TAB, KMOD_NONE, {9}},
        {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, {0, 15}},
        {"Esc", SDLK_ESCAPE, KMOD_NONE, {27}},
        {"F1", SDLK_F1, KMOD_NONE, {0, 59}},
        {"F4", SDLK_F4, KMOD_NONE, {0, 62}},
        {"F10", SDLK_F10, KMOD_NONE, {0, 68}},
        {"F10 with Caps Lock", SDLK_F10, KMOD_CAPS, {0, 68}},
        {"Shift+F1", SDLK_F1, KMOD_RSHIFT, {0, 84}},
        {"Ctrl+F10", SDLK_F10, KMOD_LCTRL, {0, 103}},
        {"Alt+F4", SDLK_F4, KMOD_LALT, {0, 107}},
        {"PgUp", SDLK_PAGEUP, KMOD_NONE, {0, 73}},
        {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, {0, 81}},
        {"Home", SDLK_HOME, KMOD_NONE, {0, 71}},
        {"End", SDLK_END, KMOD_NONE, {0, 79}},
        {"Up", SDLK_UP, KMOD_NONE, {0, 72}},
        {"Down", SDLK_DOWN, KMOD_NONE, {0, 80}},
        {"Left", SDLK_LEFT, KMOD_NONE, {0, 75}},
        {"Right", SDLK_RIGHT, KMOD_NONE, {0, 77}},
        {"Ins", SDLK_INSERT, KMOD_NONE, {0, 82}},
        {"Del", SDLK_DELETE, KMOD_NONE, {0, 83}},
        {"keypad 8 without Num Lock", SDLK_KP_8, KMOD_NONE, {0, 72}},
        {"keypad point without Num Lock", SDLK_KP_PERIOD, KMOD_NONE, {0, 83}},
        {"keypad 8 with Num Lock (comes as text)", SDLK_KP_8, KMOD_NUM, {}},
        {"Ctrl+A", SDLK_a, KMOD_LCTRL, {1}},
        {"Ctrl+Z", SDLK_z, KMOD_RCTRL, {26}},
        {"Ctrl+Alt+Q (AltGr: comes as text)", SDLK_q, KMOD_LCTRL | KMOD_RALT, {}},
        {"letter (comes as text)", SDLK_a, KMOD_NONE, {}},
        {"shifted letter (comes as text)", SDLK_a, KMOD_LSHIFT, {}},
        {"space (comes as text)", SDLK_SPACE, KMOD_NONE, {}},
        {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, {}},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(bytes_of(key_bytes_for_key(c.key, c.modifiers)), c.bytes) << c.name;
    }
}

struct TextCase
{
    const char* name = "";
    const char* utf8 = "";
    std::uint16_t modifiers = KMOD_NONE;
    std::vector<int> bytes;
};

// Every character of the text, as the window turns a text event into keys.
std::vector<int> text_bytes(const char* utf8, std::uint16_t modifiers)
{
    std::vector<int> bytes;
    int offset = 0;
    // The loop relies on next_utf8_character moving offset past what it has read, and ends at the
    // first zero character.
    while (const char32_t character = next_utf8_character(utf8, offset)) {
        const std::vector<int> more = bytes_of(key_bytes_for_character(character, modifiers));
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    return bytes;
}

TEST(KeyBytesForText, GivesTheCharactersAsCodePage437)
{
    // Ctrl alone suppresses text, since the key route already gives Ctrl+A as 1, but Ctrl with Alt
    // is how AltGr shows up and has to let the '@' through. Control characters give nothing here
    // because Enter, Backspace and Esc come by the key route.
    const std::vector<TextCase> cases = {
        {"letters as typed", "aZ", KMOD_NONE, {'a', 'Z'}},
        {"space and punctuation", " ?~", KMOD_LSHIFT, {' ', '?', '~'}},
        {"digits from the keypad", "7", KMOD_NUM, {'7'}},
        {"accented letters", "\xC3\xA9\xC3\x9C", KMOD_NONE, {130, 154}},
        {"a box-drawing character", "\xE2\x95\x94", KMOD_NONE, {201}},
        {"a character outside the code page", "\xE2\x82\xAC", KMOD_NONE, {}},
        {"an emoji (four bytes)", "\xF0\x9F\x98\x80", KMOD_NONE, {}},
        {"control characters", "\r\b\x1b\x7f", KMOD_NONE, {}},
        {"text while Ctrl is held", "a", KMOD_LCTRL, {}},
        {"AltGr text", "@", KMOD_LCTRL | KMOD_RALT, {'@'}},
        {"a malformed sequence", "\xC3(", KMOD_NONE, {'('}},
        {"a stray continuation byte", "\x80x", KMOD_NONE, {'x'}},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(text_bytes(c.utf8, c.modifiers), c.bytes) << c.name;
    }
}

TEST(WindowCommandForKey, TakesAltEnterAndCtrlF5ForTheWindow)
{
    EXPECT_EQ(window_command_for_key(SDLK_RETURN, KMOD_LALT), WindowCommand::toggle_fullscreen);
    EXPECT_EQ(window_command_for_key(SDLK_KP_ENTER, KMOD_RALT), WindowCommand::toggle_fullscreen);
    EXPECT_EQ(window_command_for_key(SDLK_F5, KMOD_LCTRL), WindowCommand::save_screenshot);
    EXPECT_EQ(window_command_for_key(SDLK_RETURN, KMOD_NONE), WindowCommand::none);
    EXPECT_EQ(window_command_for_key(SDLK_F5, KMOD_NONE), WindowCommand::none);
    // An extra Alt cancels the screenshot, so finding the Ctrl bit set is not enough to match the
    // command.
    EXPECT_EQ(window_command_for_key(SDLK_F5, KMOD_LCTRL | KMOD_LALT), WindowCommand::none);
}

}  // namespace
}  // namespace verimont::platform
