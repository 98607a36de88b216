#include "platform/term/term_screen.h"

#include <gtest/gtest.h>

#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

TermScreen composed(const Display& display, bool large)
{
    Picture picture;
    render(display, picture);
    TermScreen screen;
    compose_term_screen(display, picture, large, screen);
    return screen;
}

TEST(ComposeTermScreen, GivesA40ColumnCharacterTwoCellsInItsColours)
{
    Display display;
    set_video_mode(display, 1);
    set_cursor_position(display, 2, 39);
    write_character(display, 0xC9, 0x9E, 1);  // a corner, blinking yellow on blue
    const TermScreen screen = composed(display, true);
    ASSERT_EQ(screen.columns, kTermColumns);  // text stays 80x25 on a large terminal
    EXPECT_EQ(screen.at(78, 2), (TermCell{U'\u2554', 14, 1, true}));
    EXPECT_EQ(screen.at(79, 2), (TermCell{U' ', 14, 1, true}));
    EXPECT_EQ(screen.at(0, 0), (TermCell{U' ', 7, 0, false}));
}

TEST(ComposeTermScreen, ShowsGraphicsInBrailleAndCellsThatAreGlyphsAsCharacters)
{
    Display display;
    set_video_mode(display, 4);
    set_colour_palette(display, 1, 0);  // colours 1-3: 55FF55 FF5555 FFFF55
    for (int column = 0; column < 320; ++column) {
        write_dot(display, 9, column, 2);  // a red line at dot row 9
    }
    set_cursor_position(display, 5, 3);
    write_character(display, 'A', 3, 1);
    // A written blank that a figure's dot crosses shows the dot.
    set_cursor_position(display, 5, 4);
    write_character(display, ' ', 3, 1);
    write_dot(display, 5 * 8 + 4, 4 * 8 + 1, 1);

    const TermScreen normal = composed(display, false);
    // Dot row 9: cell row 1 (8 rows a cell), dot row 0 of the cell (2 rows
    // a dot): dots 1 and 4.
    EXPECT_EQ(normal.at(0, 1), (TermCell{U'\u2809', 12, 0}));
    EXPECT_EQ(normal.at(79, 1), (TermCell{U'\u2809', 12, 0}));
    // Mode 4's 40 character columns: two cells a character. Blanks take
    // the colour most cells have (the line's), so that no colour changes
    // between them.
    EXPECT_EQ(normal.at(6, 5), (TermCell{U'A', 14, 0}));
    EXPECT_EQ(normal.at(7, 5), (TermCell{U' ', 12, 0}));
    EXPECT_EQ(normal.at(0, 0), (TermCell{U' ', 12, 0}));
    EXPECT_EQ(normal.at(8, 5), (TermCell{U'\u2804', 10, 0}));

    const TermScreen large = composed(display, true);
    ASSERT_EQ(large.columns, kLargeTermColumns);
    // One pixel a dot: dot row 9 is cell row 2, dot row 1: dots 2 and 5.
    EXPECT_EQ(large.at(159, 2), (TermCell{U'\u2812', 12, 0}));
    EXPECT_EQ(large.at(12, 10), (TermCell{U'A', 14, 0}));
    EXPECT_EQ(large.at(15, 11), (TermCell{U' ', 12, 0}));
}

}  // namespace
}  // namespace verimont::platform
