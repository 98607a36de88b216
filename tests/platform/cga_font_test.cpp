// The generated glyph and code point tables.
#include "platform/cga_font.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace verimont::platform {
namespace {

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

TEST(CgaFont, CodePointsFollowCodePage437WithThePcSymbols)
{
    EXPECT_EQ(cp437_code_point('A'), U'A');
    EXPECT_EQ(cp437_code_point(0x01), U'\u263A');
    EXPECT_EQ(cp437_code_point(0x7F), U'\u2302');
    EXPECT_EQ(cp437_code_point(0xC9), U'\u2554');
    EXPECT_EQ(cp437_code_point(0xE1), U'\u00DF');
}

}  // namespace
}  // namespace verimont::platform
