// Screen dumps: exact text and attribute files, and the picture beside them.
#include "platform/shell/screen_dump.h"

#include <gtest/gtest.h>

#include "pc_fixture.h"
#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

// Builds the 25 lines of a dump, each ended by a line feed: the first as given, the other 24
// alike.
std::string lines_of(const std::string& first_line, const std::string& other_line)
{
    std::string text = first_line + "\n";
    for (int row = 1; row < 25; ++row) {
        text += other_line + "\n";
    }
    return text;
}

std::string blanks(int count)
{
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string repeated(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

TEST(ScreenDump, TextModeFilesHoldEveryCell)
{
    // Given a text screen with a letter, a box corner and a byte 0 in row 0
    TemporaryFolder folder;
    Display display;
    set_video_mode(display, 3);
    // No cursor move is needed here: setting the mode leaves the cursor at row 0, column 0.
    write_character(display, 'A', 0x1F, 1);
    set_cursor_position(display, 0, 1);
    write_character(display, 0xC9, 0x4E, 1);
    set_cursor_position(display, 0, 2);
    // Byte 0 shows as a blank in the text file, yet its cell keeps attribute 00 in the other,
    // which tells it from an untouched cell with 07.
    write_character(display, 0x00, 0x00, 1);
    set_cursor_position(display, 0, 3);
    write_character(display, 0xE1, 0x07, 1);

    std::string reason;
    ASSERT_TRUE(write_screen_dump(display, folder.path() / "final", reason));

    EXPECT_EQ(file_contents(folder.path() / "final.txt"),
              lines_of("A\u2554 \u00DF" + blanks(76), blanks(80)));
    // Two hex digits a cell: three cells written out and 77 of 07 make 80, or 160 characters. The
    // fourth cell was written with 07 and so counts among the 77.
    EXPECT_EQ(file_contents(folder.path() / "final.attr"),
              lines_of("1F4E00" + repeated("07", 77), repeated("07", 80)));
    const std::string png = file_contents(folder.path() / "final.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\0\xC8", 8));  // 640 x 200
}

TEST(ScreenDump, GraphicsModesShowTheCharactersWrittenSinceTheLastClear)
{
    Display display;
    set_video_mode(display, 4);
    set_cursor_position(display, 0, 38);
    // Mode 4 has 40 columns, so the two Qs fill the last two, 38 and 39. The dump still has 80
    // columns, hence 40 more blanks after them.
    write_character(display, 'Q', 0x83, 2);
    set_cursor_position(display, 3, 0);
    write_character(display, 'x', 2, 5);
    // Scrolling by 0 lines clears the window, here columns 1 to 3 of row 3, which leaves the first
    // and last of the five x's.
    scroll_window(display, ScrollDirection::up, 0, 3, 1, 3, 3, 0);
    write_dot(display, 100, 100, 3);  // dots do not show in the text

    EXPECT_EQ(screen_text(display).substr(0, 81), blanks(38) + "QQ" + blanks(40) + "\n");
    EXPECT_EQ(screen_text(display).substr(3 * 81, 81), "x   x" + blanks(75) + "\n");
    EXPECT_EQ(screen_attributes(display).substr(0, 161),
              repeated("00", 38) + "8383" + repeated("00", 40) + "\n");
    EXPECT_EQ(screen_attributes(display).substr(3 * 161, 12),
              "0200000002"
              "00");
    // Setting the same mode again still clears the characters kept.
    set_video_mode(display, 4);
    EXPECT_EQ(screen_text(display), lines_of(blanks(80), blanks(80)));
}

TEST(ScreenDump, FortyColumnTextFillsTheRestOfEachLineWithBlanks)
{
    Display display;
    set_video_mode(display, 1);
    set_cursor_position(display, 0, 39);
    write_character(display, 'E', 0x70, 1);
    EXPECT_EQ(screen_text(display).substr(0, 81), blanks(39) + "E" + blanks(40) + "\n");
    // Characters 76 to 83 are the cells of columns 38 to 41: an untouched 07, the E's 70, then 00
    // twice, since columns from 40 on do not exist in this mode.
    EXPECT_EQ(screen_attributes(display).substr(76, 8), "07700000");
}

TEST(ScreenDump, ThePictureHasTheModesNativeSize)
{
    TemporaryFolder folder;
    PcFixture f;
    f.pc.set_video_mode(4);
    std::string reason;
    ASSERT_TRUE(write_screen_dump(f.pc.display(), folder.path() / "m4", reason));
    EXPECT_EQ(file_contents(folder.path() / "m4.png").substr(16, 8),
              std::string("\0\0\x01\x40\0\0\0\xC8", 8));
    // The folder "missing" is not made for the caller: the dump fails, and the reason names the
    // text file.
    EXPECT_FALSE(write_screen_dump(f.pc.display(), folder.path() / "missing" / "x", reason));
    EXPECT_NE(reason.find("missing/x.txt: No such file"), std::string::npos) << reason;
}

}  // namespace
}  // namespace verimont::platform
