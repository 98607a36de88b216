// The generated glyph and code point tables, and the BIOS's glyphs of the
// graphics modes.
#include "platform/pc/cga_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace verimont::platform {
namespace {

// The glyph is copied into a vector so that EXPECT_EQ can compare it with another vector and print
// the bytes of both on a failure.
std::vector<std::uint8_t> rows(std::uint8_t code)
{
    const auto glyph = cga_glyph(code);
    return {glyph.begin(), glyph.end()};
}

TEST(CgaFont, GlyphsHaveTheirKnownRows)
{
    struct Case
    {
        std::uint8_t code;
        // One byte for each row of pixels, from the top; a set bit is a lit pixel, so the 0x30
        // that opens 'A' is 00110000, its narrow tip.
        std::array<std::uint8_t, 8> rows;
    };
    const Case cases[] = {
        {'A', {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}},
        {0x01, {0x7E, 0x81, 0xA5, 0x81, 0xBD, 0x99, 0x81, 0x7E}},  // the face symbol
        {0x7F, {0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0x00}},  // the house symbol
        {0xDB, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // full block
        {0x00, {0, 0, 0, 0, 0, 0, 0, 0}},
        {' ', {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows(c.code), std::vector<std::uint8_t>(c.rows.begin(), c.rows.end()))
            << "character " << static_cast<int>(c.code);
    }
}

TEST(CgaFont, GraphicsModesUseTheBiosTableWhichDiffersInSixGlyphs)
{
    struct Case
    {
        std::uint8_t code;
        std::array<std::uint8_t, 8> rows;
    };
    // These rows are the expected glyphs and also the list of exceptions for the loop over all 256
    // codes below, so a code missing here is required to look the same in both tables.
    const Case bios[] = {
        {0x05, {0x38, 0x7C, 0x38, 0xFE, 0xFE, 0x7C, 0x38, 0x7C}},
        {0x06, {0x10, 0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x7C}},
        {0x0F, {0x99, 0x5A, 0x3C, 0xE7, 0xE7, 0x3C, 0x5A, 0x99}},
        {'2', {0x78, 0xCC, 0x0C, 0x38, 0x60, 0xCC, 0xFC, 0x00}},
        {';', {0x00, 0x30, 0x30, 0x00, 0x00, 0x30, 0x30, 0x60}},
        {'S', {0x78, 0xCC, 0xE0, 0x70, 0x1C, 0xCC, 0x78, 0x00}},
    };
    for (const Case& c : bios) {
        const auto glyph = graphics_glyph(c.code);
        EXPECT_EQ(std::vector<std::uint8_t>(glyph.begin(), glyph.end()),
                  std::vector<std::uint8_t>(c.rows.begin(), c.rows.end()))
            << "character " << static_cast<int>(c.code);
        // Without this check an entry on which both tables agree would pass, and the claim of six
        // differences would no longer be tested.
        EXPECT_NE(rows(c.code), std::vector<std::uint8_t>(c.rows.begin(), c.rows.end()))
            << "the adapter's character " << static_cast<int>(c.code);
    }
    // Every other character, 128-255 included, is the adapter's glyph.
    for (int code = 0; code < 256; ++code) {
        // The loop counts in int because a std::uint8_t would wrap from 255 to 0 and never reach
        // 256.
        const auto byte = static_cast<std::uint8_t>(code);
        if (std::none_of(std::begin(bios), std::end(bios),
                         [byte](const Case& c) { return c.code == byte; })) {
            const auto glyph = graphics_glyph(byte);
            EXPECT_EQ(std::vector<std::uint8_t>(glyph.begin(), glyph.end()), rows(byte))
                << "character " << code;
        }
    }
}

TEST(CgaFont, GraphicsCharacterFindsTheCharacterOfAGlyphPrintableFirst)
{
    // Each code goes to its glyph, back to a character, and to a glyph again. The glyphs are
    // compared rather than the codes, since codes can share a shape: 0x00 and the space are both
    // blank, and the search answers the space for either.
    for (int code = 0; code < 256; ++code) {
        const auto glyph = graphics_glyph(static_cast<std::uint8_t>(code));
        const auto found = graphics_character(glyph);
        ASSERT_TRUE(found) << "character " << code;
        const auto found_glyph = graphics_glyph(*found);
        EXPECT_TRUE(std::equal(glyph.begin(), glyph.end(), found_glyph.begin()))
            << "character " << code << " found as " << static_cast<int>(*found);
        // From 0x20 to 0x7E the search must give back the very code, so a lookalike outside that
        // range may not win.
        if (code >= 0x20 && code < 0x7F) {
            EXPECT_EQ(*found, code) << "a printable character is itself";
        }
    }
    const std::array<std::uint8_t, 8> blank{};
    EXPECT_EQ(graphics_character(blank), ' ');
    // Only two opposite corner pixels are lit, a shape in neither half of the table, so the result
    // must be empty rather than a nearest match.
    const std::array<std::uint8_t, 8> no_glyph = {0x80, 0, 0, 0, 0, 0, 0, 0x01};
    EXPECT_FALSE(graphics_character(no_glyph));
}

TEST(CgaFont, CodePointsFollowCodePage437WithThePcSymbols)
{
    EXPECT_EQ(cp437_code_point('A'), U'A');
    EXPECT_EQ(cp437_code_point(0x01), U'\u263A');
    EXPECT_EQ(cp437_code_point(0x7F), U'\u2302');
    EXPECT_EQ(cp437_code_point(0xC9), U'\u2554');
    // In code page 437 this place serves as the German sharp s and as the Greek beta; the table
    // settles on the sharp s.
    EXPECT_EQ(cp437_code_point(0xE1), U'\u00DF');
}

}  // namespace
}  // namespace verimont::platform
