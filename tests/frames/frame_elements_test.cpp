// Frame elements and GETFRM.
#include <gtest/gtest.h>

#include <string>

#include "frame_fixture.h"

namespace verimont::frames {
namespace {

class ElementTest : public FrameTest
{
  protected:
    // The base set-up runs first, then the frames are opened on it. Frames 12 and 240 have line
    // breaks, 800 has no delimiters and 812 has three elements.
    void SetUp() override
    {
        FrameTest::SetUp();
        open_frames({{12, "AB\r\nCD"},
                     {240, "ABCDE\r\nEDCBA"},
                     {800, "no delimiters"},
                     {812, "@200@ @210@ @220@"}});
    }

    // frame_element returns an offset into the frame buffer, and the text is read from there to
    // its zero byte. It is copied at once, since the next frame loaded reuses the buffer.
    std::string element(const char* reference)
    {
        const std::int16_t start = frame_element(rt(), reference);
        return rt().frame_file.buffer.data() + start;
    }

    // The operands must be loaded first, because GETFRM takes them from the runtime.
    void getfrm(const char* operands)
    {
        runtime::load_operands(rt(), operands);
        GETFRM(rt());
    }
};

// Element n lies between delimiters 2n + 1 and 2n + 2, so [1] is the text between the third and
// the fourth. The spaces between elements belong to none, and an element past the last one is
// empty.
TEST_F(ElementTest, ElementsAreTheTextsBetweenPairsOfDelimiters)
{
    EXPECT_EQ(element("[0]812"), "200");
    EXPECT_EQ(element("[1]812"), "210");
    EXPECT_EQ(element("[2]812"), "220");
    EXPECT_EQ(element("[3]812"), "");
    EXPECT_EQ(element("[0]800"), "");
    EXPECT_EQ(element("[ 2]0812"), "220");  // literals read with the decimal conversion
}

TEST_F(ElementTest, VariablesGiveTheElementAndTheFrame)
{
    // 65537 is 0x10001, whose low 16 bits are 1, so the second element is read.
    declare_number("VERRIT", 65536 + 1);  // the element takes the low 16 bits
    declare_number("TABLE", 812);
    EXPECT_EQ(element("[VERRIT]TABLE"), "210");
}

// Frame 812 begins with a delimiter, so nothing stands before it. Frame 800 has none, so its whole
// text is returned.
TEST_F(ElementTest, ANegativeElementIsTheTextBeforeTheFirstDelimiter)
{
    EXPECT_EQ(element("[-1]812"), "");
    EXPECT_EQ(element("[-3]800"), "no delimiters");
}

TEST_F(ElementTest, AReferenceWithoutItsBracketReadsFrameZero)
{
    EXPECT_EQ(element("[2"), "");
    EXPECT_EQ(machine.output(), "\r\nERROR, FRAME 0 NOT FOUND");
}

TEST_F(ElementTest, GetfrmStoresAnElement)
{
    declare_string("DUM2", 4);
    getfrm("DUM2,[2]812");
    EXPECT_EQ(string_of("DUM2"), "220");
}

// The line break is removed before the length is applied: S gets "ABC", not "AB" and a carriage
// return.
TEST_F(ElementTest, GetfrmDropsLineBreaksAndCutsAtTheDeclaredLength)
{
    declare_string("KEYSTR", 47);
    declare_string("S", 3);
    getfrm("KEYSTR,12");
    EXPECT_EQ(string_of("KEYSTR"), "ABCD");
    getfrm("S,12");
    EXPECT_EQ(string_of("S"), "ABC");
}

TEST_F(ElementTest, GetfrmReadsTheFrameANumericVariableNames)
{
    declare_string("KEYSTR", 47);
    declare_number("KEYFRA", 240);
    getfrm("KEYSTR,KEYFRA");
    EXPECT_EQ(string_of("KEYSTR"), "ABCDEEDCBA");
}

TEST_F(ElementTest, GetfrmLiteralFrameNumbersWrapAt16Bits)
{
    declare_string("KEYSTR", 47);
    getfrm("KEYSTR,65548");  // 65548 - 65536 = 12
    EXPECT_EQ(string_of("KEYSTR"), "ABCD");
}

// Frame 800 is loaded first to give the buffer a known text. The failed read reports its error but
// leaves that text in place, and it is stored.
TEST_F(ElementTest, GetfrmOfAMissingFrameStoresThePreviousBuffer)
{
    declare_string("KEYSTR", 47);
    load_frame(rt(), 800);
    machine.clear_output();
    getfrm("KEYSTR,13");
    EXPECT_EQ(machine.output(), "\r\nERROR, FRAME 13 NOT FOUND");
    EXPECT_EQ(string_of("KEYSTR"), "no delimiters");
}

// S is declared to show that the text does not end up in another variable.
TEST_F(ElementTest, GetfrmIntoAnUndeclaredNameChangesNoVariable)
{
    declare_string("S", 3);
    getfrm("NOSUCH,240");
    EXPECT_EQ(machine.output(), " ERROR, NOSUCH VARIABLE NOT FOUND\r\n");
    EXPECT_EQ(string_of("S"), "");
    EXPECT_EQ(buffer_text(), "ABCDE\r\nEDCBA");  // the frame is still read
}

}  // namespace
}  // namespace verimont::frames
