// The reviews of the timed test and the Verbal and Analytical explanations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/explanation_fixture.h"

namespace verimont::app::explanation_test {
namespace {

using ReviewTest = ExplanationTest;

// The explanation frame of every question, section by section.
const std::vector<int> kSectionIFrames = {
    1,   7,   13,  19,  25,  31,  37,  43,  49,  55,  61,  67,  73,  79,  85,  91,  97,  103, 109,
    115, 121, 127, 133, 139, 146, 152, 158, 164, 170, 176, 182, 188, 194, 200, 206, 212, 218, 224};
const std::vector<int> kSectionIIFrames = {
    251, 257, 263, 269, 275, 281, 287, 293, 299, 305, 311, 317, 323, 329, 335, 341, 347, 353, 359,
    365, 371, 377, 383, 389, 395, 401, 407, 413, 419, 425, 431, 437, 443, 449, 455, 461, 467, 473};
const std::vector<int> kSectionVFrames = {601, 602, 603, 608, 613, 618, 623, 624, 625,
                                          626, 627, 628, 633, 634, 639, 644, 645, 650,
                                          651, 656, 661, 662, 667, 672, 677};
const std::vector<int> kSectionVIFrames = {701, 702, 703, 704, 705, 706, 711, 716, 721,
                                           726, 731, 736, 737, 742, 743, 744, 749, 750,
                                           755, 756, 757, 758, 759, 764, 769};

TEST_F(ReviewTest, VerbalExplanationFramesOfEveryQuestion)
{
    // Practice mode, answered right: the question's explanation from row 1,
    // column 5 (Section I question 24 then waits before its second page).
    for (int section : {1, 2}) {
        const std::vector<int>& frames = section == 1 ? kSectionIFrames : kSectionIIFrames;
        for (int item = 1; item <= 38; ++item) {
            question(section, item, key_letter(item));
            set_text("MODE", "P");
            ends_with_keys("", [&] { script.VEXPL(); });
            EXPECT_EQ(frame_at(1, 5), frames[item - 1]) << "section " << section << " " << item;
            EXPECT_EQ(number_of("FRANUM"), frames[item - 1]);
        }
    }
}

TEST_F(ReviewTest, AnalyticalExplanationFramesAndWrongChoicesOfEveryQuestion)
{
    // The explanation from row 2, column 3; the questions with wrong-choice
    // frames then wait for a letter.
    struct Case
    {
        int section;
        const std::vector<int>& frames;
        std::set<int> with_wrong_choices;
    };
    const Case cases[] = {
        {5, kSectionVFrames, {3, 4, 5, 6, 12, 14, 15, 17, 19, 20, 22, 23, 24, 25}},
        {6, kSectionVIFrames, {6, 7, 8, 9, 10, 11, 13, 16, 18, 23, 24, 25}},
    };
    for (const Case& c : cases) {
        for (int item = 1; item <= 25; ++item) {
            question(c.section, item, ' ');
            set_text("MODE", "P");
            const bool ended =
                ends_with_keys("", [&] { c.section == 5 ? script.AEXPL5() : script.AEXPL6(); });
            EXPECT_EQ(frame_at(2, 3), c.frames[item - 1]) << "section " << c.section << " " << item;
            EXPECT_EQ(ended, !c.with_wrong_choices.contains(item))
                << "section " << c.section << " " << item;
        }
    }
}

TEST_F(ReviewTest, VerbalLayouts)
{
    // Given a screen full of 'X' in 0x4F, when a question is explained in
    // practice mode (key C), then the boxes and bars are those of its layout,
    // the correct choice (FRANUM + 3) is in the lower box, and the screen was
    // cleared first only for the tall layout and for the question after it.
    // Section I question 24 shows the second page of its question (FRANUM + 1)
    // after a key, and its choices are one frame further on.
    enum class Layout
    {
        normal,
        tall
    };
    struct Case
    {
        int section;
        int item;
        Layout layout;
        bool fresh_screen;
        int pages = 1;
    };
    const Case cases[] = {
        {1, 3, Layout::normal, false},  {1, 24, Layout::tall, true, 2},
        {1, 25, Layout::tall, true},    {1, 26, Layout::normal, true},
        {1, 27, Layout::normal, false}, {1, 20, Layout::normal, false},
        {1, 21, Layout::normal, false}, {2, 20, Layout::tall, true},
        {2, 21, Layout::normal, true},  {2, 22, Layout::normal, false},
        {2, 24, Layout::normal, false}, {2, 25, Layout::normal, false},
        {2, 26, Layout::normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("section " + std::to_string(c.section) + " question " +
                     std::to_string(c.item));
        for (int row = 0; row < 25; ++row) {
            machine.pc().set_cursor_position(row, 0);
            machine.pc().write_character('X', 0x4F, 80);
        }
        question(c.section, c.item, key_letter(c.item));
        set_text("MODE", "P");
        set_text("S", "C");
        set_text("KEY", "C");
        ASSERT_TRUE(ends_with_keys(c.pages == 2 ? "\r" : "", [&] { script.VEXPL(); }));

        const bool tall = c.layout == Layout::tall;
        const int upper_bottom = tall ? 18 : 12;
        const int lower_top = tall ? 19 : 14;
        EXPECT_EQ(machine.attribute_at(0, 4), 0x10);
        EXPECT_EQ(machine.attribute_at(upper_bottom, 75), 0x10);
        for (int column : {3, 76}) {
            EXPECT_EQ(machine.char_at(0, column), ' ');
            EXPECT_EQ(machine.attribute_at(0, column), 0x66);
            EXPECT_EQ(machine.attribute_at(upper_bottom, column), 0x66);
            EXPECT_EQ(machine.attribute_at(lower_top, column), 0x70);
        }
        if (!tall) {
            EXPECT_EQ(cells(13, 0, 80), std::string(80, ' '));
            EXPECT_EQ(machine.attribute_at(13, 0), 0x00);
            EXPECT_EQ(machine.attribute_at(13, 79), 0x00);
        }
        EXPECT_EQ(machine.attribute_at(23, 76), 0x70);
        EXPECT_EQ(frame_at(1, 5), number_of("FRANUM") + c.pages - 1);
        EXPECT_EQ(frame_at(lower_top + 1, 5), number_of("FRANUM") + c.pages - 1 + 3);
        EXPECT_EQ(machine.attribute_at(lower_top + 1, 5), 0x70);
        // Outside every box: what the screen held, or a fresh screen.
        EXPECT_EQ(machine.char_at(24, 0), c.fresh_screen ? ' ' : 'X');
        EXPECT_EQ(machine.attribute_at(24, 0), c.fresh_screen ? 0x07 : 0x4F);
    }
}

TEST_F(ReviewTest, WrongVerbalAnswerShowsTheResponseThenTheCorrectChoice)
{
    // Section I question 4 (key D, explanation 19) answered B.
    respond(1, 4, 'B');
    const auto review = [&] {
        set_up_section(1);
        script.VERB1();
    };

    ASSERT_FALSE(ends_with_keys("", review));
    EXPECT_EQ(frame_at(1, 5), 19);
    EXPECT_EQ(frame_at(15, 5), 21);
    EXPECT_EQ(cells(22, 40, 37), "Press ENTER for the correct response.");
    EXPECT_EQ(cells(23, 4, 30), std::string(30, ' '));

    ASSERT_FALSE(ends_with_keys("\r", review));
    EXPECT_EQ(frame_at(1, 5), 19);
    EXPECT_EQ(frame_at(15, 5), 23);
    EXPECT_EQ(cells(22, 40, 37), std::string(37, ' '));
    EXPECT_EQ(cells(23, 4, 20), "Your response was B.");
    EXPECT_EQ(machine.attribute_at(23, 22), 0x74);
    EXPECT_EQ(cells(23, 50, 12), "Press ENTER.");

    // The confirming key is the only way on; then the review is over.
    const int beeps = error_beeps();
    EXPECT_TRUE(ends_with_keys("\r x\r", review));
    EXPECT_EQ(error_beeps(), beeps + 2);
}

TEST_F(ReviewTest, OmittedVerbalQuestionShowsTheCorrectChoiceAtOnce)
{
    // Section I question 5 (key E, explanation 25) left blank.
    respond(1, 5, ' ');
    ASSERT_FALSE(ends_with_keys("", [&] {
        set_up_section(1);
        script.VERB1();
    }));
    EXPECT_EQ(frame_at(1, 5), 25);
    EXPECT_EQ(frame_at(15, 5), 30);
    EXPECT_EQ(cells(22, 40, 37), std::string(37, ' '));
    EXPECT_EQ(cells(23, 4, 27), "You omitted this item.     ");
    EXPECT_EQ(cells(23, 50, 12), "Press ENTER.");
}

TEST_F(ReviewTest, SectionIQuestion24ShowsItsSecondPageAfterAKey)
{
    // Question 24 (key D, explanation 139, second page 140, choices 141-145)
    // answered A.
    respond(1, 24, 'A');
    const auto review = [&] {
        set_up_section(1);
        script.VERB1();
    };

    ASSERT_FALSE(ends_with_keys("", review));
    EXPECT_EQ(frame_at(1, 5), 139);
    EXPECT_EQ(cells(22, 40, 12), "Press ENTER.");
    EXPECT_EQ(frame_at(20, 5), -1);

    ASSERT_FALSE(ends_with_keys("\r", review));
    EXPECT_EQ(frame_at(1, 5), 140);
    EXPECT_EQ(frame_at(20, 5), 141);
    EXPECT_EQ(cells(22, 40, 37), "Press ENTER for the correct response.");

    ASSERT_FALSE(ends_with_keys("\r\r\r", review));
    EXPECT_EQ(frame_at(1, 5), 140);
    EXPECT_EQ(frame_at(20, 5), 144);
    EXPECT_EQ(cells(23, 4, 20), "Your response was A.");
}

TEST_F(ReviewTest, WrongChoiceOfAnAnalyticalQuestionOnRequest)
{
    // Section V question 3 (key C, explanation 603) answered B: each wrong
    // letter shows its own frame, the letters after the key one further on.
    struct Case
    {
        const char* keys;
        int frame;
    };
    for (const Case c : {Case{"A\r", 604}, Case{"b\r", 605}, Case{"D\r", 606}, Case{"E\r", 607}}) {
        question(5, 3, 'B');
        ASSERT_TRUE(ends_with_keys(c.keys, [&] { script.AEXPL5(); })) << c.keys;
        EXPECT_EQ(frame_at(2, 3), c.frame) << c.keys;
        EXPECT_EQ(cells(23, 4, 20), "Your response was B.") << c.keys;
    }

    // The correct letter, two letters and a letter beyond E beep and are
    // asked for again; ENTER alone leaves the explanation as it is.
    question(5, 3, 'B');
    const int beeps = error_beeps();
    ASSERT_FALSE(ends_with_keys("C\r", [&] { script.AEXPL5(); }));
    EXPECT_EQ(error_beeps(), beeps + 1);
    EXPECT_TRUE(ends_with_keys("AB\rF\r\r", [&] { script.AEXPL5(); }));
    EXPECT_EQ(error_beeps(), beeps + 3);
    EXPECT_EQ(frame_at(2, 3), 603);
}

TEST_F(ReviewTest, ReviewWithEverythingRightShowsNothing)
{
    struct Case
    {
        int section;
        void (Script::*review)();
    };
    const Case cases[] = {{1, &Script::VERB1}, {2, &Script::VERB2}, {3, &Script::QUAN1},
                          {4, &Script::QUAN2}, {5, &Script::ANAL1}, {6, &Script::ANAL2}};
    for (const Case& c : cases) {
        set_up_section(c.section);
        EXPECT_TRUE(ends_with_keys("", [&] { (script.*c.review)(); })) << c.section;
        EXPECT_EQ(number_of("ITEM"), kReviewSections[c.section].questions + 1);
    }
    for (const std::string& event : machine.events()) {
        EXPECT_NE(event, "mode 4");
    }
    EXPECT_EQ(cells(1, 0, 80), std::string(80, ' '));
}

TEST_F(ReviewTest, EveryWrongOrOmittedQuestionInTurn)
{
    // Section VI questions 1 (answered C) and 2 (omitted): each explanation
    // on a gray screen, then "Press ENTER."
    respond(6, 1, 'C');
    respond(6, 2, ' ');
    const auto review = [&] {
        set_up_section(6);
        script.ANAL2();
    };
    ASSERT_FALSE(ends_with_keys("", review));
    EXPECT_EQ(frame_at(2, 3), 701);
    EXPECT_EQ(cells(23, 4, 20), "Your response was C.");
    EXPECT_EQ(machine.attribute_at(0, 0), 0x70);
    EXPECT_EQ(machine.attribute_at(1, 2), 0x10);
    EXPECT_EQ(cells(23, 50, 12), "Press ENTER.");

    ASSERT_FALSE(ends_with_keys("\r", review));
    EXPECT_EQ(frame_at(2, 3), 702);
    EXPECT_EQ(cells(23, 4, 27), "You omitted this item.     ");
    EXPECT_TRUE(ends_with_keys("\r\r", review));
}

TEST_F(ReviewTest, F4LeavesTheReview)
{
    // Two questions answered wrongly; F4 at a wait of the first ends the
    // review with JUMP = 1, without a key for the second.
    const std::string f4("\0>", 2);
    struct Response
    {
        int item;
        char letter;
    };
    struct Case
    {
        const char* wait;
        int section;
        void (Script::*review)();
        std::vector<Response> responses;
        std::string keys;
        int frame;  // the first question's explanation, still shown
        int frame_row;
        int frame_column;
    };
    const Case cases[] = {
        {"the correct response", 1, &Script::VERB1, {{4, 'B'}, {9, 'A'}}, f4, 19, 1, 5},
        {"the review's Press ENTER", 1, &Script::VERB1, {{5, ' '}, {9, 'A'}}, f4, 25, 1, 5},
        // VEXPL looks at JUMP only after the wait for the correct response
        // that follows the user's choice: one more key before it leaves.
        {"the second page", 1, &Script::VERB1, {{24, 'A'}, {30, ' '}}, f4 + "\r", 139, 1, 5},
        {"the closing step", 4, &Script::QUAN2, {{1, ' '}, {30, ' '}}, f4, 541, 1, 1},
        {"a page exchange", 4, &Script::QUAN2, {{27, 'A'}, {30, ' '}}, " " + f4, 575, 1, 1},
        {"the wrong-choice letter", 5, &Script::ANAL1, {{3, ' '}, {25, ' '}}, f4, 603, 2, 3},
        {"the review's Press ENTER", 5, &Script::ANAL1, {{1, 'B'}, {25, ' '}}, f4, 601, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        all_answered_right();
        for (const Response& response : c.responses) {
            respond(c.section, response.item, response.letter);
        }
        set_up_section(c.section);
        EXPECT_TRUE(ends_with_keys(c.keys, [&] { (script.*c.review)(); }));
        EXPECT_EQ(number_of("JUMP"), 1);
        EXPECT_EQ(frame_at(c.frame_row, c.frame_column), c.frame);
    }
}

TEST_F(ReviewTest, PracticeModeShowsOnlyTheCorrectChoiceAndNoResponseLine)
{
    // Section I question 4 (key D) answered B in practice mode.
    question(1, 4, 'B');
    set_text("MODE", "P");
    ASSERT_TRUE(ends_with_keys("", [&] { script.VEXPL(); }));
    EXPECT_EQ(frame_at(15, 5), 23);
    EXPECT_EQ(cells(22, 40, 37), std::string(37, ' '));
    EXPECT_EQ(cells(23, 4, 27), std::string(27, ' '));

    // Section V question 3 answered B: the wrong choice asked for, no line.
    question(5, 3, 'B');
    set_text("MODE", "P");
    ASSERT_TRUE(ends_with_keys("A\r", [&] { script.AEXPL5(); }));
    EXPECT_EQ(frame_at(2, 3), 604);
    EXPECT_EQ(cells(23, 4, 27), std::string(27, ' '));
}

}  // namespace
}  // namespace verimont::app::explanation_test
