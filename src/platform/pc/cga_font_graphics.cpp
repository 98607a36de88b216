#include <array>
#include <cstdint>

#include "platform/pc/cga_font.h"

namespace verimont::platform {
namespace {

// A glyph of the system BIOS's 8x8 table that its graphics-mode character
// writes use and that the display adapter's character ROM draws otherwise.
struct BiosGlyph
{
    std::uint8_t code = 0;
    std::array<std::uint8_t, 8> rows{};
};

constexpr std::array<BiosGlyph, 6> kBiosGlyphs = {{
    {0x05, {0x38, 0x7C, 0x38, 0xFE, 0xFE, 0x7C, 0x38, 0x7C}},  // club
    {0x06, {0x10, 0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x7C}},  // spade
    {0x0F, {0x99, 0x5A, 0x3C, 0xE7, 0xE7, 0x3C, 0x5A, 0x99}},  // sun
    {'2', {0x78, 0xCC, 0x0C, 0x38, 0x60, 0xCC, 0xFC, 0x00}},
    {';', {0x00, 0x30, 0x30, 0x00, 0x00, 0x30, 0x30, 0x60}},
    {'S', {0x78, 0xCC, 0xE0, 0x70, 0x1C, 0xCC, 0x78, 0x00}},
}};

}  // namespace

std::span<const std::uint8_t, 8> graphics_glyph(std::uint8_t code)
{
    for (const BiosGlyph& glyph : kBiosGlyphs) {
        if (glyph.code == code) {
            return glyph.rows;
        }
    }
    return cga_glyph(code);
}

}  // namespace verimont::platform
