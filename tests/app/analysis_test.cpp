// Strengths and weaknesses: which type each question counts for, and the
// judgement at the edges of every type's thresholds.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/flow_fixture.h"

namespace verimont::app::test {
namespace {

// A question type: its counter, the questions of each section (1-6) that
// belong to it, and where its result is shown.
struct QuestionType
{
    const char* counter;
    // The outer index is the half, 0 or 1: the first or second section of the kind. The numbers
    // are 1-based within that section.
    std::vector<std::vector<int>> questions;  // per section of its kind: I/II, III/IV, V/VI
    // The row that shows the count; the judgement is read from the row below it.
    int line_row;
    int count_column;
    int screen;  // 0 Verbal, 1 Quantitative, 2 Analytical
};

// Both ends are included: range(1, 7) gives seven numbers.
std::vector<int> range(int first, int last)
{
    std::vector<int> numbers;
    for (int q = first; q <= last; ++q) {
        numbers.push_back(q);
    }
    return numbers;
}

// The first list is taken by value, so the caller's list is not changed by the insertion.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The order is fixed by the tests: the counts in each threshold case are matched to these entries
// by position, so a type added or moved here needs the same change there.
const std::vector<QuestionType>& question_types()
{
    static const std::vector<QuestionType> types = {
        {"VSUB1", {range(1, 7), range(1, 7)}, 5, 60, 0},
        {"VSUB2", {range(8, 16), range(8, 16)}, 8, 50, 0},
        {"VSUB3", {range(17, 27), range(17, 27)}, 11, 62, 0},
        {"VSUB4", {range(28, 38), range(28, 38)}, 14, 49, 0},
        {"QSUB1", {range(1, 15), range(1, 15)}, 5, 64, 1},
        {"QSUB2",
         {join(range(16, 20), range(26, 30)), join(range(16, 20), range(26, 30))},
         8,
         62,
         1},
        {"QSUB3", {range(21, 25), range(21, 25)}, 11, 60, 1},
        {"ASUB1", {join(range(8, 10), range(23, 25)), join(range(5, 7), range(23, 25))}, 5, 58, 2},
        {"ASUB2", {join(range(1, 7), range(11, 22)), join(range(1, 4), range(8, 22))}, 8, 61, 2},
    };
    return types;
}

// Right answers to the first `right` questions of the type (first section
// first); every other question answered wrongly.
void answer(std::string (&responses)[6], const QuestionType& type, int right)
{
    // The count runs on from the first half into the second. With 9 right for VSUB1, questions 1
    // to 7 of the first section use up seven, questions 1 and 2 of the second the other two, and
    // questions 3 to 7 there are answered wrongly.
    for (int half = 0; half < 2; ++half) {
        // Screen 2, half 1 gives index 5; answer_key counts sections from 1 and so is asked for 6.
        const int section = type.screen * 2 + half;  // 0-5
        const std::string key = answer_key(section + 1);
        for (int q : type.questions[half]) {
            responses[section][q - 1] = right-- > 0 ? key[q - 1] : wrong_letter(key[q - 1]);
        }
    }
}

// Builds the responses for each case, runs the whole analysis on them and compares the count and
// the judgement shown for each type.
TEST(Analysis, EachTypeIsJudgedAtTheEdgesOfItsThresholds)
{
    // Right answers per type (VSUB1 ... ASUB2) at each edge, and the word.
    struct Case
    {
        std::vector<int> right;
        const char* judgement;
    };
    // The first two rows lie on either side of the lower threshold and the next two on either side
    // of the upper one: VSUB1 goes from 6 to 7 and from 9 to 10. The last two rows are no right
    // answers and all of them, such as 2 x 7 = 14 for VSUB1.
    const Case cases[] = {
        {{6, 7, 9, 9, 15, 10, 5, 5, 15}, "below"},
        {{7, 8, 10, 10, 16, 11, 6, 6, 16}, "about"},
        {{9, 11, 14, 14, 22, 14, 7, 8, 23}, "about"},
        {{10, 12, 15, 15, 23, 15, 8, 9, 24}, "above"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, "below"},
        {{14, 18, 22, 22, 30, 20, 10, 12, 38}, "above"},
    };
    for (const Case& c : cases) {
        std::string responses[6];
        // Each string gets its section's full length first, because answer() assigns by index and
        // does not extend it.
        for (int s = 0; s < 6; ++s) {
            responses[s] = std::string(static_cast<std::size_t>(kSections[s].questions), ' ');
        }
        for (std::size_t t = 0; t < question_types().size(); ++t) {
            answer(responses, question_types()[t], c.right[t]);
        }
        // Each screen is read when its "Press ENTER." wait has run out of
        // keys: a fresh run for each, with one more ENTER.
        for (int screen = 0; screen < 3; ++screen) {
            SCOPED_TRACE(::testing::Message() << c.judgement << " screen " << screen);
            ProgramRun run;
            run.set_text("RESPAR", respar_of(responses));
            const auto outcome = run.run_with_keys(
                std::string(static_cast<std::size_t>(screen), '\r'), [&] { run.script.MAN200(); });
            // The program must still be waiting at the screen under test; if it had returned, the
            // cells would not be that screen's.
            EXPECT_EQ(outcome.end, ProgramRun::End::keys_ran_out);
            for (std::size_t t = 0; t < question_types().size(); ++t) {
                const QuestionType& type = question_types()[t];
                if (type.screen != screen) {
                    continue;
                }
                const std::string count = std::to_string(c.right[t]);
                // Reading starts one column early and covers four cells, so stray characters
                // beside the number fail too: 9 is expected as " 9  " and 15 as " 15 ".
                EXPECT_EQ(run.cells(type.line_row, type.count_column - 1, 4),
                          " " + count + std::string(3 - count.size(), ' '))
                    << type.counter;
                // All three judgement words have five letters, so the sentence fills exactly 34
                // cells.
                EXPECT_EQ(run.cells(type.line_row + 1, 12, 34),
                          std::string("correctly.  This is ") + c.judgement + " average.")
                    << type.counter;
            }
            EXPECT_EQ(run.cells(22, 60, 12), "Press ENTER.");
            // The 14 cells are the length of the "calculating..." message, which must be gone by
            // now.
            EXPECT_EQ(run.cells(23, 1, 14), std::string(14, ' '));  // no "calculating..."
        }
    }
}

// Uses blank responses, so that no answer is right and only headings, resets and the state left
// behind are tested.
TEST(Analysis, ScreenHeadingsAndTheCountersAfterTheAnalysis)
{
    const char* kinds[] = {"             Verbal", "          Quantitative",
                           "           Analytical"};
    for (int screen = 0; screen < 3; ++screen) {
        ProgramRun run;
        run.set_text("RESPAR", std::string(200, ' '));
        // A value left over from before would show up as 9 in the check below, since blank
        // responses add nothing to it.
        run.set_number("VSUB1", 9);  // counters start at 0 on every analysis
        run.run_with_keys(std::string(static_cast<std::size_t>(screen), '\r'),
                          [&] { run.script.MAN200(); });
        EXPECT_EQ(run.cells(1, 20, 36), "Analysis of Strengths and Weaknesses");
        // The heading is padded to 25 cells, so the rest of the field must be blank.
        EXPECT_EQ(run.cells(2, 20, 25),
                  kinds[screen] + std::string(25 - std::strlen(kinds[screen]), ' '));
        EXPECT_EQ(run.number("VSUB1"), 0);
    }
    ProgramRun run;
    run.set_text("RESPAR", std::string(200, ' '));
    // Three ENTERs answer the waits of all three screens, so this run returns instead of running
    // out of keys.
    EXPECT_EQ(run.run_with_keys("\r\r\r", [&] { run.script.MAN200(); }).end,
              ProgramRun::End::returned);
    // These values are what the last section leaves behind; the key string is that of section 6.
    EXPECT_EQ(run.number("SECT"), 7);
    EXPECT_EQ(run.number("MAXITM"), 25);
    EXPECT_EQ(run.text("KEYSTR"), answer_key(6));
}

// One right answer, to one question: the counter it goes to.
TEST(Analysis, EachQuestionCountsForItsType)
{
    // The section picks the answer key, while sect is the value put into SECT for the count. They
    // differ for the analytical sections: 5 goes with 3, and 6 with 7.
    struct Case
    {
        void (Script::*set_up)();
        void (Script::*count)();
        int section;
        std::int32_t sect;
        int question;
        const char* counter;
    };
    // Most questions sit at the edge of a type's range. Question 8 appears for both analytical
    // sections because it changes type: ASUB1 in section 5, ASUB2 in section 6.
    const Case cases[] = {
        {&Script::V1INIT, &Script::VCOUNT, 1, 1, 7, "VSUB1"},
        {&Script::V2INIT, &Script::VCOUNT, 2, 2, 8, "VSUB2"},
        {&Script::V1INIT, &Script::VCOUNT, 1, 1, 16, "VSUB2"},
        {&Script::V1INIT, &Script::VCOUNT, 1, 1, 17, "VSUB3"},
        {&Script::V2INIT, &Script::VCOUNT, 2, 2, 27, "VSUB3"},
        {&Script::V1INIT, &Script::VCOUNT, 1, 1, 28, "VSUB4"},
        {&Script::Q1INIT, &Script::QCOUNT, 3, 3, 15, "QSUB1"},
        {&Script::Q2INIT, &Script::QCOUNT, 4, 4, 16, "QSUB2"},
        {&Script::Q1INIT, &Script::QCOUNT, 3, 3, 20, "QSUB2"},
        {&Script::Q1INIT, &Script::QCOUNT, 3, 3, 21, "QSUB3"},
        {&Script::Q2INIT, &Script::QCOUNT, 4, 4, 25, "QSUB3"},
        {&Script::Q1INIT, &Script::QCOUNT, 3, 3, 26, "QSUB2"},
        {&Script::A1INIT, &Script::ACOUNT, 5, 3, 7, "ASUB2"},
        {&Script::A1INIT, &Script::ACOUNT, 5, 3, 8, "ASUB1"},
        {&Script::A1INIT, &Script::ACOUNT, 5, 3, 9, "ASUB1"},
        {&Script::A1INIT, &Script::ACOUNT, 5, 3, 10, "ASUB1"},
        {&Script::A1INIT, &Script::ACOUNT, 5, 3, 11, "ASUB2"},
        {&Script::A1INIT, &Script::ACOUNT, 5, 3, 23, "ASUB1"},
        {&Script::A2INIT, &Script::ACOUNT, 6, 7, 4, "ASUB2"},
        {&Script::A2INIT, &Script::ACOUNT, 6, 7, 5, "ASUB1"},
        {&Script::A2INIT, &Script::ACOUNT, 6, 7, 8, "ASUB2"},
        {&Script::A2INIT, &Script::ACOUNT, 6, 7, 9, "ASUB2"},
        {&Script::A2INIT, &Script::ACOUNT, 6, 7, 23, "ASUB1"},
    };
    const char* counters[] = {"VSUB1", "VSUB2", "VSUB3", "VSUB4", "QSUB1",
                              "QSUB2", "QSUB3", "ASUB1", "ASUB2"};
    for (const Case& c : cases) {
        // A fresh run for each case keeps one case's count out of the next.
        ProgramRun run;
        SCOPED_TRACE(::testing::Message() << "section " << c.section << " question " << c.question);
        (run.script.*c.set_up)();
        // Set after the set-up routine, so that the count sees this value whatever the set-up left
        // in SECT.
        run.set_number("SECT", c.sect);
        const std::string key = answer_key(c.section);
        // Every other question stays blank, so a single match with the key is all there is to
        // count.
        std::string responses(key.size(), ' ');
        responses[c.question - 1] = key[c.question - 1];
        run.set_text("TEMPAR", responses);
        (run.script.*c.count)();
        // All nine counters are checked, so an answer counted for a second type as well fails the
        // test.
        for (const char* counter : counters) {
            EXPECT_EQ(run.number(counter), std::strcmp(counter, c.counter) == 0 ? 1 : 0) << counter;
        }
    }
}

}  // namespace
}  // namespace verimont::app::test
