// The timed answer sheet (SHEET, TIMER) and the practice answer row
// (ANSROW), run on the real runtime after start-up and the declarations,
// with sheet pictures drawn for the test and saved as screen images on
// drive B. What the user would see is read back from display memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "app/declarations.h"
#include "app/script.h"
#include "app/startup.h"
#include "frames/frame_fixture.h"
#include "graphics/graphics.h"
#include "platform/cga_font.h"
#include "runtime/numeric_commands.h"
#include "runtime/operands.h"
#include "runtime/string_commands.h"
#include "runtime/variables.h"
#include "screen/text_display.h"
#include "support/machine.h"

namespace verimont::app {
namespace {

using namespace runtime;
using namespace graphics;
using namespace screen;

const std::string kRecord = std::string("C") + "KW52  " + "PRT" + "050" + "013" + "027" + "^" +
                            " " + " " + "000" + "   " + "000" + "201205187186200188" + "N" + "~";

// A line of a sheet page: the text row and the column of its number.
struct Place
{
    int row = 0;
    int column = 0;
};

Place place_of(int quest)
{
    const int columns[] = {3, 30, 57};
    return {5 + 2 * ((quest - 1) % 7), columns[(quest - 1) / 7]};
}

// The bubble of letter 1-5 (A-E) on a line: its centre dot.
std::pair<int, int> bubble_centre(int quest, int letter)
{
    const Place place = place_of(quest);
    return {8 * place.row + 3, 8 * (place.column + 4 * letter) + 3};
}

// A mark: place on the page and letter 1-5.
using Mark = std::pair<int, int>;

std::string blanks(int count)
{
    return std::string(static_cast<std::size_t>(count), ' ');
}

class AnswerSheetTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::strcpy(rt().base_name.data(), "KW52");
        machine.write_file("KW52.CFG", kRecord);
        machine.write_file("KW52.FRM", "header~Mark one letter, A to E.~\r\n");
        std::string index;
        for (int frame = 0; frame <= 793; ++frame) {
            index += frames::index_record(frame == 793 ? 7 : -1);
        }
        machine.write_file("KW52.IND", index);
        start_up(rt());
        declare_variables(rt());
        write_page("PAGE1.PIC", 1);
        write_page("PAGE2.PIC", 2);
        script.run(SETNUM, "38,MAXITM");
        script.run(SETSTR, R"x(TITLE,"SECTION I -- VERBAL        (PG. 113-118)")x");
        new_section();
    }

    // As the timed test starts a section: no responses, the time not shown.
    void new_section()
    {
        script.run(SETSTR, ("TEMPAR,\"" + blanks(38) + "\"").c_str());
        script.run(SETNUM, "0,TIMESW");
    }

    runtime::Runtime& rt() { return machine.rt(); }

    // A page of the sheet as its picture holds it: 21 lines of a number and
    // five lettered bubbles, and one marker dot on the bottom row (column 1
    // for page 1, 2 for page 2).
    void write_page(const char* name, int page)
    {
        script.run(SCREEN, "6");
        char text[80];
        for (int quest = 1; quest <= 21; ++quest) {
            const Place place = place_of(quest);
            std::snprintf(text, sizeof text, "%d,%d,7,0,H,1,\"%2d\"", place.row, place.column,
                          quest + 21 * (page - 1));
            script.run(DISPLY, text);
            for (int letter = 1; letter <= 5; ++letter) {
                std::snprintf(text, sizeof text, "%d,%d,7,0,H,1,\"%c\"", place.row,
                              place.column + 4 * letter, 'A' + letter - 1);
                script.run(DISPLY, text);
                const auto [row, column] = bubble_centre(quest, letter);
                std::snprintf(text, sizeof text, "%d,%d,14,7", row, column);
                script.draw(draw_circle, text);
            }
        }
        std::snprintf(text, sizeof text, "199,%d,199,%d,1,0", page, page);
        script.draw(draw_line, text);
        const auto memory = machine.pc().cga_memory();
        machine.write_file(name, std::string(7, 'H') + std::string(memory.begin(), memory.end()));
    }

    // Runs SHEET on the keys; true when it ended, false when it was still
    // waiting for an entry as the keys ran out.
    bool sheet(std::string_view keys)
    {
        machine.type_keys(keys);
        try {
            script.SHEET();
        } catch (const platform::InputExhausted&) {
            return false;
        }
        return true;
    }

    bool ansrow(std::string_view keys)
    {
        machine.type_keys(keys);
        try {
            script.ANSROW();
        } catch (const platform::InputExhausted&) {
            return false;
        }
        return true;
    }

    std::int32_t number(const char* name) { return numeric_value(rt(), find_symbol(rt(), name)); }
    std::string text(const char* name) { return string_text(rt(), find_symbol(rt(), name)); }

    bool dot(int row, int column) { return machine.pc().read_dot(row, column) != 0; }

    int page() { return dot(199, 1) ? 1 : dot(199, 2) ? 2 : 0; }

    // A bubble is filled when its inside is solid across and down its centre.
    bool filled(int quest, int letter)
    {
        const auto [row, column] = bubble_centre(quest, letter);
        for (int r = row - 4; r <= row + 4; ++r) {
            if (!dot(r, column)) {
                return false;
            }
        }
        for (int c = column - 12; c <= column + 12; ++c) {
            if (!dot(row, c)) {
                return false;
            }
        }
        return true;
    }

    std::set<Mark> filled_bubbles()
    {
        std::set<Mark> marks;
        for (int quest = 1; quest <= 21; ++quest) {
            for (int letter = 1; letter <= 5; ++letter) {
                if (filled(quest, letter)) {
                    marks.insert({quest, letter});
                }
            }
        }
        return marks;
    }

    // The characters shown in text cells, read from their dots ('?' for a
    // cell that is no character of the BIOS's glyphs).
    std::string cells(int row, int column, int length)
    {
        std::string shown;
        for (int cell = column; cell < column + length; ++cell) {
            std::uint8_t rows[8] = {};
            for (int line = 0; line < 8; ++line) {
                for (int d = 0; d < 8; ++d) {
                    rows[line] = static_cast<std::uint8_t>(
                        rows[line] | (dot(8 * row + line, 8 * cell + d) ? 0x80 >> d : 0));
                }
            }
            char found = '?';
            for (int code = 32; code <= 126 && found == '?'; ++code) {
                const auto glyph = platform::graphics_glyph(static_cast<std::uint8_t>(code));
                if (std::equal(glyph.begin(), glyph.end(), rows)) {
                    found = static_cast<char>(code);
                }
            }
            shown += found;
        }
        return shown;
    }

    // The places whose number has the box around it (its corner dots).
    std::set<int> boxed_places()
    {
        std::set<int> places;
        for (int quest = 1; quest <= 21; ++quest) {
            const Place place = place_of(quest);
            if (dot(8 * place.row - 2, 8 * place.column - 2) &&
                dot(8 * place.row + 8, 8 * place.column + 17)) {
                places.insert(quest);
            }
        }
        return places;
    }

    // The "^" with its origin at the dot: its tip and both feet.
    bool pointer_at(int row, int column)
    {
        return dot(row, column + 3) && dot(row + 3, column) && dot(row + 3, column + 6);
    }

    int beeps()
    {
        int count = 0;
        for (const std::string& event : machine.events()) {
            count += event == "beep 50 1000" ? 1 : 0;
        }
        return count;
    }

    testing::Machine machine;
    Script script{machine.rt()};
};

TEST_F(AnswerSheetTest, StartsOnPage1WithTheTextsTheBoxOnQuestion1AndThePointerUnderIt)
{
    EXPECT_FALSE(sheet(""));
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(cells(1, 30, 40), "SECTION I -- VERBAL        (PG. 113-118)");
    EXPECT_EQ(cells(2, 1, 55), "Simulated Answer Sheet:  Answer from questions in book.");
    EXPECT_EQ(cells(3, 42, 37), "TO DISPLAY TIME, PRESS T, THEN ENTER.");
    EXPECT_EQ(cells(23, 40, 28), "WHEN YOU ARE DONE, PRESS F4.");
    EXPECT_EQ(cells(5, 3, 2), " 1");  // the picture's own number
    EXPECT_EQ(boxed_places(), std::set<int>{1});
    EXPECT_TRUE(pointer_at(49, 24));
    EXPECT_TRUE(filled_bubbles().empty());
    EXPECT_EQ(beeps(), 0);
}

TEST_F(AnswerSheetTest, TheSpaceBarWalksThePointerFromTheNumberAlongTheLettersAndBack)
{
    struct Case
    {
        int spaces;
        int abcde;
        int column;
    };
    const Case cases[] = {{1, 1, 56}, {3, 3, 120}, {5, 5, 184}, {6, 0, 24}, {7, 1, 56}};
    for (const Case& c : cases) {
        new_section();
        std::string keys;
        for (int k = 0; k < c.spaces; ++k) {
            keys += " SPACE";
        }
        EXPECT_FALSE(sheet(keys)) << c.spaces;
        EXPECT_EQ(number("ABCDE"), c.abcde) << c.spaces;
        EXPECT_EQ(number("GRFCOL"), c.column) << c.spaces;
        EXPECT_TRUE(pointer_at(49, c.column)) << c.spaces;
        for (const int other : {24, 56, 88, 120, 152, 184}) {
            if (other != c.column) {
                EXPECT_FALSE(pointer_at(49, other)) << c.spaces << " spaces, column " << other;
            }
        }
        EXPECT_EQ(number("ITEM"), 1);
        EXPECT_EQ(text("TEMPAR"), blanks(38));
    }
}

}  // namespace
}  // namespace verimont::app
