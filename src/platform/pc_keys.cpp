#include "platform/pc_keys.h"

#include <array>

namespace verimont::platform {
namespace {

// The extended codes of a key: plain, with Shift, with Ctrl, with Alt (0
// where the PC keyboard gives that combination no code), in PcKey order.
struct ExtendedCodes
{
    std::uint8_t plain = 0;
    std::uint8_t shifted = 0;
    std::uint8_t with_ctrl = 0;
    std::uint8_t with_alt = 0;
};

constexpr std::array<ExtendedCodes, 22> kExtendedCodes = {{
    {59, 84, 94, 104},     // F1
    {60, 85, 95, 105},     // F2
    {61, 86, 96, 106},     // F3
    {62, 87, 97, 107},     // F4
    {63, 88, 98, 108},     // F5
    {64, 89, 99, 109},     // F6
    {65, 90, 100, 110},    // F7
    {66, 91, 101, 111},    // F8
    {67, 92, 102, 112},    // F9
    {68, 93, 103, 113},    // F10
    {133, 135, 137, 139},  // F11
    {134, 136, 138, 140},  // F12
    {71, 71, 119, 0},      // Home
    {72, 72, 0, 0},        // Up
    {73, 73, 132, 0},      // PgUp
    {75, 75, 115, 0},      // Left
    {77, 77, 116, 0},      // Right
    {79, 79, 117, 0},      // End
    {80, 80, 0, 0},        // Down
    {81, 81, 118, 0},      // PgDn
    {82, 82, 0, 0},        // Ins
    {83, 83, 0, 0},        // Del
}};

static_assert(kExtendedCodes.size() == static_cast<std::size_t>(PcKey::del) + 1);

}  // namespace

KeyBytes pc_key_bytes(PcKey key, KeyModifiers modifiers)
{
    const ExtendedCodes& codes = kExtendedCodes[static_cast<std::size_t>(key)];
    std::uint8_t code = codes.plain;
    if (modifiers.alt) {
        code = codes.with_alt;
    } else if (modifiers.ctrl) {
        code = codes.with_ctrl;
    } else if (modifiers.shift) {
        code = codes.shifted;
    }
    return code == 0 ? KeyBytes{} : extended_key(code);
}

}  // namespace verimont::platform
