/*
 * Translates a key as the browser names it into the bytes a PC keyboard would give. Names of
 * special keys are looked up in a table first, and what remains must be a single character. A
 * stricter entry point for the running program drops some combinations before that translation;
 * the empty result makes WebHost::type return false, so the page leaves the key to the browser.
 */
#include "platform/web/web_keys.h"

#include <string_view>

namespace verimont::platform {
namespace {

struct NamedKey
{
    std::string_view name;
    PcKey key = PcKey::escape;
};

// The keypad's keys without Num Lock come under these names too.
constexpr NamedKey kNamedKeys[] = {
    {"F1", PcKey::f1},
    {"F2", PcKey::f2},
    {"F3", PcKey::f3},
    {"F4", PcKey::f4},
    {"F5", PcKey::f5},
    {"F6", PcKey::f6},
    {"F7", PcKey::f7},
    {"F8", PcKey::f8},
    {"F9", PcKey::f9},
    {"F10", PcKey::f10},
    {"F11", PcKey::f11},
    {"F12", PcKey::f12},
    {"Home", PcKey::home},
    {"ArrowUp", PcKey::up},
    {"PageUp", PcKey::page_up},
    {"ArrowLeft", PcKey::left},
    {"ArrowRight", PcKey::right},
    {"End", PcKey::end},
    {"ArrowDown", PcKey::down},
    {"PageDown", PcKey::page_down},
    {"Insert", PcKey::insert},
    {"Delete", PcKey::del},
    {"Enter", PcKey::enter},
    {"Backspace", PcKey::backspace},
    {"Tab", PcKey::tab},
    {"Escape", PcKey::escape},
};

}  // namespace

KeyBytes key_bytes_for_key_name(const char* name, KeyModifiers modifiers)
{
    const std::string_view text(name);
    for (const NamedKey& entry : kNamedKeys) {
        if (entry.name == text) {
            return key_bytes_for_pc_key(entry.key, modifiers);
        }
    }
    int offset = 0;
    const char32_t character = next_utf8_character(name, offset);
    // "Shift" decodes to S with "hift" left over, so it gives no bytes; an empty name stops at the
    // first test.
    if (character == 0 || name[offset] != '\0') {
        return KeyBytes{};  // not one character: a modifier or another named key
    }
    // Ctrl with Alt skips this branch and is treated as a character. Ctrl with a digit, sign or
    // accented letter gives nothing.
    if (modifiers.ctrl && !modifiers.alt) {
        // Ctrl+letter, whatever Shift or Caps Lock do to the letter.
        const char32_t lower = character >= 'A' && character <= 'Z' ? character + 32 : character;
        return lower >= 'a' && lower <= 'z'
                   ? key_bytes_for_control_letter(static_cast<char>(lower), modifiers)
                   : KeyBytes{};
    }
    return key_bytes_for_character(character, modifiers);
}

KeyBytes key_bytes_for_program(const char* name, KeyModifiers modifiers)
{
    const std::string_view text(name);
    const bool one_of_ctrl_alt = modifiers.ctrl != modifiers.alt;
    if (one_of_ctrl_alt || text == "Tab" || text == "F11" || text == "F12") {
        return KeyBytes{};
    }
    // Ctrl implies Alt here, as either alone has already returned. The size test lets the plain
    // letter F through.
    if (modifiers.ctrl && text.size() > 1 && text.front() == 'F') {
        return KeyBytes{};  // Ctrl+Alt+F1 ... switches consoles
    }
    return key_bytes_for_key_name(name, modifiers);
}

}  // namespace verimont::platform
