// The emulated PC's services beyond the video BIOS: teletype output, keys
// and what a trace sees of them, speaker and busy waits, print screen.
#include <gtest/gtest.h>

#include <chrono>

#include "pc_fixture.h"
#include "platform/shell/screen_dump.h"

namespace verimont::platform {
namespace {

// Each cell of a text row takes two bytes in the display's memory, the character first and its
// attribute after it, so the index is doubled and this reads the even bytes alone. Row 2, column
// 78 lies at (2 * 80 + 78) * 2 = 476, its attribute at 477. The width is fixed at 80 columns.
std::string row_text(const Display& display, int row)
{
    std::string text;
    for (int column = 0; column < 80; ++column) {
        text += static_cast<char>(display.cga[static_cast<std::size_t>((row * 80 + column) * 2)]);
    }
    return text;
}

// The text must have at most 80 characters: the subtraction is unsigned, so a longer one would ask
// for a huge number of blanks and throw.
std::string padded(std::string text)
{
    return text.append(80 - text.size(), ' ');
}

TEST(StandardOutputOnScreen, IsTeletypeOutputAtTheCursor)
{
    PcFixture f(StandardOutput::screen);
    f.pc.set_cursor_position(2, 0);
    // Colours the whole of row 2 before any text goes there, so that the attribute check below can
    // tell a kept 0x1E from one that teletype output set.
    f.pc.write_character(' ', 0x1E, 80);
    f.pc.set_cursor_position(0, 0);
    // The backspace only steps back onto the D, which the E then overwrites, giving "CE". The bell
    // leaves nothing in a cell.
    f.write_text("AB\r\nCD\bE\a\r\n");
    f.pc.set_cursor_position(2, 78);
    // Only two columns are left in row 2: x and y fill them, z wraps to row 3, column 0, and the
    // cursor ends at column 1.
    f.write_text("xyz");

    EXPECT_EQ(row_text(f.pc.display(), 0), padded("AB"));
    EXPECT_EQ(row_text(f.pc.display(), 1), padded("CE"));
    EXPECT_EQ(row_text(f.pc.display(), 2), padded("").replace(78, 2, "xy"));
    EXPECT_EQ(row_text(f.pc.display(), 3), padded("z"));
    // Teletype output keeps the attribute of the cells it writes.
    EXPECT_EQ(f.pc.display().cga[(2 * 80 + 78) * 2 + 1], 0x1E);
    EXPECT_EQ(f.pc.display().cursor_row, 3);
    EXPECT_EQ(f.pc.display().cursor_column, 1);
    EXPECT_EQ(f.host.output(), "");
}

// The text starts with a line feed and no carriage return, from column 30. If the column were
// kept, the message would begin at column 30 of row 6.
TEST(StandardOutputOnScreen, ALineFeedStartsTheNextLineAtItsFirstColumn)
{
    // As the console shows a program's text, a line break is CR LF: a
    // message that begins or ends with one starts at the left edge.
    PcFixture f(StandardOutput::screen);
    f.pc.set_cursor_position(5, 30);
    f.write_text("\nUnable to open B:X.PIC\nok");
    EXPECT_EQ(row_text(f.pc.display(), 5), padded(""));
    EXPECT_EQ(row_text(f.pc.display(), 6), padded("Unable to open B:X.PIC"));
    EXPECT_EQ(row_text(f.pc.display(), 7), padded("ok"));
    EXPECT_EQ(f.pc.display().cursor_row, 7);
    EXPECT_EQ(f.pc.display().cursor_column, 2);
}

TEST(StandardOutputOnScreen, ScrollsUpAtTheBottomInTheCursorCellsAttribute)
{
    PcFixture f(StandardOutput::screen);
    f.write_text("top");
    f.pc.set_cursor_position(24, 0);
    // Fills the bottom row with 0x4F, so that the row scrolled in can be seen to take its
    // attribute from the cursor's cell. Column 10, checked below, lies beyond "last" and so was
    // not written by the text.
    f.pc.write_character(' ', 0x4F, 80);
    f.write_text("last\n");

    EXPECT_EQ(row_text(f.pc.display(), 0), padded(""));
    EXPECT_EQ(row_text(f.pc.display(), 23), padded("last"));
    EXPECT_EQ(row_text(f.pc.display(), 24), padded(""));
    EXPECT_EQ(f.pc.display().cga[(24 * 80 + 10) * 2 + 1], 0x4F);
    EXPECT_EQ(f.pc.display().cursor_row, 24);
    EXPECT_EQ(f.pc.display().cursor_column, 0);
}

TEST(StandardOutputOnScreen, TabsMoveToTheNextMultipleOfEightColumns)
{
    PcFixture f(StandardOutput::screen);
    // From column 2 the first tab goes to 8, where c is written. From column 9 the next two go to
    // 16 and 24, where d lands: a tab moves at least one column on even from a multiple of eight.
    f.write_text("ab\tc\t\td");
    EXPECT_EQ(row_text(f.pc.display(), 0), padded("ab      c               d"));
}

TEST(StandardOutputOnScreen, GraphicsModesDrawTheCharacters)
{
    PcFixture f(StandardOutput::screen);
    f.pc.set_video_mode(6);
    f.write_text("Hi");
    EXPECT_EQ(f.pc.display().graphics_characters[0], 'H');
    EXPECT_EQ(f.pc.display().graphics_characters[1], 'i');
    EXPECT_EQ(f.pc.display().graphics_colours[1], 1);
    EXPECT_NE(f.pc.read_dot(1, 1), 0);  // a dot of the H's left stroke
}

// The line is built up across writes, so "sec" and "ond" join. A line break does not drop it, and
// an empty line after it does not replace it. A longer line is cut to its first
// kScreenOutputLineBytes bytes.
TEST(StandardOutputOnScreen, KeepsItsLastLineWithTextForTheHostToRepeat)
{
    struct Case
    {
        std::vector<std::string> writes;
        std::string line;
    };
    const Case cases[] = {
        {{"\nUnable to open KW52.CFG"}, "Unable to open KW52.CFG"},
        {{"Unable to open P.PIC\n"}, "Unable to open P.PIC"},
        {{"first\n", "sec", "ond\r\n", "\n"}, "second"},
        {{std::string(300, 'x')}, std::string(kScreenOutputLineBytes, 'x')},
    };
    for (const Case& c : cases) {
        PcFixture f(StandardOutput::screen);
        for (const std::string& text : c.writes) {
            f.write_text(text);
        }
        EXPECT_EQ(f.pc.screen_output_line(), c.line) << c.writes.front();
    }
    // Redirected output already reaches the host in full, so no line is kept to repeat.
    PcFixture redirected;
    redirected.write_text("\nUnable to open KW52.CFG");
    EXPECT_EQ(redirected.pc.screen_output_line(), "");
}

TEST(StandardOutputRedirected, WritesLineFeedsAsCrLfAndRecordsEscapedEvents)
{
    PcFixture f;
    // The length is given because the count is part of the check: 8 bytes go in and 9 come out,
    // the line feed alone having grown to CR LF. The event shows the bytes as the program wrote
    // them, before that change, with the backslash itself doubled so that escapes stay
    // unambiguous.
    f.write_text(std::string("a\nb\\\t\r\x01\xC9", 8));
    EXPECT_EQ(f.host.output(), std::string("a\r\nb\\\t\r\x01\xC9", 9));
    EXPECT_EQ(f.recorder.lines, (std::vector<std::string>{"stdout a\\nb\\\\\\t\\r\\x01\\xC9"}));
    EXPECT_EQ(row_text(f.pc.display(), 0), padded(""));
}

TEST(Keys, TheObserverSeesEveryKeyReadButNotTheCodeByteOfAnExtendedKey)
{
    PcFixture f;
    // The explicit length keeps the zero byte, which would otherwise end the string. Zero
    // announces an extended key, so the 68 after it is the second half of the same key: four reads
    // give four key events but three "<key read>" lines.
    f.console.append(std::string("A\0D\r", 4));
    for (int i = 0; i < 4; ++i) {
        f.pc.console_input();
    }
    f.pc.set_video_mode(4);
    EXPECT_EQ(f.recorder.lines,
              (std::vector<std::string>{"<key read>", "key 65", "<key read>", "key 0", "key 68",
                                        "<key read>", "key 13", "<mode set>", "mode 4"}));
}

// Sees the display as a snapshot taken in the observer would.
class ModeWatcher : public Observer
{
  public:
    // Keeps a reference, so the PC must outlive the watcher.
    explicit ModeWatcher(const EmulatedPc& pc) : pc_(pc) {}
    void before_key_read() override {}
    void before_mode_set() override { modes_seen.push_back(pc_.display().mode); }
    void event(std::string_view) override {}

    std::vector<int> modes_seen;

  private:
    const EmulatedPc& pc_;
};

TEST(Observer, IsCalledBeforeTheModeChanges)
{
    PcFixture f;
    ModeWatcher watcher(f.pc);
    f.pc.set_observer(&watcher);
    f.pc.set_video_mode(4);
    f.pc.set_video_mode(6);
    // 3 is the mode the PC starts in and 4 the one the first call set. A call made after the
    // change would have recorded 4 and 6.
    EXPECT_EQ(watcher.modes_seen, (std::vector<int>{3, 4}));
}

TEST(Keys, ScriptedInputNeverShowsAsWaitingSoDiscardingTypeAheadKeepsIt)
{
    PcFixture f;
    f.console.append("12");
    // Three bytes but two keys: x, then an extended key made of zero and its code byte. The loop
    // therefore counts 3, and while these wait they are read ahead of the scripted "12".
    f.host.type_at_keyboard(std::string("x\0;", 3));
    // Discarding type-ahead: read while a keystroke waits.
    int discarded = 0;
    while (f.pc.keystroke_waiting()) {
        f.pc.console_input();
        ++discarded;
    }
    EXPECT_EQ(discarded, 3);
    EXPECT_EQ(f.pc.console_input(), '1');
    EXPECT_EQ(f.pc.console_input(), '2');
    EXPECT_THROW(f.pc.console_input(), InputExhausted);
}

TEST(Keys, WithoutAConsoleSourceConsoleInputReadsTheKeyboard)
{
    PcFixture f;
    f.pc.set_console_source(nullptr);
    f.host.type_at_keyboard("k");
    EXPECT_EQ(f.pc.console_input(), 'k');
    EXPECT_THROW(f.pc.console_input(), InputExhausted);  // headless: no more keys can come
}

TEST(Speaker, BeepAndBusyLoopsLeaveTheVirtualClock)
{
    // The virtual clock moves only per time-of-day query and by WAIT, so a
    // beep or a busy loop (the pause after a demonstration click) leaves it.
    PcFixture f;
    const DateTime start = f.clock.now();
    f.pc.beep(50, 1000);
    f.pc.busy_loop(2500);  // 10 ms on the real clock
    // A negative count is accepted and, like the other loop, leaves neither a move of the clock
    // nor an event.
    f.pc.busy_loop(-5);
    EXPECT_EQ(f.clock.now().time.hundredths, start.time.hundredths);
    EXPECT_EQ(f.clock.now().time.second, start.time.second);
    EXPECT_EQ(f.recorder.lines, (std::vector<std::string>{"beep 50 1000"}));
}

TEST(BusyWaits, TheRestOfAWaitPassesInOneIdleOnTheRealClockAndNotAtAllOnTheVirtual)
{
    PcFixture f;
    const DateTime start = f.clock.now();
    f.pc.await_time(6000);  // a minute: the virtual clock does not move for it
    EXPECT_EQ(f.clock.now().time.second, start.time.second);
    EXPECT_EQ(f.clock.now().time.hundredths, start.time.hundredths);

    RealClock real;
    // A second PC on the real clock, sharing the fixture's host and files. It has no observer, so
    // nothing it does reaches the recorder.
    EmulatedPc pc(f.host, real, f.files, StandardOutput::redirected);
    const auto before = std::chrono::steady_clock::now();
    // The unit is a hundredth of a second, so 5 is 50 ms. Only the lower bound is checked, since a
    // sleep may run over.
    pc.await_time(5);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds{50});
}

TEST(PrintScreen, TextModesPrintTheRowsAsTextWithAFormFeed)
{
    PcFixture f;
    f.pc.set_cursor_position(0, 0);
    f.pc.write_character(0xC9, 0x07, 1);
    f.pc.set_cursor_position(24, 79);
    f.pc.write_character('z', 0x07, 1);
    f.pc.print_screen();
    // The second print shows that pages are appended to the printer file, not written over the
    // first.
    f.pc.print_screen();

    const std::string page = screen_text(f.pc.display()) + '\f';
    EXPECT_EQ(file_contents(f.folder.path() / "PRINTER.TXT"), page + page);
    // The box corner 0xC9 comes out as U+2554, which takes three bytes in UTF-8.
    EXPECT_EQ(page.substr(0, 3), "\u2554");
    EXPECT_EQ(f.recorder.lines, (std::vector<std::string>{"print-screen", "print-screen"}));
}

TEST(PrintScreen, GraphicsModesPrintAPictureBesideThePrinterFile)
{
    PcFixture f;
    f.pc.set_video_mode(4);
    f.pc.write_dot(0, 0, 3);
    f.pc.print_screen();
    f.pc.print_screen();
    EXPECT_EQ(file_contents(f.folder.path() / "PRINTER.TXT"),
              "Screen picture: PRINTER-001.png\n\fScreen picture: PRINTER-002.png\n\f");
    const std::string png = file_contents(f.folder.path() / "PRINTER-002.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // A PNG holds its width and height from byte 16 as two big-endian 32-bit numbers: 0x0140 is
    // 320 and 0xC8 is 200.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x01\x40\0\0\0\xC8", 8));  // 320 x 200
}

TEST(PrintScreen, ThePrinterDeviceAppendsToThePrinterFile)
{
    PcFixture f;
    write_whole_file(f.folder.path() / "PRINTER.TXT", "old ");
    // The device name is matched in lower case too. Creating it does not empty the file behind it,
    // so "old " survives, unlike an ordinary file created anew.
    const FileHandle printer = f.pc.create_file("prn");
    ASSERT_NE(printer, kNoFile);
    const std::uint8_t bytes[] = {'n', 'e', 'w'};
    EXPECT_EQ(f.pc.write_file(printer, bytes, 3), 3);
    EXPECT_EQ(f.pc.read_file(printer, nullptr, 0), 0);
    EXPECT_EQ(f.pc.seek_file(printer, 0, SeekOrigin::start), -1);
    f.pc.close_file(printer);
    EXPECT_EQ(file_contents(f.folder.path() / "PRINTER.TXT"), "old new");
    // The printer can be created but not opened, whatever the file behind it holds.
    EXPECT_EQ(f.pc.open_file("PRN"), kNoFile);
}

TEST(ProgramEnd, ExitPresentsTheFinalScreenAndThrowsTheStatus)
{
    PcFixture f;
    // Counted before the write, so the one frame more shows that the character alone presents
    // nothing and the exit presents once.
    const int frames = f.host.frames_presented();
    f.pc.write_character('x', 7, 1);
    EXPECT_THROW(f.pc.exit_program(1), ProgramExit);
    EXPECT_EQ(f.host.frames_presented(), frames + 1);
    EXPECT_EQ(f.recorder.lines.back(), "exit 1");
}

}  // namespace
}  // namespace verimont::platform
