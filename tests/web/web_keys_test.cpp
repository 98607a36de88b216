/*
 * Checks the two functions that turn a browser's key name and modifiers into the bytes a PC
 * program reads. key_bytes_for_key_name is tested for the full mapping, and key_bytes_for_program
 * for the narrower choice that gives no bytes for keys the browser keeps. Both tests walk a table
 * of KeyCase rows and compare through bytes_of, where an empty list means that the key sends
 * nothing.
 */
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verimont::platform {
namespace {

// Takes only the first count bytes, so that unused places in the array do not enter the
// comparison.
std::vector<int> bytes_of(const KeyBytes& key)
{
    return std::vector<int>(key.bytes.begin(), key.bytes.begin() + key.count);
}

struct KeyCase
{
    const char* name = "";
    KeyModifiers modifiers;
    std::vector<int> bytes;
};

constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .ctrl = true};
// AltGr arrives as Ctrl and Alt together and must not count as Ctrl: "q" with it gives 113, the
// plain letter, and not the control code 17.
constexpr KeyModifiers kAltGr{.ctrl = true, .alt = true};

TEST(KeyBytesForKeyName, GivesThePcKeyBytes)
{
    // Keys without a character give two bytes, a 0 and then a code that can change with the
    // modifier: F1 is 0, 59 and with Shift 0, 84. Ctrl with a letter gives its place in the
    // alphabet, whatever its case: "a" is 1 and "Z" is 26.
    const std::vector<KeyCase> cases = {
        {"Enter", {}, {13}},
        {"Enter", kCtrl, {10}},
        {"Backspace", {}, {8}},
        {"Tab", {}, {9}},
        {"Tab", kShift, {0, 15}},
        {"Escape", {}, {27}},
        {"F1", {}, {0, 59}},
        {"F1", kShift, {0, 84}},
        {"F4", kAlt, {0, 107}},
        {"F10", {}, {0, 68}},
        {"F10", kCtrl, {0, 103}},
        {"F12", {}, {0, 134}},
        {"ArrowUp", {}, {0, 72}},
        {"ArrowDown", {}, {0, 80}},
        {"ArrowLeft", {}, {0, 75}},
        {"ArrowRight", kCtrl, {0, 116}},
        {"PageUp", {}, {0, 73}},
        {"PageDown", {}, {0, 81}},
        {"Home", {}, {0, 71}},
        {"End", {}, {0, 79}},
        {"Insert", {}, {0, 82}},
        {"Delete", {}, {0, 83}},
        {"a", {}, {97}},
        {"A", kShift, {65}},
        {" ", {}, {32}},
        {"a", kCtrl, {1}},
        {"Z", kCtrlShift, {26}},
        {"q", kAltGr, {113}},
        {"\xC3\xA9", {}, {130}},   // e acute, CP437 130
        {"\xE2\x82\xAC", {}, {}},  // the euro sign has no CP437 form
        {"1", kCtrl, {}},          // Ctrl with a non-letter
        {"Shift", kShift, {}},     // a modifier alone
        {"Unidentified", {}, {}},
        {"Dead", {}, {}},
        {"", {}, {}},
    };
    for (const KeyCase& key : cases) {
        EXPECT_EQ(bytes_of(key_bytes_for_key_name(key.name, key.modifiers)), key.bytes)
            << '"' << key.name << '"';
    }
}

// What the program reads and what stays the browser's, so that focus can
// leave the page and the browser's own shortcuts work.
TEST(KeyBytesForProgram, LeavesTheBrowserItsKeys)
{
    // Tab, F12 and Alt with F4 have bytes in the table above but none here. AltGr passes for "q",
    // which types a character, but not for F1.
    const std::vector<KeyCase> cases = {
        {"F4", {}, {0, 62}},       {"F10", {}, {0, 68}},
        {"F1", kShift, {0, 84}},   {"Enter", {}, {13}},
        {"Backspace", {}, {8}},    {"Escape", {}, {27}},
        {" ", {}, {32}},           {"ArrowLeft", {}, {0, 75}},
        {"PageDown", {}, {0, 81}}, {"c", {}, {99}},
        {"T", kShift, {84}},       {"7", {}, {55}},
        {"q", kAltGr, {113}},      {"Tab", {}, {}},
        {"Tab", kShift, {}},       {"F11", {}, {}},
        {"F12", {}, {}},           {"l", kCtrl, {}},
        {"f", kCtrl, {}},          {"P", kCtrlShift, {}},
        {"v", kCtrl, {}},          {"F4", kAlt, {}},
        {"F5", kCtrl, {}},         {"d", kAlt, {}},
        {"ArrowLeft", kAlt, {}},   {"F1", kAltGr, {}},
    };
    for (const KeyCase& key : cases) {
        EXPECT_EQ(bytes_of(key_bytes_for_program(key.name, key.modifiers)), key.bytes)
            << '"' << key.name << '"';
    }
}

}  // namespace
}  // namespace verimont::platform
