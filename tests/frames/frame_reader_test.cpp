// Frames read through the index into the frame buffer.
#include <gtest/gtest.h>

#include <string>

#include "frame_fixture.h"

namespace verimont::frames {
namespace {

// Two frames far apart in the numbering are loaded one after the other, so the second load has to
// go by its own index record. A normal load prints nothing.
TEST_F(FrameTest, LoadsTheTextUpToTheTerminator)
{
    // The fixture puts frame 3 at offset 13, right behind "header bytes~", and frame 5 at 26, past
    // ten characters of text and "~\r\n". The numbers between and before them get "-1" records.
    open_frames({{3, "MAIN\r\nMENU"}, {5, "other"}});
    EXPECT_EQ(load_frame(rt(), 3), 0);
    EXPECT_EQ(buffer_text(), "MAIN\r\nMENU");
    load_frame(rt(), 5);
    EXPECT_EQ(buffer_text(), "other");
    EXPECT_EQ(machine.output(), "");
}

TEST_F(FrameTest, LeadingBlanksAndZerosInTheIndexReadTheSameOffset)
{
    machine.write_file("KW52.FRM", "~~ABC~");
    // Offset 2 is the "A" behind the two terminators. It is written with blanks before it, with
    // zeros before it and with blanks after it, each filling seven characters so that the records
    // stay nine bytes apart.
    machine.write_file("KW52.IND", "      2\r\n0000002\r\n2      \r\n");
    open_frame_files(rt());
    for (std::int32_t n : {0, 1, 2}) {
        // Without this, the "ABC" of the previous round would pass for a load that wrote nothing.
        rt().frame_file.buffer.fill(0);
        load_frame(rt(), n);
        EXPECT_EQ(buffer_text(), "ABC") << "frame " << n;
    }
}

TEST_F(FrameTest, AFrameWithoutTextReportsAndKeepsTheBuffer)
{
    open_frames({{1, "previous"}, {4, "x"}});
    load_frame(rt(), 1);
    machine.clear_output();
    // Given record 2 holding five blanks and "-1"
    EXPECT_EQ(load_frame(rt(), 2), -1);
    EXPECT_EQ(machine.output(), "\r\nERROR, FRAME 2 NOT FOUND");
    EXPECT_EQ(buffer_text(), "previous");
}

TEST_F(FrameTest, NumbersOutsideTheIndexAreNotFound)
{
    open_frames({{1, "previous"}});
    load_frame(rt(), 1);
    // The index holds records 0 and 1, so 2 is the first number past it. At nine bytes a record,
    // number 300'000'000 would lie at byte 2,700,000,000, beyond a signed 32-bit offset.
    for (std::int32_t n : {2, 1000, -1, -5, 300'000'000}) {
        machine.clear_output();
        EXPECT_EQ(load_frame(rt(), n), -1) << n;
        EXPECT_EQ(machine.output(), "\r\nERROR, FRAME " + std::to_string(n) + " NOT FOUND");
        EXPECT_EQ(buffer_text(), "previous");
    }
}

TEST_F(FrameTest, WithoutFramesOpenEveryFrameIsNotFound)
{
    EXPECT_EQ(load_frame(rt(), 0), -1);
    EXPECT_EQ(machine.output(), "\r\nERROR, FRAME 0 NOT FOUND");
}

TEST_F(FrameTest, ATextWithoutTerminatorEndsAtTheEndOfTheFile)
{
    machine.write_file("KW52.FRM", "~tail without end");
    // Offset 1 is the "t" behind the leading terminator. The file has 17 bytes, so 99 lies past
    // its end.
    machine.write_file("KW52.IND", index_record(1) + index_record(99));
    open_frame_files(rt());
    load_frame(rt(), 0);
    EXPECT_EQ(buffer_text(), "tail without end");
    load_frame(rt(), 1);  // an offset past the end reads the empty text
    EXPECT_EQ(buffer_text(), "");
}

TEST_F(FrameTest, ALongTextStopsAt1920Characters)
{
    const std::string full(1920, 'F');
    // The second text has 1919 + 6 = 1925 characters, so the cut falls right after its "B".
    open_frames({{0, full}, {1, std::string(1919, 'A') + "BCDEFG"}, {2, std::string(5000, 'L')}});
    load_frame(rt(), 0);
    EXPECT_EQ(buffer_text(), full);  // exactly full, its terminator read into the last byte
    load_frame(rt(), 1);
    EXPECT_EQ(buffer_text(), std::string(1919, 'A') + "B");
    load_frame(rt(), 2);
    EXPECT_EQ(buffer_text(), std::string(1920, 'L'));
}

TEST_F(FrameTest, BytesAfterAShortTextStayAsTheyWere)
{
    // As when the text is read a byte at a time up to its terminator.
    open_frames({{0, "0123456789"}, {1, "ab"}});
    load_frame(rt(), 0);
    load_frame(rt(), 1);
    // The second load writes "ab" and a NUL over the first three digits and leaves "3456789". The
    // length 10 is given because the NUL would otherwise end the string, and the literal is split
    // because "\034" would be read as one octal character.
    EXPECT_EQ(std::string(rt().frame_file.buffer.data(), 10), std::string("ab\0"
                                                                          "3456789",
                                                                          10));
}

TEST_F(FrameTest, AMissingFrameFileEndsTheProgramWithStatus2)
{
    machine.write_file("KW52.IND", index_record(0));
    try {
        open_frame_files(rt());
        // Reached only if opening returns. FAIL leaves the test at once, so the output check below
        // runs only after the exit was caught.
        FAIL() << "the program did not end";
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.status, 2);
    }
    EXPECT_EQ(machine.output(), "\r\nUnable to open KW52.FRM");
}

TEST_F(FrameTest, AMissingIndexEndsTheProgramWithStatus2)
{
    // The frame file is present this time, so the index is the one that fails to open.
    machine.write_file("KW52.FRM", "text~");
    try {
        open_frame_files(rt());
        FAIL() << "the program did not end";
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.status, 2);
    }
    EXPECT_EQ(machine.output(), "\r\nUnable to open KW52.IND");
}

TEST_F(FrameTest, ClosingLeavesNoFileOpen)
{
    open_frames({{0, "text"}});
    close_frame_files(rt());
    EXPECT_EQ(rt().frame_file.frame_handle, platform::kNoFile);
    EXPECT_EQ(rt().frame_file.index_handle, platform::kNoFile);
    // The index has a text for frame 0, but with both handles closed the lookup ends as for an
    // unknown number.
    EXPECT_EQ(load_frame(rt(), 0), -1);
    close_frame_files(rt());  // twice is harmless
}

}  // namespace
}  // namespace verimont::frames
