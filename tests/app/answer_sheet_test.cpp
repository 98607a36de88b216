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

// The program's events as the host is told them, one word each.
class EventLog : public platform::ProgramEvents
{
  public:
    void sheet_shown() override { seen += "shown "; }
    void sheet_left() override { seen += "left "; }
    void five_minutes_left() override { seen += "warning "; }
    void time_up() override { seen += "time-up "; }

    std::string seen;
};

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

    graphics::State& rt() { return machine.rt(); }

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

    // The characters shown in text cells, read from their dots.
    std::string cells(int row, int column, int length)
    {
        return machine.graphics_cells(row, column, length);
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
    EventLog events;
    Script script{machine.rt(), events};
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

TEST_F(AnswerSheetTest, EntriesMarkAndMoveOn)
{
    struct Case
    {
        const char* keys;
        char response;  // of question 1
        int item;       // the question boxed afterwards
    };
    const Case cases[] = {
        {"ENTER", ' ', 2},                    // under the number: no mark
        {"SPACE SPACE SPACE ENTER", 'C', 2},  // under C: C
        {"\"BX\" ENTER", 'B', 2},             // the first character counts
        {"\"e\" ENTER", 'E', 2},              // in capitals
        {"SPACE SPACE \"D\" ENTER", 'D', 2},  // a typed letter before the pointer's
        {"\"A\" ENTER \"1\" ENTER \"C\" ENTER", 'C', 2},
    };
    for (const Case& c : cases) {
        new_section();
        EXPECT_FALSE(sheet(c.keys)) << c.keys;
        EXPECT_EQ(text("TEMPAR"), c.response + blanks(37)) << c.keys;
        EXPECT_EQ(number("ITEM"), c.item) << c.keys;
        EXPECT_EQ(boxed_places(), std::set<int>{c.item}) << c.keys;
        EXPECT_TRUE(pointer_at(8 * place_of(c.item).row + 9, 8 * place_of(c.item).column))
            << c.keys;
        const int letter = c.response == ' ' ? 0 : c.response - 'A' + 1;
        EXPECT_EQ(filled_bubbles(), (letter == 0 ? std::set<Mark>{} : std::set<Mark>{{1, letter}}))
            << c.keys;
        // Every letter of line 1 is shown in its bubble, but the marked
        // one, whose cell the fill covers.
        for (int other = 1; other <= 5; ++other) {
            EXPECT_EQ(cells(5, 3 + 4 * other, 1),
                      other == letter ? "\xDB" : std::string(1, 'A' + other - 1))
                << c.keys << ", letter " << other;
        }
    }
    EXPECT_EQ(beeps(), 0);
}

TEST_F(AnswerSheetTest, AMarkChangedWithThePointerLeavesTheSheetAsTheTypedChangeDoes)
{
    // Given question 1 marked C, then the box back on it
    // When the pointer walks under a letter and ENTER or a typed letter
    //   marks it again
    // Then every dot is as after the same change typed letter by letter
    struct Case
    {
        const char* with_pointer;
        const char* typed;
    };
    const Case cases[] = {
        {"\"C\" ENTER \"1\" ENTER SPACE SPACE SPACE ENTER", "\"C\" ENTER \"1\" ENTER \"C\" ENTER"},
        {"\"C\" ENTER \"1\" ENTER SPACE SPACE SPACE \"D\" ENTER \"1\" ENTER \"C\" ENTER",
         "\"C\" ENTER \"1\" ENTER \"D\" ENTER \"1\" ENTER \"C\" ENTER"},
    };
    for (const Case& c : cases) {
        new_section();
        EXPECT_FALSE(sheet(c.typed));
        const auto memory = machine.pc().cga_memory();
        const std::string typed(memory.begin(), memory.end());
        new_section();
        EXPECT_FALSE(sheet(c.with_pointer));
        const std::string with_pointer(memory.begin(), memory.end());
        int differing = 0;
        for (std::size_t b = 0; b < typed.size(); ++b) {
            differing += typed[b] != with_pointer[b] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << c.with_pointer;
        EXPECT_EQ(text("TEMPAR").substr(0, 1), "C") << c.with_pointer;
    }
}

TEST_F(AnswerSheetTest, ChangingPagesRedrawsTheirMarks)
{
    // Given question 1 marked A on page 1 and question 23 marked C on page 2
    const char* marked = "\"A\" ENTER \"23\" ENTER \"C\" ENTER ";
    struct Case
    {
        std::string keys;
        int page;
        std::set<Mark> marks;
        int place;  // of the box
        int item;
    };
    const Case cases[] = {
        {std::string(marked), 2, {{2, 3}}, 3, 24},
        // Back on page 1 from page 2
        {marked + std::string("\"3\" ENTER"), 1, {{1, 1}}, 3, 3},
        // From page 1 to the fourth line of page 2
        {marked + std::string("\"3\" ENTER \"25\" ENTER"), 2, {{2, 3}}, 4, 25},
        // Answering question 21 shows page 2 with the box on 22
        {marked + std::string("\"21\" ENTER \"E\" ENTER"), 2, {{2, 3}}, 1, 22},
        // A jump within a page
        {marked + std::string("\"30\" ENTER"), 2, {{2, 3}}, 9, 30},
    };
    for (const Case& c : cases) {
        new_section();
        EXPECT_FALSE(sheet(c.keys)) << c.keys;
        EXPECT_EQ(page(), c.page) << c.keys;
        EXPECT_EQ(filled_bubbles(), c.marks) << c.keys;
        EXPECT_EQ(boxed_places(), std::set<int>{c.place}) << c.keys;
        EXPECT_EQ(number("ITEM"), c.item) << c.keys;
        EXPECT_EQ(number("QUEST"), c.place) << c.keys;
        EXPECT_EQ(number("ABCDE"), 0) << c.keys;
        EXPECT_EQ(cells(1, 30, 7), "SECTION") << c.keys;
    }
}

TEST_F(AnswerSheetTest, EntriesThatAreNoQuestionBeepAndChangeNothing)
{
    for (const char* keys : {"\"0\" ENTER", "\"39\" ENTER", "\"Q\" ENTER", "\"T5\" ENTER"}) {
        new_section();
        const int before = beeps();
        EXPECT_FALSE(sheet(keys)) << keys;
        EXPECT_EQ(beeps() - before, 1) << keys;
        EXPECT_EQ(number("ITEM"), 1) << keys;
        EXPECT_EQ(boxed_places(), std::set<int>{1}) << keys;
        EXPECT_EQ(text("TEMPAR"), blanks(38)) << keys;
    }
}

TEST_F(AnswerSheetTest, PastTheLastQuestionTheBoxStaysAndNothingIsStoredBeyondIt)
{
    // Question 38 is place 17 of page 2: the right column's third line.
    EXPECT_TRUE(sheet("\"38\" ENTER \"A\" ENTER \"B\" ENTER ENTER F4"));
    EXPECT_EQ(text("TEMPAR"), blanks(37) + "B");
    EXPECT_EQ(number("ITEM"), 38);
    EXPECT_EQ(number("QUEST"), 17);
    EXPECT_EQ(number("BOXROW"), 9);
    EXPECT_EQ(number("BOXCOL"), 57);
    EXPECT_EQ(filled_bubbles(), (std::set<Mark>{{17, 2}}));
    EXPECT_EQ(boxed_places(), std::set<int>{17});
    EXPECT_EQ(beeps(), 0);
}

TEST_F(AnswerSheetTest, F4EndsTheSectionWithTheResponsesAsMarked)
{
    EXPECT_TRUE(sheet("\"B\" ENTER ENTER \"D\" ENTER F4 \"A\" ENTER"));
    EXPECT_EQ(text("TEMPAR"), "B D" + blanks(35));
    EXPECT_EQ(number("JUMP"), 0);
    // F4 was the last key SHEET read.
    const std::vector<std::string> events = machine.events();
    EXPECT_EQ(events.back(), "key 62");
}

TEST_F(AnswerSheetTest, TShowsTheMinutesLeftUnderlinedAndTAgainRemovesThem)
{
    // Given the time shown at the start and an entry two minutes later
    EXPECT_FALSE(sheet("\"T\" ENTER WAIT 125s SPACE"));
    // Then the line shows 28 minutes, the number underlined
    EXPECT_EQ(cells(3, 1, 28), "TIME REMAINING: 28   MINUTES");
    EXPECT_EQ(number("TIMESW"), 1);
    for (int column = 134; column <= 160; ++column) {
        EXPECT_TRUE(dot(32, column)) << column;
    }
    EXPECT_EQ(cells(3, 42, 10), "TO DISPLAY");

    // When T comes again
    new_section();
    EXPECT_FALSE(sheet("\"T\" ENTER \"T\" ENTER"));
    // Then row 3 holds only its own text and the underline is gone
    EXPECT_EQ(cells(3, 0, 42), blanks(42));
    for (int column = 134; column <= 160; ++column) {
        EXPECT_FALSE(dot(32, column)) << column;
    }
    EXPECT_EQ(number("TIMESW"), 0);
}

TEST_F(AnswerSheetTest, TheClockWarnsOnceAfter25MinutesAndEndsTheSectionAfter31)
{
    struct Case
    {
        const char* keys;
        int beeps;
        bool ended;
        const char* responses;
    };
    const Case cases[] = {
        {"WAIT 1499s \"A\" ENTER", 0, false, "A"},
        // The first wait after 1500 s warns, later ones do not.
        {"WAIT 1501s \"A\" ENTER", 3, false, "A"},
        {"WAIT 1501s \"A\" ENTER WAIT 200s \"B\" ENTER", 3, false, "AB"},
        // At 1859 s a minute is still left; at 1861 s the time is up: three
        // beeps, and the entry then read ends the section unused.
        {"WAIT 1859s \"A\" ENTER WAIT 2s \"B\" ENTER \"C\" ENTER", 6, true, "AB"},
        // An entry whose wait began in time is used, however late it comes.
        {"WAIT 1501s \"A\" ENTER WAIT 400s \"B\" ENTER", 6, false, "AB"},
    };
    for (const Case& c : cases) {
        new_section();
        const int before = beeps();
        EXPECT_EQ(sheet(c.keys), c.ended) << c.keys;
        EXPECT_EQ(beeps() - before, c.beeps) << c.keys;
        const std::string responses = c.responses;
        EXPECT_EQ(text("TEMPAR"), responses + blanks(38 - static_cast<int>(responses.size())))
            << c.keys;
        EXPECT_EQ(number("JUMP"), 0) << c.keys;
    }
}

TEST_F(AnswerSheetTest, TellsTheHostOfTheSheetTheWarningAndTheEndOfTheTime)
{
    struct Case
    {
        const char* keys;
        const char* seen;
    };
    const Case cases[] = {
        {"\"A\" ENTER F4", "shown left "},
        {"WAIT 1501s \"A\" ENTER WAIT 200s \"B\" ENTER F4", "shown warning left "},
        // A minute left at 1859 s warns; at 1861 s the time is up.
        {"WAIT 1859s \"A\" ENTER WAIT 2s \"B\" ENTER \"C\" ENTER", "shown warning time-up left "},
        // Still waiting: the sheet is not left.
        {"WAIT 1501s \"A\" ENTER", "shown warning "},
    };
    for (const Case& c : cases) {
        new_section();
        events.seen.clear();
        sheet(c.keys);
        EXPECT_EQ(events.seen, c.seen) << c.keys;
    }
}

TEST_F(AnswerSheetTest, TimeShownAfterTheEndEndsTheSection)
{
    // T at a wait that began before 1860 s, read after it
    EXPECT_TRUE(sheet("WAIT 1900s \"T\" ENTER"));
    EXPECT_EQ(number("REMAIN"), 0);
    EXPECT_EQ(cells(3, 1, 28), "TIME REMAINING: 0    MINUTES");
    EXPECT_EQ(beeps(), 3);
}

class AnswerRowTest : public AnswerSheetTest
{
  protected:
    void SetUp() override
    {
        AnswerSheetTest::SetUp();
        script.run(SETNUM, "7,ITEM");
    }
};

TEST_F(AnswerRowTest, ShowsTheQuestionItsBubblesAndThePointerUnderItsNumber)
{
    EXPECT_FALSE(ansrow(""));
    EXPECT_EQ(cells(1, 30, 7), "SECTION");
    EXPECT_EQ(cells(5, 3, 2), "7 ");
    for (int letter = 1; letter <= 5; ++letter) {
        EXPECT_EQ(cells(5, 3 + 4 * letter, 1), std::string(1, 'A' + letter - 1));
    }
    EXPECT_EQ(cells(20, 4, 31), "Mark one letter, A to E.       ");
    EXPECT_TRUE(pointer_at(49, 24));
    EXPECT_TRUE(dot(38, 22));  // the box around the number
    EXPECT_TRUE(filled_bubbles().empty());
}

TEST_F(AnswerRowTest, AcceptsALetterOrThePointersLetter)
{
    struct Case
    {
        const char* keys;
        const char* answer;
        int beeps;
    };
    const Case cases[] = {
        {"\"A\" ENTER", "A", 0},
        {"ENTER \"a\" ENTER", "A", 1},  // ENTER under the number beeps
        {"SPACE SPACE ENTER", "B", 0},
        {"SPACE SPACE SPACE SPACE SPACE SPACE SPACE ENTER", "A", 0},  // round to A again
        {"\"AB\" ENTER \"F\" ENTER \"E\" ENTER", "E", 2},
    };
    for (const Case& c : cases) {
        const int before = beeps();
        EXPECT_TRUE(ansrow(c.keys)) << c.keys;
        EXPECT_EQ(text("S"), c.answer) << c.keys;
        EXPECT_EQ(beeps() - before, c.beeps) << c.keys;
        const int letter = c.answer[0] - 'A' + 1;
        EXPECT_EQ(filled_bubbles(), (std::set<Mark>{{1, letter}})) << c.keys;
        EXPECT_EQ(cells(5, 3 + 4 * letter, 1), "\xDB") << c.keys;
    }
}

TEST_F(AnswerRowTest, TheSpaceBarMovesThePointerAtOnce)
{
    EXPECT_FALSE(ansrow("SPACE"));
    EXPECT_EQ(number("ABCDE"), 1);
    EXPECT_TRUE(pointer_at(49, 56));
    EXPECT_FALSE(pointer_at(49, 24));
}

TEST_F(AnswerRowTest, F4LeavesWithJump1)
{
    EXPECT_TRUE(ansrow("F4"));
    EXPECT_EQ(number("JUMP"), 1);
    EXPECT_TRUE(filled_bubbles().empty());
}

}  // namespace
}  // namespace verimont::app
