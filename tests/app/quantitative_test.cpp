// The Quantitative explanations: their frames, figures and page exchanges.
//
// Figures are compared dot for dot with renderings kept in figures/: one
// line a dot row, '.' for colour 0 and the colour's digit otherwise, '#'
// over the cells where a character other than a blank was written (their
// dots are the font's, not the figure's), trailing '.' left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/explanation_fixture.h"

namespace verimont::app::explanation_test {
namespace {

class QuantitativeTest : public ExplanationTest
{
  protected:
    void SetUp() override
    {
        ExplanationTest::SetUp();
        // Section IV question 4's picture: two bars of 80 dots on dot rows
        // 100 (colour 1) and 102 (colour 2), in compressed pairs of value
        // and count (at most 127 copies a pair). The other three pictures
        // are missing.
        std::string picture;
        for (int pair = 0; pair < 40; ++pair) {
            picture += std::string("\x00\x64", 2);  // 100 zero bytes
        }
        picture += "\x55\x14";                  // 20 bytes of colour 1
        picture += std::string("\x00\x3C", 2);  // 60 zero bytes
        picture += "\xAA\x14";                  // 20 bytes of colour 2
        machine.write_file("QEX34.CMP", picture);
    }

    void explain(int section) { section == 3 ? script.QEXPL3() : script.QEXPL4(); }

    std::string dot_rendering()
    {
        std::string text;
        for (int row = 0; row < 200; ++row) {
            std::string line;
            for (int column = 0; column < 320; ++column) {
                const char c = cell(row / 8, column / 8);
                if (c != '\0' && c != ' ') {
                    line += '#';
                    continue;
                }
                const std::uint8_t colour = machine.pc().read_dot(row, column);
                line += colour == 0 ? '.' : static_cast<char>('0' + colour);
            }
            line.erase(line.find_last_not_of('.') + 1);
            text += line + '\n';
        }
        return text;
    }

    void expect_figure(const std::string& name)
    {
        const std::filesystem::path expected_path =
            std::filesystem::path(__FILE__).parent_path() / "figures" / (name + ".txt");
        std::ifstream file(expected_path, std::ios::binary);
        std::ostringstream expected;
        expected << file.rdbuf();
        const std::string actual = dot_rendering();
        if (actual != expected.str()) {
            const std::filesystem::path written =
                std::filesystem::temp_directory_path() / ("verimont-figure-" + name + ".txt");
            std::ofstream(written, std::ios::binary) << actual;
            ADD_FAILURE() << "the screen's dots differ from " << expected_path << "; they are in "
                          << written;
        }
    }
};

// The explanation frame of every question.
const std::vector<int> kSectionIIIFrames = {501, 502, 503, 504, 506, 507, 508, 509, 510, 511,
                                            513, 515, 516, 517, 518, 519, 520, 521, 522, 523,
                                            524, 525, 526, 527, 528, 530, 531, 532, 533, 534};
const std::vector<int> kSectionIVFrames = {541, 542, 543, 544, 545, 546, 547, 548, 549, 550,
                                           551, 552, 554, 555, 556, 557, 558, 560, 562, 564,
                                           566, 567, 568, 569, 570, 572, 574, 577, 578, 580};

TEST_F(QuantitativeTest, FramesAndFurtherPagesOfEveryQuestion)
{
    // Practice mode, introduction already shown: page 1 from row 1, column
    // 1 in mode 4; the questions with further pages then wait for an entry.
    struct Case
    {
        int section;
        const std::vector<int>& frames;
        std::set<int> with_pages;
    };
    const Case cases[] = {
        {3, kSectionIIIFrames, {4, 10, 11, 25}},
        {4, kSectionIVFrames, {12, 17, 18, 19, 25, 26, 27, 29}},
    };
    for (const Case& c : cases) {
        for (int item = 1; item <= 30; ++item) {
            question(c.section, item, ' ');
            set_text("MODE", "P");
            set_number("QUES21", 1);
            const bool ended = ends_with_keys("", [&] { explain(c.section); });
            EXPECT_EQ(display().mode, 4);
            EXPECT_EQ(frame_at(1, 1), c.frames[item - 1]) << "section " << c.section << " " << item;
            EXPECT_EQ(ended, !c.with_pages.contains(item))
                << "section " << c.section << " " << item;
        }
    }
}

TEST_F(QuantitativeTest, IntroductionOnlyBeforeTheFirstOfQuestions21To25)
{
    // Questions 21 (frame 566) and 23 (frame 568) answered wrongly.
    respond(4, 21, 'B');
    respond(4, 23, 'B');
    const auto review = [&] {
        set_up_section(4);
        script.QUAN2();
    };
    ASSERT_FALSE(ends_with_keys("", review));
    EXPECT_EQ(frame_at(1, 1), 565);

    ASSERT_FALSE(ends_with_keys("\r", review));
    EXPECT_EQ(frame_at(1, 1), 566);
    EXPECT_EQ(cells(23, 27, 12), "Press ENTER.");

    ASSERT_FALSE(ends_with_keys("\r\r", review));
    EXPECT_EQ(frame_at(1, 1), 568);
    EXPECT_TRUE(ends_with_keys("\r\r\r", review));
    EXPECT_EQ(number_of("QUES21"), 1);
}

TEST_F(QuantitativeTest, SectionIIIQuestion4PagesForwardAndBackWithItsRadicals)
{
    const auto explanation = [&] {
        question(3, 4, 'A');
        script.QEXPL3();
    };
    // ENTER on page 1 leaves at once, without the closing "Press ENTER."
    ASSERT_FALSE(ends_with_keys("", explanation));
    EXPECT_EQ(frame_at(1, 1), 504);
    expect_figure("section-3-question-4-page-1");
    EXPECT_TRUE(ends_with_keys("\r", explanation));
    EXPECT_EQ(frame_at(1, 1), 504);
    EXPECT_EQ(cells(23, 0, 40), std::string(40, ' '));

    // A space shows page 2 with its four radicals and the back-up prompt.
    ASSERT_FALSE(ends_with_keys(" ", explanation));
    EXPECT_EQ(frame_at(1, 1), 505);
    EXPECT_EQ(cells(22, 1, 39), "Press space bar to back up, or ENTER.  ");
    expect_figure("section-3-question-4-page-2");

    // A space there shows page 1 again, its eight radicals drawn anew.
    ASSERT_FALSE(ends_with_keys("  ", explanation));
    EXPECT_EQ(frame_at(1, 1), 504);
    EXPECT_EQ(cells(22, 1, 39), std::string(39, ' '));
    expect_figure("section-3-question-4-page-1");
    EXPECT_TRUE(ends_with_keys("  \r", explanation));
}

TEST_F(QuantitativeTest, SectionIVQuestion27HasThreePages)
{
    const auto explanation = [&] {
        question(4, 27, 'A');
        script.QEXPL4();
    };
    struct Case
    {
        const char* keys;
        int frame;
        bool back_up_prompt;
    };
    const Case cases[] = {
        {"", 574, false}, {" ", 575, false}, {"A\r ", 576, true}, {"   ", 574, false}};
    for (const Case& c : cases) {
        ASSERT_FALSE(ends_with_keys(c.keys, explanation)) << '"' << c.keys << '"';
        EXPECT_EQ(frame_at(1, 1), c.frame) << '"' << c.keys << '"';
        EXPECT_EQ(cells(22, 1, 12) == "Press space ", c.back_up_prompt) << '"' << c.keys << '"';
    }
    for (const char* keys : {"\r", " \r", "  \r"}) {
        EXPECT_TRUE(ends_with_keys(keys, explanation));
    }
}

TEST_F(QuantitativeTest, SectionIVQuestion25WaitsForTheConfirmingKeyOnPage1)
{
    const auto explanation = [&] {
        question(4, 25, 'A');
        set_number("QUES21", 1);
        script.QEXPL4();
    };
    ASSERT_FALSE(ends_with_keys("", explanation));
    EXPECT_EQ(frame_at(1, 1), 570);
    const int beeps = error_beeps();
    ASSERT_FALSE(ends_with_keys(" A", explanation));
    EXPECT_EQ(frame_at(1, 1), 570);
    EXPECT_EQ(error_beeps(), beeps + 2);
    ASSERT_FALSE(ends_with_keys("\r", explanation));
    EXPECT_EQ(frame_at(1, 1), 571);
    EXPECT_EQ(cells(22, 1, 39), "Press space bar to back up, or ENTER.  ");
    EXPECT_TRUE(ends_with_keys("\r\r", explanation));
}

TEST_F(QuantitativeTest, ClosingPromptOnlyOutsidePracticeMode)
{
    struct Case
    {
        int section;
        const char* mode;
        int prompt_column;  // -1: no prompt, the explanation ends at once
    };
    const Case cases[] = {{3, "T", 28}, {3, "P", -1}, {4, "T", 27}, {4, "P", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.section) + c.mode);
        question(c.section, 1, 'B');
        set_text("MODE", c.mode);
        const bool ended = ends_with_keys("", [&] { explain(c.section); });
        EXPECT_EQ(ended, c.prompt_column < 0);
        if (c.prompt_column >= 0) {
            EXPECT_EQ(cells(23, c.prompt_column, 12), "Press ENTER.");
        } else {
            EXPECT_EQ(cells(23, 0, 40), std::string(40, ' '));
        }
    }
}

TEST_F(QuantitativeTest, FiguresDotForDot)
{
    struct Case
    {
        int section;
        int item;
        const char* figure;
    };
    const Case cases[] = {
        {3, 26, "section-3-question-26"},
        {4, 4, "section-4-question-4"},
        {4, 14, "section-4-question-14"},
        {4, 18, "section-4-question-18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        question(c.section, c.item, 'B');
        set_text("MODE", "P");
        ends_with_keys("", [&] { explain(c.section); });
        expect_figure(c.figure);
    }
}

TEST_F(QuantitativeTest, MissingPictureIsReportedAndTheFigureGoesOn)
{
    question(4, 7, 'B');
    set_text("MODE", "P");
    ASSERT_TRUE(ends_with_keys("", [&] { script.QEXPL4(); }));
    EXPECT_NE(machine.output().find("Unable to open B:QEX37.CMP"), std::string::npos);
    // The triangle's apex at dot (80, 216), in colour 3.
    EXPECT_EQ(machine.pc().read_dot(80, 216), 3);
}

}  // namespace
}  // namespace verimont::app::explanation_test
