#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "graphics/glyph_table.h"
#include "graphics_test_support.h"
#include "platform/pc/cga_font.h"
#include "screen_dots.h"

namespace verimont::testing {
namespace {

// The font's set dots of a character with its cell's top-left dot at (row, column).
std::vector<Dot> font_dots(int code, int row, int column)
{
    const auto bitmap = platform::cga_glyph(static_cast<std::uint8_t>(code));
    std::vector<Dot> dots;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if ((bitmap[r] >> (7 - c) & 1) != 0) {
                dots.push_back(Dot{row + r, column + c});
            }
        }
    }
    return dots;
}

class Grtext : public ::testing::Test
{
  protected:
    void SetUp() override { run(machine, graphics::SCREEN, "6"); }
    Machine machine;
};

TEST_F(Grtext, EveryPrintableCharacterIsTheFontsBitmapDotForDot)
{
    // Each character in a cell of its own, two text rows and columns apart.
    std::vector<Dot> expected;
    for (int code = 33; code <= 126; ++code) {
        const int row = 16 * ((code - 33) / 39);
        const int column = 16 * ((code - 33) % 39);
        char operands[32] = {};
        std::snprintf(operands, sizeof operands, "%d,%d,%d,X,1", code, row, column);
        run(machine, graphics::GRTEXT, operands);
        const std::vector<Dot> dots = font_dots(code, row, column);
        expected.insert(expected.end(), dots.begin(), dots.end());
    }
    std::sort(expected.begin(), expected.end());
    const std::vector<Dot> drawn = set_dots(machine);
    EXPECT_EQ(drawn, expected);
    // Name the characters that differ.
    for (int code = 33; code <= 126 && drawn != expected; ++code) {
        const int row = 16 * ((code - 33) / 39);
        const int column = 16 * ((code - 33) % 39);
        std::vector<Dot> in_cell;
        std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(in_cell), [&](Dot d) {
            return d.row >= row && d.row < row + 8 && d.column >= column && d.column < column + 8;
        });
        EXPECT_EQ(in_cell, font_dots(code, row, column)) << "character " << code;
    }
}

TEST_F(Grtext, RecordsHoldAtMostTwelveSegmentsAndTheUnusedCodesAreEmpty)
{
    for (int code = 0; code < graphics::kGlyphCodes; ++code) {
        const graphics::GlyphRecord& record = graphics::glyph_table[code];
        EXPECT_GE(record[0], 0) << code;
        EXPECT_LE(record[0], graphics::kGlyphSegmentSlots) << code;
        // Slots beyond the count hold zeros.
        EXPECT_TRUE(std::all_of(record.begin() + 1 + 4 * record[0], record.end(),
                                [](std::int16_t word) { return word == 0; }))
            << code;
    }
    for (int code : {12, 13, 26, 27, 30, 31, 32, 127}) {
        EXPECT_EQ(graphics::glyph_table[code][0], 0) << code;
    }
}

TEST_F(Grtext, RaisedGlyphSitsFiveDotsAboveItsTextRow)
{
    // A quoted y at text row 5, column 20, raised: origin (35, 160).
    run(machine, graphics::GRTEXT, "\"y\",5,20,U,1");
    const std::vector<Dot> dots = set_dots(machine);
    EXPECT_EQ(dots, font_dots('y', 35, 160));
    EXPECT_EQ(dots.back().row, 42);
}

TEST_F(Grtext, LoweredGlyphSitsFiveDotsBelowItsTextRow)
{
    // The small 1 lowered at text row 1, column 29: origin (13, 232).
    run(machine, graphics::GRTEXT, "1,1,29,D,3");
    std::vector<Dot> expected{{15, 235}};
    for (int row = 14; row <= 19; ++row) {
        expected.push_back(Dot{row, 236});
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(set_dots(machine), expected);
}

TEST_F(Grtext, ExactPlacementPutsTheOriginOnTheDot)
{
    // The tall left parenthesis: rows 35-53, columns 62-69.
    run(machine, graphics::GRTEXT, "18,44,62,X,3");
    const std::vector<Dot> dots = set_dots(machine);
    EXPECT_EQ(dots.front().row, 35);
    EXPECT_EQ(dots.back().row, 53);
    const auto [left, right] = std::minmax_element(
        dots.begin(), dots.end(), [](Dot a, Dot b) { return a.column < b.column; });
    EXPECT_EQ(left->column, 62);
    EXPECT_EQ(right->column, 69);

    // Lower-case u is not a placement letter: the origin is the dot itself.
    run(machine, graphics::SCREEN, "6");
    run(machine, graphics::GRTEXT, "\"A\",3,4,u,1");
    EXPECT_EQ(set_dots(machine), font_dots('A', 3, 4));
}

TEST_F(Grtext, DrawingAgainInColourZeroErasesTheGlyphAndWhatLayUnderIt)
{
    // Given a line through the cell and a caret drawn over it
    draw(machine, graphics::draw_line, "100,90,100,120,1,0");
    run(machine, graphics::GRTEXT, "\"^\",97,100,X,7");
    // When the caret is drawn again in colour 0
    run(machine, graphics::GRTEXT, "\"^\",97,100,X,0");
    // Then the caret's dots are clear, the line's dot under it included
    // ('^' has row 3 at columns 0, 1, 5 and 6), and the rest of the line stays
    std::vector<Dot> expected;
    for (int column = 90; column <= 120; ++column) {
        if (column != 100 && column != 101 && column != 105 && column != 106) {
            expected.push_back(Dot{100, column});
        }
    }
    EXPECT_EQ(set_dots(machine), expected);
}

TEST_F(Grtext, SpaceAndCodesOutsideTheTableDrawNothing)
{
    for (const char* operands : {"\" \",5,5,U,1", "32,5,5,D,1", "32,50,50,X,1", "128,50,50,X,1",
                                 "-3,50,50,X,1", "\"\xE9\",50,50,X,1", "200,5,5,U,1"}) {
        run(machine, graphics::GRTEXT, operands);
        EXPECT_TRUE(set_dots(machine).empty()) << operands;
    }
}

}  // namespace
}  // namespace verimont::testing
