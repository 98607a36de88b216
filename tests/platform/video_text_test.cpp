// The video services in text modes, on the emulated display memory.
#include <gtest/gtest.h>

#include <set>

#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

// A cell is two bytes, character then attribute, so adding 1 to the result reaches the attribute.
// Row 2, column 78 gives (2 * 80 + 78) * 2 = 476. Tests of 40-column modes must pass 40, or they
// look at the wrong row.
std::size_t cell(int row, int column, int columns = 80)
{
    return static_cast<std::size_t>((row * columns + column) * 2);
}

// A text screen whose every cell is distinct: character 'A' + row, attribute
// the column.
Display patterned_screen()
{
    Display display;
    set_video_mode(display, 3);
    // Only the 4000 visible bytes get the pattern; the memory beyond them keeps the blanks of the
    // mode set. After a scroll, the character tells which row a cell came from and the attribute
    // which column.
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            display.cga[cell(row, column)] = static_cast<std::uint8_t>('A' + row);
            display.cga[cell(row, column) + 1] = static_cast<std::uint8_t>(column);
        }
    }
    return display;
}

// Offsets whose bytes differ between two displays.
std::set<std::size_t> changed_offsets(const Display& before, const Display& after)
{
    std::set<std::size_t> offsets;
    for (std::size_t i = 0; i < before.cga.size(); ++i) {
        if (before.cga[i] != after.cga[i]) {
            offsets.insert(i);
        }
    }
    return offsets;
}

TEST(TextModes, ModeSetBlanksAllMemoryAndResetsCursor)
{
    Display display;
    // Everything the mode set should reset is first given some other value, including a hidden
    // cursor.
    display.cga.fill(0xAB);
    set_cursor_position(display, 7, 9);
    set_cursor_type(display, 32, 13);
    display.palette = 0;

    ASSERT_TRUE(set_video_mode(display, 3));

    // Runs over the whole memory, not just the visible 4000 bytes, in steps of one cell.
    for (std::size_t i = 0; i < display.cga.size(); i += 2) {
        ASSERT_EQ(display.cga[i], 0x20) << i;
        ASSERT_EQ(display.cga[i + 1], 0x07) << i;
    }
    EXPECT_EQ(display.mode, 3);
    EXPECT_EQ(display.cursor_row, 0);
    EXPECT_EQ(display.cursor_column, 0);
    EXPECT_EQ(display.cursor_start_line, 6);
    EXPECT_EQ(display.cursor_end_line, 7);
    EXPECT_EQ(display.palette, 1);
}

TEST(TextModes, UnsupportedModeNumbersChangeNothing)
{
    Display display = patterned_screen();
    const Display before = display;
    // 256 would pass as mode 0 if only its low eight bits were looked at, so the range has to be
    // checked on the full number.
    for (const int mode : {7, 13, 16, -1, 256}) {
        EXPECT_FALSE(set_video_mode(display, mode)) << mode;
    }
    EXPECT_EQ(display.mode, 3);
    EXPECT_TRUE(changed_offsets(before, display).empty());
}

TEST(TextModes, CursorTypeWithBit5Hides)
{
    Display display;
    set_cursor_type(display, 7, 7);
    EXPECT_FALSE(cursor_hidden(display));
    // 32 is bit 5 of the start line.
    set_cursor_type(display, 32, 13);
    EXPECT_TRUE(cursor_hidden(display));
}

TEST(TextModes, WriteCharacterFillsCountCellsFromTheCursorAndKeepsTheCursor)
{
    // Given a patterned screen and the cursor at row 2, column 78
    Display display = patterned_screen();
    const Display before = display;
    set_cursor_position(display, 2, 78);
    // When 'x' is written 4 times in attribute 1Fh
    write_character(display, 'x', 0x1F, 4);
    // Then the cells run on into the next row and nothing else changed
    std::set<std::size_t> expected;
    for (const std::size_t offset : {cell(2, 78), cell(2, 79), cell(3, 0), cell(3, 1)}) {
        EXPECT_EQ(display.cga[offset], 'x');
        EXPECT_EQ(display.cga[offset + 1], 0x1F);
        expected.insert({offset, offset + 1});
    }
    // The sets can be compared exactly because no written byte equals the pattern beneath it: 'x'
    // lies beyond 'A' + 24, and 1Fh is 31, while the columns written are 78, 79, 0 and 1.
    EXPECT_EQ(changed_offsets(before, display), expected);
    EXPECT_EQ(display.cursor_row, 2);
    EXPECT_EQ(display.cursor_column, 78);
}

TEST(TextModes, FortyColumnModesUseFortyCellsARow)
{
    Display display;
    set_video_mode(display, 1);
    set_cursor_position(display, 1, 39);
    write_character(display, 'Q', 0x4E, 2);
    // With 40 cells a row, row 1, column 39 is at offset 158 and the second copy at 160 opens row
    // 2. The cell after that must still be blank, which shows that the count was kept.
    EXPECT_EQ(display.cga[cell(1, 39, 40)], 'Q');
    EXPECT_EQ(display.cga[cell(2, 0, 40)], 'Q');
    EXPECT_EQ(display.cga[cell(2, 0, 40) + 1], 0x4E);
    EXPECT_EQ(display.cga[cell(2, 1, 40)], 0x20);
}

TEST(TextModes, WildPositionsAndCountsStayInsideDisplayMemory)
{
    // Register-sized values: row and column are bytes, the count 16 bits;
    // whatever they are, the writes wrap within the 16 KiB.
    Display display;
    set_video_mode(display, 3);
    // Only the low eight bits are kept: -1 becomes 255, and 300 becomes 300 - 256 = 44.
    set_cursor_position(display, -1, 300);
    EXPECT_EQ(display.cursor_row, 255);
    EXPECT_EQ(display.cursor_column, 44);
    // The 16 KiB hold 8192 cells, so this many copies pass over each cell several times, wherever
    // the cursor starts.
    write_character(display, '#', 0x70, -1);  // 65535 copies
    EXPECT_EQ(display.cga[0], '#');
    // More lines than the window has rows blank it instead of moving anything. The corner at 400,
    // 400 is brought back to the screen, so row 24, column 79 gets the new attribute.
    scroll_window(display, ScrollDirection::up, 300, 0, 0, 400, 400, 0x17);
    EXPECT_EQ(display.cga[0], 0x20);
    EXPECT_EQ(display.cga[cell(24, 79) + 1], 0x17);
}

TEST(TextModes, ScrollUpMovesTheWindowAndBlanksTheFreedRows)
{
    // Given a patterned screen
    Display display = patterned_screen();
    const Display before = display;
    // When rows 5-10, columns 2-9 scroll up by 2 lines with attribute 1Fh
    scroll_window(display, ScrollDirection::up, 2, 5, 2, 10, 9, 0x1F);
    // Then rows 5-8 hold rows 7-10, rows 9-10 are blanks in 1Fh, and every
    // cell outside the window is unchanged
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            const bool inside = row >= 5 && row <= 10 && column >= 2 && column <= 9;
            const std::size_t at = cell(row, column);
            if (!inside) {
                ASSERT_EQ(display.cga[at], before.cga[at]) << row << "," << column;
                ASSERT_EQ(display.cga[at + 1], before.cga[at + 1]) << row << "," << column;
            } else if (row <= 8) {
                // The source row is read from the copy made before the scroll, because in the
                // display itself row 7 already holds what was row 9.
                ASSERT_EQ(display.cga[at], before.cga[cell(row + 2, column)]);
                ASSERT_EQ(display.cga[at + 1], before.cga[cell(row + 2, column) + 1]);
            } else {
                ASSERT_EQ(display.cga[at], 0x20);
                ASSERT_EQ(display.cga[at + 1], 0x1F);
            }
        }
    }
}

TEST(TextModes, ScrollDownMovesTheWindowAndBlanksTheTopRows)
{
    Display display = patterned_screen();
    const Display before = display;
    scroll_window(display, ScrollDirection::down, 1, 20, 70, 24, 79, 0x2A);
    EXPECT_EQ(display.cga[cell(20, 70)], 0x20);
    EXPECT_EQ(display.cga[cell(20, 79) + 1], 0x2A);
    // Rows 20-23 move down to 21-24 and the old row 24 is lost, so row 21 shows the letter of row
    // 20 and row 24 that of row 23.
    EXPECT_EQ(display.cga[cell(21, 75)], 'A' + 20);
    EXPECT_EQ(display.cga[cell(24, 79)], 'A' + 23);
    // The cells just left of and just above the window's top left corner catch a window that is
    // one too large.
    EXPECT_EQ(display.cga[cell(20, 69)], before.cga[cell(20, 69)]);
    EXPECT_EQ(display.cga[cell(19, 70)], before.cga[cell(19, 70)]);
}

TEST(TextModes, ZeroLinesBlanksTheWindowAndAClippedBottomStaysOnTheScreen)
{
    struct Case
    {
        ScrollDirection direction;
        int lines;
    };
    // 30 lines exceed the two rows left in the window, so that case has to end like the zero
    // counts: blanked, with nothing moved.
    for (const Case c : {Case{ScrollDirection::up, 0}, Case{ScrollDirection::down, 0},
                         Case{ScrollDirection::up, 30}}) {
        Display display = patterned_screen();
        const Display before = display;
        // Bottom 40 and right 200 are cut to row 24 and column 79.
        scroll_window(display, c.direction, c.lines, 23, 0, 40, 200, 0x07);
        std::set<std::size_t> expected;
        for (int row = 23; row <= 24; ++row) {
            for (int column = 0; column < 80; ++column) {
                EXPECT_EQ(display.cga[cell(row, column)], 0x20);
                EXPECT_EQ(display.cga[cell(row, column) + 1], 0x07);
                for (const std::size_t offset : {cell(row, column), cell(row, column) + 1}) {
                    // Column 7 already has attribute 07h, so blanking does not change that byte
                    // and changed_offsets leaves it out. Only bytes that really differ are
                    // collected, and the comparison below then shows that nothing outside the
                    // window was touched.
                    if (before.cga[offset] != display.cga[offset]) {
                        expected.insert(offset);
                    }
                }
            }
        }
        EXPECT_EQ(changed_offsets(before, display), expected);
    }
}

}  // namespace
}  // namespace verimont::platform
