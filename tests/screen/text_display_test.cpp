#include <cstring>
#include <string>

#include "frames/frames.h"
#include "screen/text_display.h"
#include "screen_fixture.h"

namespace verimont::screen::test {
namespace {

using DisplyTest = ScreenTest;

TEST_F(DisplyTest, LiteralLandsAtItsPositionInBackgroundTimesSixteenPlusForeground)
{
    // Given a screen of 'x' in 0x07
    fill_screen('x', 0x07);
    // When a literal with a comma is shown at row 4, column 5, brown on blue
    run(DISPLY, "4,5,6,1,H,1,\"AB,C\"");
    // Then exactly its four cells change, to attribute 0x16
    EXPECT_EQ(cells(4, 3, 8), "xxAB,Cxx");
    for (int column = 5; column < 9; ++column) {
        EXPECT_EQ(machine.attribute_at(4, column), 0x16) << column;
    }
    EXPECT_EQ(machine.attribute_at(4, 9), 0x07);
    // And the cursor stays on the last cell written
    EXPECT_EQ(machine.cursor_row(), 4);
    EXPECT_EQ(machine.cursor_column(), 8);
}

TEST_F(DisplyTest, CarriageReturnStartsTheNextRowAtTheStartingColumn)
{
    fill_screen('.', 0x07);
    run(DISPLY, "10,20,7,0,H,1,\"AB\r\nCD\r\nEF\"");
    EXPECT_EQ(cells(10, 19, 4), ".AB.");
    EXPECT_EQ(cells(11, 19, 4), ".CD.");
    EXPECT_EQ(cells(12, 19, 4), ".EF.");
}

TEST_F(DisplyTest, BackgroundAboveSevenBlinks)
{
    run(DISPLY, "23,1,6,8,H,1,\"calculating...\"");
    EXPECT_EQ(cells(23, 1, 14), "calculating...");
    EXPECT_EQ(machine.attribute_at(23, 1), 0x86);
}

// Highlighting: 'N' marks a cell in the normal attribute 0x06, 'H' one in
// the highlight attribute 0x01, '.' a cell left alone. The count operand is
// also the highlight foreground, so a literal shown once highlights in blue.
struct HighlightCase
{
    const char* operands;
    const char* shown;
    const char* kinds;
};

// Shown by the test's name and in a failure: the operand text.
void PrintTo(const HighlightCase& c, std::ostream* out)
{
    *out << c.operands;
}

class HighlightTest : public ScreenTest, public ::testing::WithParamInterface<HighlightCase>
{
};

TEST_P(HighlightTest, SwitchCharacterBecomesSeparatingSpace)
{
    const HighlightCase& given = GetParam();
    fill_screen('.', 0x07);
    run(DISPLY, given.operands);
    const std::string kinds = given.kinds;
    EXPECT_EQ(cells(2, 0, static_cast<int>(kinds.size())), given.shown);
    for (int column = 0; column < static_cast<int>(kinds.size()); ++column) {
        const std::uint8_t attribute = machine.attribute_at(2, column);
        const char kind = attribute == 0x06 ? 'N' : attribute == 0x01 ? 'H' : '.';
        EXPECT_EQ(kind, kinds[column]) << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HighlightTest,
                         ::testing::Values(
                             // A full stop closes the highlighted run without a space.
                             HighlightCase{"2,0,6,0,H,1,\"one^two^.\"", "one two..", "NNNNHHHN."},
                             // A letter after the run gets a separating space.
                             HighlightCase{"2,0,6,0,H,1,\"one^two^x\"", "one two x.", "NNNNHHHNN."},
                             // Each closing mark of the list: no space.
                             HighlightCase{"2,0,6,0,H,1,\"^a^)^b^?^c^<\"", " a) b? c<.",
                                           "NHNNHNNHN."},
                             // "/" and a digit are not in the list: a space.
                             HighlightCase{"2,0,6,0,H,1,\"^a^/^b^7\"", " a / b 7.", "NHNNNHNN."},
                             // A run that ends the text still ends with a space.
                             HighlightCase{"2,0,6,0,H,1,\"^ab^\"", " ab .", "NHHN."},
                             // Equal attributes: every switch is just a space.
                             HighlightCase{"2,0,1,0,H,1,\"a^b^c\"", "a b c.", "HHHHH."}));

TEST_F(DisplyTest, ExactlyTheClosingMarksEndAHighlightedRunWithoutASpace)
{
    // Every printable character after a run: only ) * + , - . : ; < = > ?
    // follow it directly; any other shows the switch as a space.
    const std::string closing = ")*+,-.:;<=>?";
    for (int c = 33; c < 127; ++c) {
        if (c == '"' || c == '^') {
            continue;  // the text's quote and the highlight character itself
        }
        fill_screen('.', 0x07);
        const std::string operands = std::string("2,0,6,0,H,1,\"^a^") + static_cast<char>(c) + "\"";
        run(DISPLY, operands.c_str());
        const bool closes = closing.find(static_cast<char>(c)) != std::string::npos;
        const std::string expected = closes ? std::string(" a") + static_cast<char>(c)
                                            : std::string(" a ") + static_cast<char>(c);
        EXPECT_EQ(cells(2, 0, static_cast<int>(expected.size())), expected) << static_cast<char>(c);
    }
}

TEST_F(DisplyTest, CountRepeatsEachCharacterToItsRightAndTheNextOverwrites)
{
    fill_screen('.', 0x07);
    run(DISPLY, "0,0,7,0,H,3,\"AB\"");
    EXPECT_EQ(cells(0, 0, 5), "ABBB.");
    // The application's eraser: 40 black spaces from column 1.
    run(DISPLY, "23,1,0,0,H,40,\" \"");
    EXPECT_EQ(cells(23, 0, 42), "." + std::string(40, ' ') + ".");
    EXPECT_EQ(machine.attribute_at(23, 40), 0x00);
    EXPECT_EQ(machine.attribute_at(23, 41), 0x07);
}

TEST_F(DisplyTest, CountBelowOneShowsNothing)
{
    fill_screen('.', 0x07);
    run(DISPLY, "0,0,7,0,H,0,\"AB\"");
    run(DISPLY, "1,0,7,0,V,-3,\"AB\"");
    EXPECT_EQ(cells(0, 0, 3), "...");
    EXPECT_EQ(cells(1, 0, 1) + cells(2, 0, 1), "..");
}

TEST_F(DisplyTest, VerticalBarAndVerticalText)
{
    fill_screen('.', 0x07);
    // A brown bar 13 cells high in column 3.
    run(DISPLY, "0,3,6,6,V,13,\" \"");
    for (int row = 0; row < 13; ++row) {
        EXPECT_EQ(machine.char_at(row, 3), ' ') << row;
        EXPECT_EQ(machine.attribute_at(row, 3), 0x66) << row;
    }
    EXPECT_EQ(machine.char_at(13, 3), '.');
    // One character a row, the last repeated; the switch character is
    // written as it is, always in the normal attribute.
    run(DISPLY, "5,10,2,0,V,2,\"A^\r\"");
    std::string column;
    for (int row = 4; row < 10; ++row) {
        column += static_cast<char>(machine.char_at(row, 10));
    }
    EXPECT_EQ(column, ".A^\r\r.");
    EXPECT_EQ(machine.attribute_at(7, 10), 0x02);
}

TEST_F(DisplyTest, MonochromeUsesFixedAttributes)
{
    rt.config.display_kind = 'c';  // anything but "C"
    run(DISPLY, "3,0,4,1,H,1,\"a^b^\"");
    EXPECT_EQ(machine.attribute_at(3, 0), 0x07);
    EXPECT_EQ(machine.attribute_at(3, 2), 0x70);
    EXPECT_EQ(machine.attribute_at(3, 3), 0x07);
    // An eighth operand, whatever it says, turns the whole text to reverse video.
    run(DISPLY, "4,0,4,1,H,1,\"a^b^\",N");
    EXPECT_EQ(machine.attribute_at(4, 0), 0x70);
    EXPECT_EQ(machine.attribute_at(4, 2), 0x70);
}

TEST_F(DisplyTest, StringVariableKeepsTheCount)
{
    declare_string("DUM2", 10, "720");
    run(DISPLY, "5,60,14,0,H,2,DUM2");
    EXPECT_EQ(cells(5, 60, 5), "7200 ");
    EXPECT_EQ(machine.attribute_at(5, 60), 0x0E);
}

TEST_F(DisplyTest, TextLongerThanTheBufferIsCut)
{
    const std::string longest(1990, 'w');
    declare_string("LONG", 1990, longest);
    run(DISPLY, "0,0,7,0,V,0,LONG");
    EXPECT_EQ(strnlen(rt.frame_file.buffer.data(), rt.frame_file.buffer.size()), 1920U);
}

TEST_F(DisplyTest, UndeclaredNameIsReportedAndShowsNothing)
{
    std::strcpy(rt.frame_file.buffer.data(), "OLD");
    fill_screen('.', 0x07);
    run(DISPLY, "0,0,7,0,H,1,NOSUCH");
    EXPECT_NE(machine.output(), "");
    EXPECT_EQ(cells(0, 0, 3), "...");
}

TEST_F(DisplyTest, LoneQuoteShowsNothing)
{
    fill_screen('.', 0x07);
    run(DISPLY, "0,0,7,0,H,1,\"");
    EXPECT_EQ(cells(0, 0, 3), "...");
}

// Frames 0 and 2 exist, frame 1 is marked missing in the index.
class DisplyFrameTest : public ScreenTest
{
  protected:
    DisplyFrameTest()
    {
        rt.frame_file.terminator = '~';
        machine.write_file("T.FRM", "Menu\r\n1 ^Go^.~@200@ @210@ @220@~");
        machine.write_file("T.IND", "      0\r\n     -1\r\n     14\r\n");
        std::strcpy(rt.base_name.data(), "T");
        frames::open_frame_files(rt);
    }
};

TEST_F(DisplyFrameTest, FrameIsShownOnceAsABlockWithItsHighlights)
{
    fill_screen('.', 0x07);
    run(DISPLY, "4,5,6,0,H,14,0");
    EXPECT_EQ(cells(4, 4, 6), ".Menu.");
    EXPECT_EQ(cells(5, 4, 8), ".1  Go..");
    EXPECT_EQ(machine.attribute_at(5, 8), 0x0E);
    EXPECT_EQ(machine.attribute_at(5, 9), 0x0E);
    EXPECT_EQ(machine.attribute_at(5, 10), 0x06);
    EXPECT_EQ(machine.attribute_at(5, 11), 0x07);
}

TEST_F(DisplyFrameTest, NumericVariableNamesTheFrame)
{
    declare_number("FRANUM", 2);
    run(DISPLY, "1,5,7,1,H,12,FRANUM");
    EXPECT_EQ(cells(1, 5, 18), "@200@ @210@ @220@ ");
    EXPECT_EQ(machine.attribute_at(1, 5), 0x17);
}

TEST_F(DisplyFrameTest, ElementReferenceShowsTheElementOnce)
{
    fill_screen('.', 0x07);
    run(DISPLY, "0,0,7,0,H,40,[2]2");
    EXPECT_EQ(cells(0, 0, 4), "220.");
    declare_number("E", 1);
    declare_number("F", 2);
    run(DISPLY, "1,0,7,0,H,40,[E]F");
    EXPECT_EQ(cells(1, 0, 4), "210.");
}

TEST_F(DisplyFrameTest, MissingFrameIsReportedAndShowsNothing)
{
    run(DISPLY, "0,0,7,0,H,1,0");  // the buffer now holds frame 0
    fill_screen('.', 0x07);
    machine.clear_output();
    run(DISPLY, "0,0,7,0,H,1,1");
    run(DISPLY, "1,0,7,0,H,1,[0]1");
    EXPECT_EQ(machine.output(), "\r\nERROR, FRAME 1 NOT FOUND\r\nERROR, FRAME 1 NOT FOUND");
    EXPECT_EQ(cells(0, 0, 2), "..");
    EXPECT_EQ(cells(1, 0, 2), "..");
}

}  // namespace
}  // namespace verimont::screen::test
