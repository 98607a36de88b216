// The renderer's cursor and blink phase, as the window shows them: the text
// cursor over its scan lines, blinking characters in either phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc/display.h"
#include "platform/pc/render.h"
#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

// The eight lines of a text cell, each dot as its CGA colour number in hex.
std::vector<std::string> cell_lines(const Picture& picture, int row, int column)
{
    std::vector<std::string> lines;
    for (int line = 0; line < kGlyphLines; ++line) {
        std::string dots;
        for (int dot = 0; dot < 8; ++dot) {
            const Rgb colour = picture.at(column * 8 + dot, row * kGlyphLines + line);
            int number = 0;
            while (number < 15 && !(kCgaColours[static_cast<std::size_t>(number)] == colour)) {
                ++number;
            }
            dots += "0123456789ABCDEF"[number];
        }
        lines.push_back(dots);
    }
    return lines;
}

void write_at(Display& display, int row, int column, char character, std::uint8_t attribute)
{
    set_cursor_position(display, row, column);
    write_character(display, static_cast<std::uint8_t>(character), attribute, 1);
}

Picture rendered(const Display& display, RenderOptions options)
{
    Picture picture;
    render(display, picture, options);
    return picture;
}

constexpr RenderOptions kWithCursor{.blink_visible = true, .show_cursor = true};
constexpr RenderOptions kWithoutCursor{.blink_visible = true, .show_cursor = false};

TEST(RenderCursor, CoversItsScanLinesInTheForegroundOfItsCell)
{
    struct Case
    {
        int start_line = 0;
        int end_line = 0;
        std::vector<int> lit_lines;
    };
    const std::vector<Case> cases = {
        {6, 7, {6, 7}},    {7, 7, {7}},  {0, 7, {0, 1, 2, 3, 4, 5, 6, 7}},
        {2, 4, {2, 3, 4}}, {7, 13, {7}}, {32, 13, {}},
        {0x26, 7, {}},  // any start line with bit 5 set hides it
    };
    for (const Case& c : cases) {
        // Given 'A' and 'B' in yellow on blue, the cursor on the 'A'
        Display display;
        set_video_mode(display, 3);
        write_at(display, 3, 6, 'B', 0x1E);
        write_at(display, 3, 5, 'A', 0x1E);
        set_cursor_type(display, c.start_line, c.end_line);
        // When rendered with and without the cursor
        const Picture with_cursor = rendered(display, kWithCursor);
        const Picture without_cursor = rendered(display, kWithoutCursor);
        // Then the lit lines are solid yellow, the others the plain glyph,
        // and the next cell is untouched
        std::vector<std::string> expected = cell_lines(without_cursor, 3, 5);
        for (const int line : c.lit_lines) {
            expected[static_cast<std::size_t>(line)] = "EEEEEEEE";
        }
        EXPECT_EQ(cell_lines(with_cursor, 3, 5), expected)
            << "cursor lines " << c.start_line << "-" << c.end_line;
        EXPECT_EQ(cell_lines(with_cursor, 3, 6), cell_lines(without_cursor, 3, 6));
    }
}

TEST(RenderCursor, IsLeftOutOfTheDumpsAndOfGraphicsModes)
{
    // The default options are the dumps': no cursor
    Display text;
    set_video_mode(text, 3);
    write_at(text, 0, 0, 'A', 0x1E);
    set_cursor_type(text, 0, 7);
    EXPECT_EQ(cell_lines(rendered(text, RenderOptions{}), 0, 0),
              cell_lines(rendered(text, kWithoutCursor), 0, 0));
    // Graphics modes show no cursor at all
    for (const int mode : {4, 6}) {
        Display graphics;
        set_video_mode(graphics, mode);
        write_dot(graphics, 1, 1, 1);
        set_cursor_type(graphics, 0, 7);
        EXPECT_EQ(rendered(graphics, kWithCursor).pixels, rendered(graphics, kWithoutCursor).pixels)
            << "mode " << mode;
    }
}

TEST(RenderBlink, KeepsTheCursorOnABlinkingCharacterInItsHiddenPhase)
{
    Display display;
    set_video_mode(display, 3);
    write_at(display, 10, 10, 'X', 0x9E);
    set_cursor_type(display, 7, 7);
    const std::vector<std::string> lines =
        cell_lines(rendered(display, {.blink_visible = false, .show_cursor = true}), 10, 10);
    std::vector<std::string> expected(8, "11111111");
    expected[7] = "EEEEEEEE";
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace verimont::platform
