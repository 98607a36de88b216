// The test machine over the emulated PC: every service it offers works.
#include "support/machine.h"

#include <gtest/gtest.h>

namespace verimont::testing {
namespace {

TEST(Machine, ConsoleInputTakesKeyboardBytesFirstThenTheQueueThenRunsOut)
{
    Machine machine;
    machine.type("ab");
    // Typed second but read first, because keyboard bytes go ahead of the queue filled by type.
    machine.type_at_keyboard("K");
    EXPECT_TRUE(machine.pc().keystroke_waiting());
    EXPECT_EQ(machine.pc().console_input(), 'K');
    // The queue still holds a and b, but only keyboard bytes count as waiting.
    EXPECT_FALSE(machine.pc().keystroke_waiting());
    EXPECT_EQ(machine.pc().console_input(), 'a');
    EXPECT_EQ(machine.pc().console_input(), 'b');
    EXPECT_THROW(machine.pc().console_input(), platform::InputExhausted);
    // Each byte read leaves one event with its decimal value. The read that threw leaves none.
    EXPECT_EQ(machine.events(), (std::vector<std::string>{"key 75", "key 97", "key 98"}));
}

TEST(Machine, OutputIsRedirectedWithCarriageReturns)
{
    Machine machine;
    const std::string text = "one\ntwo";
    machine.pc().write_standard_output(text.data(), static_cast<int>(text.size()));
    EXPECT_EQ(machine.output(), "one\r\ntwo");
    // The event shows the text as the program wrote it, with the line feed escaped and without the
    // added carriage return.
    EXPECT_EQ(machine.events(), (std::vector<std::string>{"stdout one\\ntwo"}));
    machine.clear_output();
    EXPECT_EQ(machine.output(), "");
}

TEST(Machine, ClockStartsAtItsDefaultAndAdvancesPerQuery)
{
    Machine machine;
    const platform::Date date = machine.pc().date();
    EXPECT_EQ(date.year, 1988);
    EXPECT_EQ(date.month, 1);
    EXPECT_EQ(date.day, 5);
    const platform::TimeOfDay first = machine.pc().time_of_day();
    const platform::TimeOfDay second = machine.pc().time_of_day();
    EXPECT_EQ(first.hour, 15);
    EXPECT_EQ(first.minute, 4);
    EXPECT_EQ(first.second, 5);
    // A query gives the time first and then moves the clock by one hundredth. The date query above
    // did not move it, so this is still 0.
    EXPECT_EQ(first.hundredths, 0);
    EXPECT_EQ(second.hundredths, 1);

    machine.set_clock({1999, 12, 31}, {23, 59, 59, 99});
    EXPECT_EQ(machine.pc().time_of_day().hundredths, 99);
    // The query before gave 23:59:59.99 and then moved the clock past midnight, which carries into
    // the date and the year.
    const platform::TimeOfDay midnight = machine.pc().time_of_day();
    EXPECT_EQ(midnight.hour, 0);
    EXPECT_EQ(midnight.second, 0);
    EXPECT_EQ(machine.pc().date().year, 2000);
}

TEST(Machine, FilesAreInItsFolderAndTextCellsReadBack)
{
    Machine machine;
    machine.write_file("DATA.BIN", "xyz");
    // The file was written without a drive and in capitals, so this also shows that B: is the
    // machine's own folder and that case is ignored.
    const platform::FileHandle handle = machine.pc().open_file("b:data.bin");
    ASSERT_NE(handle, platform::kNoFile);
    std::uint8_t bytes[4] = {};
    EXPECT_EQ(machine.pc().read_file(handle, bytes, 4), 3);
    machine.pc().close_file(handle);

    machine.pc().set_cursor_position(3, 78);
    // Three cells from column 78 fill columns 78 and 79 and run on into column 0 of row 4. The
    // cursor stays where it was, as the checks below show.
    machine.pc().write_character('Q', 0x1E, 3);
    EXPECT_EQ(machine.char_at(3, 79), 'Q');
    EXPECT_EQ(machine.attribute_at(4, 0), 0x1E);
    EXPECT_EQ(machine.row_text(4).substr(0, 2), "Q ");
    EXPECT_EQ(machine.cursor_row(), 3);
    EXPECT_EQ(machine.cursor_column(), 78);
    machine.pc().set_cursor_type(32, 13);
    EXPECT_EQ(machine.cursor_start_line(), 32);
    EXPECT_EQ(machine.cursor_end_line(), 13);

    const platform::FileHandle out = machine.pc().create_file("NEW.TXT");
    const std::uint8_t text[] = {'h', 'i'};
    EXPECT_EQ(machine.pc().write_file(out, text, 2), 2);
    machine.pc().close_file(out);
    EXPECT_EQ(machine.read_file("NEW.TXT"), "hi");
}

TEST(Machine, ExitThrowsTheStatusAfterItsEvent)
{
    Machine machine;
    machine.pc().beep(50, 1000);
    try {
        machine.pc().exit_program(3);
        // Reached only if exit_program returns. It must leave by throwing, with the status in the
        // exception.
        FAIL() << "exit_program returned";
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.status, 3);
    }
    EXPECT_EQ(machine.events(), (std::vector<std::string>{"beep 50 1000", "exit 3"}));
}

}  // namespace
}  // namespace verimont::testing
