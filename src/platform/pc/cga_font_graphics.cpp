#include <algorithm>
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

// The 8 rows of a glyph as one number, row 0 in the lowest byte.
std::uint64_t glyph_key(std::span<const std::uint8_t, 8> rows)
{
    std::uint64_t key = 0;
    for (std::size_t line = 0; line < rows.size(); ++line) {
        key |= std::uint64_t{rows[line]} << (8 * line);
    }
    return key;
}

struct GlyphEntry
{
    std::uint64_t key = 0;
    std::uint8_t code = 0;
};

// Every graphics-mode glyph with its character, sorted by glyph; among equal
// glyphs the preferred character first.
std::array<GlyphEntry, 256> sorted_glyphs()
{
    std::array<GlyphEntry, 256> entries{};
    for (int order = 0; order < 256; ++order) {
        const auto code = static_cast<std::uint8_t>((order + 0x20) % 256);
        entries[static_cast<std::size_t>(order)] = {glyph_key(graphics_glyph(code)), code};
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const GlyphEntry& a, const GlyphEntry& b) { return a.key < b.key; });
    return entries;
}

}  // namespace

std::optional<std::uint8_t> graphics_character(std::span<const std::uint8_t, 8> rows)
{
    static const std::array<GlyphEntry, 256> kGlyphs = sorted_glyphs();
    const std::uint64_t key = glyph_key(rows);
    const auto found =
        std::lower_bound(kGlyphs.begin(), kGlyphs.end(), key,
                         [](const GlyphEntry& entry, std::uint64_t k) { return entry.key < k; });
    if (found == kGlyphs.end() || found->key != key) {
        return std::nullopt;
    }
    return found->code;
}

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
