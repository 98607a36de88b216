// The answer list of a section and the score report.
#include <gtest/gtest.h>

#include "app/flow_fixture.h"

namespace verimont::app::test {
namespace {

// The pages printed so far, one a form feed.
std::vector<std::string> printed_pages(ProgramRun& run)
{
    std::vector<std::string> pages;
    // A run that has printed nothing may have no PRINTER.TXT at all, so a missing file counts as
    // empty text and gives no pages.
    const std::string printed = std::filesystem::exists(run.machine.folder() / "PRINTER.TXT")
                                    ? run.machine.read_file("PRINTER.TXT")
                                    : "";
    std::size_t start = 0;
    // Only text closed by a form feed becomes a page: "A\fB\f" gives "A" and "B", while a
    // remainder after the last form feed is dropped. Tests that count pages therefore count
    // completed ones.
    for (std::size_t end = printed.find('\f'); end != std::string::npos;
         end = printed.find('\f', start)) {
        pages.push_back(printed.substr(start, end - start));
        start = end + 1;
    }
    return pages;
}

// One response string mixes right, wrong, invalid and blank answers, so the same run checks the
// layout of the list, the summary line and the counters behind it.
TEST_F(FlowTest, TheAnswerListShowsEveryQuestionInThreeColumnsAndCountsThem)
{
    script.V1INIT();
    const std::string key = answer_key(1);
    // Blanks stand for unanswered questions. Of the 38, two are then made right (1 and 14) and two
    // wrong (2 and 38). The 'x' of question 3 joins the 33 left blank, which gives 34 omitted.
    std::string responses(38, ' ');
    responses[0] = key[0];                  // 1 right
    responses[1] = wrong_letter(key[1]);    // 2 wrong
    responses[2] = 'x';                     // 3 not a letter A-E: omitted
    responses[13] = key[13];                // 14 right
    responses[37] = wrong_letter(key[37]);  // 38 wrong
    set_text("TEMPAR", responses);
    set_text("TITLE", "A TITLE");

    const auto outcome = run_with_keys(kEnter, [&] { script.ANSLST(); });
    EXPECT_EQ(outcome.end, End::returned);

    EXPECT_EQ(cells(0, 25, 7), "A TITLE");
    EXPECT_EQ(cells(1, 30, 18), "Test Form KW52 - 3");
    EXPECT_EQ(cells(3, 1, 8), "TEXT 794");
    EXPECT_EQ(cells(21, 1, 8), "TEXT 795");
    // Builds the text of one list entry: number, period, four blanks, response, eight blanks,
    // correct letter. That is 16 characters for a one-digit number and 17 for a two-digit one.
    auto line = [&](int q, char response) {
        return std::to_string(q) + ".    " + response + "        " + key[q - 1];
    };
    struct Place
    {
        int question;
        int row;
        int column;
        char response;
    };
    // Each column holds 13 questions on rows 6 to 18, so question q stands on row 6 + (q - 1) %
    // 13: question 38 gives 6 + 37 % 13 = 17. The entries chosen include both ends of the first
    // two columns' number ranges, where a slip in the wrap would show.
    const Place places[] = {
        {1, 6, 1, key[0]},    {2, 7, 1, wrong_letter(key[1])},
        {3, 8, 1, ' '},       {9, 14, 1, ' '},
        {10, 15, 0, ' '},     {13, 18, 0, ' '},
        {14, 6, 31, key[13]}, {26, 18, 31, ' '},
        {27, 6, 61, ' '},     {38, 17, 61, wrong_letter(key[37])},
    };
    for (const Place& place : places) {
        const std::string expected = line(place.question, place.response);
        EXPECT_EQ(cells(place.row, place.column, static_cast<int>(expected.size())), expected)
            << "question " << place.question;
    }
    // The number ends in column 1, 32 or 62, whatever its digits.
    EXPECT_EQ(cells(15, 0, 17), "10.    " + std::string(1, ' ') + "        " + key[9]);
    // Questions 27 to 38 fill only twelve of the third column's thirteen rows, so its row 18 must
    // stay blank.
    EXPECT_EQ(cells(18, 61, 19), std::string(19, ' '));
    // The whole 80-column row is compared: two leading blanks, 72 characters of summary and six
    // trailing blanks, so leftovers on either side would fail.
    EXPECT_EQ(machine.row_text(20),
              "  Number correct: 2.       Number incorrect: 2.        Number omitted: 34." +
                  std::string(6, ' '));
    // The variables are checked as well as the screen, and together they must account for every
    // question: 2 + 2 + 34 = 38.
    EXPECT_EQ(number("RIGHT"), 2);
    EXPECT_EQ(number("WRONG"), 2);
    EXPECT_EQ(number("OMIT"), 34);
    EXPECT_EQ(count_events("print-screen"), 0);
}

// The list has to stop at the section's own length. With 13 questions a column, question 25 falls
// on row 6 + 24 % 13 = 17 of the middle column, and question 30 on row 6 + 29 % 13 = 9 of the
// right one.
TEST(AnswerList, ShorterSectionsEndInTheMiddleOrRightColumn)
{
    struct Case
    {
        void (Script::*set_up)();
        int last_row;
        int last_column;
        const char* summary;
    };
    const Case cases[] = {
        {&Script::A1INIT, 17, 31,
         "Number correct: 0.       Number incorrect: 0.        Number omitted: 25."},
        {&Script::Q1INIT, 9, 61,
         "Number correct: 0.       Number incorrect: 0.        Number omitted: 30."},
    };
    for (const Case& c : cases) {
        // A new run for each case keeps the longer list of one section from leaving text where the
        // next expects blanks.
        ProgramRun run;
        (run.script.*c.set_up)();
        // The length comes from the section's set-up, so the set-up must run before the blank
        // responses are made to fit it.
        const int questions = run.number("MAXITM");
        SCOPED_TRACE(questions);
        run.set_text("TEMPAR", std::string(static_cast<std::size_t>(questions), ' '));
        run.run_with_keys(kEnter, [&] { run.script.ANSLST(); });
        const std::string last = std::to_string(questions) + ".";
        EXPECT_EQ(run.cells(c.last_row, c.last_column, 3), last);
        // The place just below the last question must be empty, which shows that the list did not
        // run past the section's end.
        EXPECT_EQ(run.cells(c.last_row + 1, c.last_column, 19), std::string(19, ' '));
        EXPECT_EQ(run.cells(20, 2, 72), c.summary);
        // Twenty-five questions end in the middle column, so all thirteen rows of the right column
        // must be blank.
        if (questions == 25) {
            for (int row = 6; row <= 18; ++row) {
                EXPECT_EQ(run.cells(row, 61, 19), std::string(19, ' '));
            }
        }
    }
}

// A space takes effect without ENTER, while the other characters need it. Both routes must print
// exactly one page, and ENTER alone or F4 must leave the list without printing.
TEST(AnswerList, AnyEntryButEnterOrF4PrintsTheScreen)
{
    struct Case
    {
        std::string keys;
        bool prints;
    };
    const Case cases[] = {
        {" ", true}, {"X" + kEnter, true}, {"7" + kEnter, true}, {kEnter, false}, {kF4, false},
    };
    for (const Case& c : cases) {
        ProgramRun run;
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        run.script.V2INIT();
        run.set_text("TEMPAR", std::string(38, ' '));
        const auto outcome = run.run_with_keys(c.keys, [&] { run.script.ANSLST(); });
        EXPECT_EQ(outcome.end, ProgramRun::End::returned);
        const std::vector<std::string> pages = printed_pages(run);
        // This must be an ASSERT: pages[0] is read below, and that would be out of range if
        // nothing had been printed.
        ASSERT_EQ(pages.size(), c.prints ? 1U : 0U);
        if (c.prints) {
            EXPECT_NE(pages[0].find("Number omitted: 38."), std::string::npos);
        }
    }
}

// The score report over RESPAR: the six answer lists in order, then the
// scaled scores and percentile ranks.
class ScoreReportTest : public FlowTest
{
  protected:
    // Packs the six responses into RESPAR and runs the whole report. The six spaces answer the
    // prompts of the six lists; last_keys must hold what the report's own prompt needs, or the run
    // does not end by returning.
    void run_report(const std::string (&responses)[6], const std::string& last_keys)
    {
        set_text("RESPAR", respar_of(responses));
        // Each answer list is printed (space bar), so that its page shows.
        const auto outcome =
            run_with_keys(std::string(6, ' ') + last_keys, [&] { script.MAN100(); });
        EXPECT_EQ(outcome.end, End::returned);
    }

    // Section s (1-6) has its first s questions right, the rest omitted.
    static void first_questions_right(std::string (&responses)[6])
    {
        // Each section gets a different number of right answers, so mixed-up sections show in the
        // counts. For s = 3 the first three letters of the key are kept and the other 27 places
        // stay blank.
        for (int s = 1; s <= 6; ++s) {
            const std::string key = answer_key(s);
            responses[s - 1] = std::string(key.size(), ' ');
            responses[s - 1].replace(0, s, key.substr(0, s));
        }
    }

    // Checks the three raw scores, then the figures the report looked up with them. It reads the
    // current screen, so call it after run_report.
    void expect_scores(int verbal, int quantitative, int analytical)
    {
        EXPECT_EQ(number("VERRIT"), verbal);
        EXPECT_EQ(number("QANRIT"), quantitative);
        EXPECT_EQ(number("ANARIT"), analytical);
        const struct
        {
            int row;
            int column;
            int frame;
            int raw;
        } values[] = {{7, 35, 812, verbal},       {7, 57, 813, verbal},
                      {9, 35, 814, quantitative}, {9, 57, 815, quantitative},
                      {11, 35, 816, analytical},  {11, 57, 817, analytical}};
        // Column 35 has the scaled score and column 57 the percentile rank, each from its own
        // frame with the same raw score as index. The added blank makes the comparison cover the
        // cell after the number too.
        for (const auto& value : values) {
            EXPECT_EQ(cells(value.row, value.column, 5),
                      conversion_value(value.frame, value.raw) + " ")
                << "frame " << value.frame;
        }
    }
};

// A raw score of 0 is a valid index into the conversion values, not a case without a result. The
// blanks match the section lengths: 38, 38, 30, 30, 25 and 25.
TEST_F(ScoreReportTest, NothingRightLooksUpElementZero)
{
    const std::string blanks[6] = {std::string(38, ' '), std::string(38, ' '),
                                   std::string(30, ' '), std::string(30, ' '),
                                   std::string(25, ' '), std::string(25, ' ')};
    run_report(blanks, kEnter);
    expect_scores(0, 0, 0);
    EXPECT_EQ(cells(3, 30, 35), "Scaled Score        Percentile Rank");
    EXPECT_EQ(cells(4, 30, 35), "------------        ---------------");
    EXPECT_EQ(cells(7, 10, 6), "Verbal");
    EXPECT_EQ(cells(9, 10, 12), "Quantitative");
    EXPECT_EQ(cells(11, 10, 10), "Analytical");
    EXPECT_EQ(cells(20, 5, 53), "Press space bar to print, or press ENTER to continue.");
}

// The highest raw scores are the sums of two full sections: 38 + 38 = 76, 30 + 30 = 60 and 25 + 25
// = 50. They test the upper end of each lookup.
TEST_F(ScoreReportTest, EverythingRightLooksUpTheLastElements)
{
    const std::string keys[6] = {answer_key(1), answer_key(2), answer_key(3),
                                 answer_key(4), answer_key(5), answer_key(6)};
    run_report(keys, kEnter);
    expect_scores(76, 60, 50);
}

TEST_F(ScoreReportTest, ListsTheSixSectionsInOrderFromTheirPlacesInRespar)
{
    std::string responses[6];
    first_questions_right(responses);
    run_report(responses, kEnter);
    const char* titles[] = {"     Section I - Verbal",      "     Section II - Verbal",
                            "  Section III - Quantitative", "  Section IV - Quantitative",
                            "    Section V - Analytical",   "    Section VI - Analytical"};
    const std::vector<std::string> pages = printed_pages(*this);
    // Six pages, not seven: the spaces print the answer lists, but the report itself is left with
    // ENTER.
    ASSERT_EQ(pages.size(), 6U);
    for (int s = 1; s <= 6; ++s) {
        const std::string& page = pages[s - 1];
        // The page begins with screen row 0, so offset 25 is the title's column. The leading
        // blanks belong to the title and are compared too.
        EXPECT_EQ(page.substr(25, std::strlen(titles[s - 1])), titles[s - 1]);
        // The right count equals the section number, so it identifies the list. The closing period
        // keeps "1." from matching a longer number such as "12.".
        const std::string summary = "Number correct: " + std::to_string(s) + ".";
        EXPECT_NE(page.find(summary), std::string::npos) << titles[s - 1];
    }
    expect_scores(1 + 2, 3 + 4, 5 + 6);
}

TEST_F(ScoreReportTest, HandsItsHostTheResultsAndLeavesTheProgramsVariables)
{
    // Given section s (1-6) with its first s questions right and the rest
    // omitted, and canaries in the analysis's counters
    std::string responses[6];
    first_questions_right(responses);
    // The value 77 is larger than any question count here, so a counter that the analysis had used
    // and not put back would be noticed.
    for (const char* counter : {"VSUB1", "QSUB3", "ASUB2"}) {
        set_number(counter, 77);
    }
    // When the report is computed
    run_report(responses, kEnter);
    // Then the host has one record of what the report shows
    ASSERT_EQ(sections.results.size(), 1U);
    const platform::ResultsRecord& record = sections.results[0];
    EXPECT_EQ(record.data_set, "KW52");
    for (int s = 1; s <= 6; ++s) {
        const platform::SectionResult& section = record.sections[s - 1];
        EXPECT_EQ(section.responses, responses[s - 1]);
        EXPECT_EQ(section.key, answer_key(s));
        EXPECT_EQ(section.right, s);
        EXPECT_EQ(section.wrong, 0);
        // Whatever is not right was left blank, so it is omitted rather than wrong: Section VI has
        // 25 - 6 = 19.
        EXPECT_EQ(section.omitted, static_cast<int>(answer_key(s).size()) - s);
    }
    const int raw[3] = {1 + 2, 3 + 4, 5 + 6};
    for (int area = 0; area < 3; ++area) {
        EXPECT_EQ(record.areas[area].raw_score, raw[area]);
        // Frames come in pairs for each area, scaled score first: area 0 uses 812 and 813, area 2
        // uses 816 and 817.
        EXPECT_EQ(record.areas[area].scaled_score, conversion_value(812 + 2 * area, raw[area]));
        EXPECT_EQ(record.areas[area].percentile_rank, conversion_value(813 + 2 * area, raw[area]));
    }
    // ... and the analysis: questions 1-2 of Section I and II are Sentence
    // Completion, 1-4 of III and IV Quantitative Comparison, 1-5 of V and
    // 1-4 of VI Analytical Reasoning, 5-6 of VI Logical Reasoning.
    std::string analysis;
    // Joining all types into one string checks their order, names and number along with their
    // figures. Percentages are cut, not rounded: 2 of 12 is 16.7 and appears as 16.
    for (const platform::QuestionTypeResult& type : record.question_types) {
        analysis += type.name + " " + std::to_string(type.right) + "/" +
                    std::to_string(type.questions) + " " + std::to_string(type.percentage) + "% " +
                    type.judgement + "; ";
    }
    EXPECT_EQ(analysis,
              "Sentence Completion 3/14 21% below; Analogies 0/18 0% below; "
              "Reading Comprehension 0/22 0% below; Antonyms 0/22 0% below; "
              "Quantitative Comparison 7/30 23% below; Discrete Quantitative 0/20 0% below; "
              "Data Interpretation 0/10 0% below; Logical Reasoning 2/12 16% below; "
              "Analytical Reasoning 9/38 23% below; ");
    // ... and every variable the analysis counted with is as the report
    // alone leaves it.
    EXPECT_EQ(number("VSUB1"), 77);
    EXPECT_EQ(number("QSUB3"), 77);
    EXPECT_EQ(number("ASUB2"), 77);
    EXPECT_EQ(number("SECT"), 2);
    // The title of the sixth list is still in place, since that was the last list shown before the
    // scores.
    EXPECT_EQ(text("TITLE"), "    Section VI - Analytical");
}

// Stricter than the answer list's prompt: here a letter or digit followed by ENTER goes on without
// printing.
TEST(ScoreReport, OnlyTheSpaceBarPrintsTheReport)
{
    struct Case
    {
        std::string keys;
        bool prints;
    };
    const Case cases[] = {
        {" ", true}, {"X" + kEnter, false}, {"7" + kEnter, false}, {kEnter, false}, {kF4, false}};
    for (const Case& c : cases) {
        ProgramRun run;
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        run.set_text("RESPAR", std::string(200, ' '));
        const auto outcome =
            run.run_with_keys(std::string(6, '\r') + c.keys, [&] { run.script.MAN100(); });
        EXPECT_EQ(outcome.end, ProgramRun::End::returned);
        const std::vector<std::string> pages = printed_pages(run);
        ASSERT_EQ(pages.size(), c.prints ? 1U : 0U);
        if (c.prints) {
            EXPECT_NE(pages[0].find("Scaled Score"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace verimont::app::test
