// The start-up sequence up to the declarations, and the shutdown sequence.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "frames/frames.h"
#include "runtime/operands.h"
#include "support/machine.h"

namespace verimont::app {
namespace {

// These pieces add up to 51 characters. The tests rely on two of them: PRT becomes the extension
// of the print file KW52.PRT, and the closing ~ becomes the terminator that ends a text in
// KW52.FRM.
const std::string kRecord = std::string("C") + "KW52  " + "PRT" + "050" + "013" + "027" + "^" +
                            " " + " " + "000" + "   " + "000" + "201205187186200188" + "N" + "~";

// Set-up fills the screen and runtime with values that differ from what start-up must leave, so a
// test cannot pass on state that was right beforehand.
class StartUpTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The data files are opened under this name, so it must match the KW52 names the tests
        // write.
        std::strcpy(rt().base_name.data(), "KW52");
        // A screen and runtime state that start-up must replace.
        machine.pc().set_cursor_position(0, 0);
        // From the cursor at 0,0 this covers the whole 80 by 25 screen, which lets
        // screen_untouched sample opposite corners.
        machine.pc().write_character('X', 0x1F, 80 * 25);
        machine.pc().set_cursor_position(12, 40);
        machine.pc().set_cursor_type(6, 7);
        rt().input_cursor_end_line = 3;
        rt().screen_mode = 'H';
        rt().symbols.used = 5;
        rt().pool.used = 100;
    }

    graphics::State& rt() { return machine.rt(); }

    void write_data_files()
    {
        machine.write_file("KW52.CFG", kRecord);
        machine.write_file("KW52.FRM", "MAIN MENU~");
        // The offset of frame 0, right-aligned in seven characters and ended by CR LF.
        machine.write_file("KW52.IND", "      0\r\n");
    }

    // The program's end arrives here as a ProgramExit exception. A step that returns instead
    // records a failure and gives -1, which no test expects. The parameter is a plain function
    // pointer, so lambdas passed in cannot capture.
    int exit_status_of(void (*step)(graphics::State&))
    {
        try {
            step(rt());
        } catch (const platform::ProgramExit& exit) {
            return exit.status;
        }
        ADD_FAILURE() << "the program did not end";
        return -1;
    }

    bool screen_untouched()
    {
        return machine.char_at(0, 0) == 'X' && machine.attribute_at(24, 79) == 0x1F &&
               machine.cursor_start_line() == 6;
    }

    testing::Machine machine;
};

TEST_F(StartUpTest, PreparesTheScreenTheFilesAndTheFunctionKeys)
{
    write_data_files();
    start_up(rt());

    EXPECT_EQ(machine.cursor_row(), 0);
    EXPECT_EQ(machine.cursor_column(), 0);
    EXPECT_EQ(machine.cursor_start_line(), 32);
    EXPECT_EQ(machine.cursor_end_line(), 13);
    // The top, middle and bottom rows stand for the screen; the X cells with attribute 0x1F must
    // be gone.
    for (int row : {0, 12, 24}) {
        EXPECT_EQ(machine.row_text(row), std::string(80, ' ')) << "row " << row;
        EXPECT_EQ(machine.attribute_at(row, 79), 7);
    }
    EXPECT_EQ(rt().input_cursor_end_line, 7);

    EXPECT_EQ(rt().frame_file.terminator, '~');
    EXPECT_TRUE(std::filesystem::exists(machine.folder() / "KW52.PRT"));
    // The frame loads through the index, and its text arrives without the ~.
    EXPECT_EQ(frames::load_frame(rt(), 0), 0);
    EXPECT_STREQ(rt().frame_file.buffer.data(), "MAIN MENU");

    EXPECT_EQ(rt().screen_mode, 'T');
    EXPECT_EQ(rt().symbols.used, 0);
    EXPECT_EQ(rt().pool.used, 0);
    // 68 and 62 are the second key bytes of F10 and F4.
    EXPECT_EQ(rt().function_keys.slots[10].key_code, 68);
    EXPECT_EQ(rt().function_keys.slots[4].key_code, 62);
    EXPECT_STREQ(runtime::operand_text(rt(), 0), "F4");  // the last binding text loaded
    EXPECT_STREQ(runtime::operand_text(rt(), 1), "NXTSEC");
    EXPECT_EQ(machine.output(), "");
}

TEST_F(StartUpTest, AMissingConfigurationEndsTheProgramBeforeAnythingElse)
{
    machine.write_file("KW52.FRM", "MAIN MENU~");
    machine.write_file("KW52.IND", "      0\r\n");
    EXPECT_EQ(exit_status_of(start_up), 2);
    EXPECT_EQ(machine.output(), "\r\nUnable to open KW52.CFG");
    EXPECT_TRUE(screen_untouched());
    // The other two files exist, so a handle here would mean start-up went on after the failure.
    EXPECT_EQ(rt().frame_file.frame_handle, platform::kNoFile);
}

TEST_F(StartUpTest, AMissingFrameFileEndsTheProgramBeforeTheScreenIsCleared)
{
    machine.write_file("KW52.CFG", kRecord);
    EXPECT_EQ(exit_status_of(start_up), 2);
    EXPECT_EQ(machine.output(), "\r\nUnable to open KW52.FRM");
    EXPECT_TRUE(screen_untouched());
    // No print file yet: the frame file is opened before the print stream.
    EXPECT_FALSE(std::filesystem::exists(machine.folder() / "KW52.PRT"));
}

TEST_F(StartUpTest, ShutdownLeavesTextModeAndALineCursorAndClosesTheFiles)
{
    write_data_files();
    start_up(rt());
    // A graphics mode, so that the return to mode 3 is a real change.
    machine.pc().set_video_mode(4);
    rt().screen_mode = 'M';

    EXPECT_EQ(exit_status_of([](graphics::State& r) { shut_down(r, "1"); }), 1);

    EXPECT_EQ(machine.pc().current_video_mode(), 3);
    EXPECT_EQ(rt().screen_mode, 'M');  // the mode letter is left as it was
    EXPECT_EQ(machine.cursor_start_line(), 7);
    EXPECT_EQ(machine.cursor_end_line(), 7);
    EXPECT_EQ(rt().frame_file.frame_handle, platform::kNoFile);
    EXPECT_EQ(rt().frame_file.index_handle, platform::kNoFile);
    EXPECT_EQ(rt().print_stream.handle, platform::kNoFile);
    const std::vector<std::string> events = machine.events();
    // Mode 3 must be the very next event after mode 4. Both searches find the first occurrence, so
    // a mode 3 logged during start-up would fail this too.
    EXPECT_EQ(std::find(events.begin(), events.end(), "mode 4") + 1,
              std::find(events.begin(), events.end(), "mode 3"));
}

TEST_F(StartUpTest, QuitsOperandTextGivesExitStatus0)
{
    write_data_files();
    start_up(rt());
    // The text has no digits and yields status 0, where "1" above yields 1.
    EXPECT_EQ(exit_status_of([](graphics::State& r) { shut_down(r, "************"); }), 0);
}

}  // namespace
}  // namespace verimont::app
