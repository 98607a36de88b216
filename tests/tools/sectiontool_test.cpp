// The section sources: their errors, what a section must hold, and the whole
// way from the sources to a checked frame file, with the figure check and the
// answer sheet's bubbles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/statements.h"
#include "authoring/shown_text.h"
#include "authoring/source_file.h"
#include "authoring/test_frames.h"
#include "frametool/figure_check.h"
#include "frametool/frame_check.h"
#include "frametool/frame_files.h"
#include "frametool/frame_source.h"
#include "graphics/graphics.h"
#include "runner/statement_runner.h"
#include "runtime/operands.h"
#include "sectiontool/drawings.h"
#include "sectiontool/section_frames.h"
#include "sectiontool/section_source.h"
#include "sectiontool/skeleton.h"
#include "support/machine.h"
#include "support/temporary_folder.h"

namespace verimont::sectiontool {
namespace {

// Read during static initialisation, where no test can catch an error: if KW52.frames.txt cannot
// be read, read_whole_file throws and the whole test program ends.
const std::string kSampleFrames =
    authoring::read_whole_file(std::string(VERIMONT_SAMPLE_SOURCES) + "/KW52.frames.txt");

TEST(ShownText, HighlightCharactersShowAsTheBlanksDisplyWrites)
{
    // A highlight takes a cell of its own, so "press ^ENTER^ for" shows two blanks on either side
    // of ENTER, the typed one and the highlight's. A closing highlight vanishes before ".", "?"
    // and ",". In the last case the highlight opens on one line and closes on the next, which
    // shows that the state survives the line break.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"press^ENTER^for", {"press ENTER for"}},
        {"press ^ENTER^ for", {"press  ENTER  for"}},
        {"the^word^.", {"the word."}},
        {"^1^ Exit\r\n^a^?", {" 1  Exit", " a?"}},
        {"^open\r\nstill^, shut", {" open", "still, shut"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(authoring::shown_lines(text, '^'), lines) << text;
    }
}

TEST(SectionSource, ErrorsNameTheFileAndLine)
{
    // The whole message is compared, file name and line number included. Many of these sources are
    // incomplete as well, with no key or too few questions, but the parser does not complain of
    // that: gaps are left to section_problems, tested further down.
    const std::pair<const char*, const char*> cases[] = {
        {"question 1\n", "s.txt:1: the first item is \"section N\""},
        {"section 7\n", "s.txt:1: expected a section from 1 to 6, not \"7\""},
        {"section 1\nquestion 2\n", "s.txt:2: expected question 1, not \"2\""},
        {"section 5\nquestion 1\nB second\n", "s.txt:3: expected choice A, not B"},
        {"section 5\nquestion 1\nkey F\n", "s.txt:3: expected a letter A to E, not \"F\""},
        {"section 3\nquestion 1\npage 2\n", "s.txt:3: question 1 of section 3 has no further page"},
        {"section 3\nquestion 1\nchoice A\n",
         "s.txt:3: only the Verbal sections have \"choice\" frames"},
        {"section 5\nquestion 1\nwrong A\n",
         "s.txt:3: question 1 of section 5 has no wrong-choice frames"},
        {"section 1\nquestion 1\nexplanation\n|50~ off\n",
         "s.txt:4: a frame's text cannot hold '~' (it ends a frame or separates its elements)"},
        {"section 1\n|stray\n",
         "s.txt:2: a text line (\"|\") outside directions, a passage, a question or a frame"},
        {"section 3\nfigure\n= draw_lines \"1,2\"\n",
         "s.txt:3: statement: unknown command `draw_lines`"},
        {"section 3\nbanana\n", "s.txt:2: unknown line \"banana\""},
        {"section 3\npicture QEX34.CMP\n", "s.txt:2: only section 4 has pictures"},
        {"section 4\nframe 566\n",
         "s.txt:2: the only numbered frame is \"frame 565\", in section 4"},
    };
    for (const auto& [source, message] : cases) {
        try {
            parse_section(source, "s.txt");
            // ADD_FAILURE does not leave the test, so the remaining sources are still tried. An
            // exception of a type other than SourceError is not caught here and ends the test as
            // failed.
            ADD_FAILURE() << "no error for " << source;
        } catch (const authoring::SourceError& error) {
            EXPECT_EQ(std::string(error.what()), message) << source;
        }
    }
}

// Builds a section from the skeleton source with the first occurrence of change_from replaced by
// change_to. An empty change_to deletes the text, and an empty change_from leaves the skeleton as
// it is. Parsing comes after the change, so the changed source must still parse, or SourceError
// leaves this helper.
Section skeleton(int section, std::string_view change_from = {}, std::string_view change_to = {})
{
    std::string text = skeleton_section(section);
    if (!change_from.empty()) {
        const std::size_t at = text.find(change_from);
        // Names a search text that the skeleton does not hold; the replace that follows then
        // throws std::out_of_range for the npos position.
        EXPECT_NE(at, std::string::npos) << change_from;
        text.replace(at, change_from.size(), change_to);
    }
    return parse_section(text, "s.txt");
}

// Matches part anywhere inside a problem, so that a test can leave out the file name and other
// details around it.
bool has_problem(const std::vector<std::string>& problems, std::string_view part)
{
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

TEST(SectionProblems, SkeletonsAreCompleteAndEachGapIsNamed)
{
    for (int section = 1; section <= authoring::kSections; ++section) {
        // This is the baseline for the cases below: since the untouched skeletons give no
        // problems, whatever a case reports comes from its own change.
        EXPECT_EQ(section_problems(skeleton(section)), std::vector<std::string>{}) << section;
    }
    // One edit of a skeleton, in the form skeleton() takes it, and the problem it must cause.
    struct Case
    {
        int section;
        std::string from;
        std::string to;
        std::string problem;
    };
    // Several search texts run on to the next question's line, because only the first match is
    // replaced and the same choice line recurs under other questions. In the key case, question 3
    // of Section V has key E and wrong-choice frames for A to D; with the key changed to A the
    // wrong choices become B to E, hence "BCDE" in the message.
    const Case cases[] = {
        {1, "page 2\n|Explanation of question 24, page 2.\n", "",
         "question 24, page 2 (frame 140) is missing"},
        {1, "choice E\n|(E) is wrong.\n\nquestion 2", "\nquestion 2",
         "question 1, choice E (frame 6) is missing"},
        {5, "wrong D\n|(D) is wrong.\n\nquestion 4", "\nquestion 4",
         "question 3, wrong choice 4 of 4 (frame 607) is missing"},
        {5, "key E\nexplanation\n|Explanation of question 3.",
         "key A\nexplanation\n|Explanation of question 3.",
         "question 3: the wrong-choice frames are for BCDE"},
        {3, "key C\n", "", "question 1: no key"},
        {3, "E choice E\nkey C", "key C", "question 1: choice E is missing"},
        {4, "\nframe 565\n|The table for questions 21 to 25.\n", "",
         "frame 565, the introduction to questions 21-25 (frame 565) is missing"},
        {4, "picture QEX37.CMP\n", "picture QEX37.CMP\n= draw_line \"1,1,1,1,1,0\"\n", ""},
        {6, "|Explanation of question 1.", "|" + std::string(76, 'x'),
         "s.txt:19: question 1, explanation (frame 701): the line shows 76 characters; 75 fit"},
        // 72 characters that show as 54: a highlight closed before a full stop shows as nothing.
        {2, "|Explanation of question 1.",
         "|" +
             [] {
                 std::string line;
                 for (int i = 0; i < 18; ++i) {
                     line += "^A^.";
                 }
                 return line;
             }(),
         ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems =
            section_problems(skeleton(c.section, c.from, c.to));
        // An empty problem marks a change that must be accepted, and then the list has to be
        // empty, not merely free of one message.
        if (c.problem.empty()) {
            EXPECT_EQ(problems, std::vector<std::string>{});
        } else {
            // Other problems may stand beside the expected one, so the full list is printed on
            // failure.
            EXPECT_TRUE(has_problem(problems, c.problem)) << c.problem << "\n"
                                                          << ::testing::PrintToString(problems);
        }
    }
    // Whole questions missing.
    const std::vector<std::string> problems =
        section_problems(parse_section("section 6\ndirections\n|Work.\n", "s.txt"));
    // The exact list is compared: a section without questions gives one summary, not a line for
    // each frame it lacks.
    EXPECT_EQ(problems, std::vector<std::string>{"s.txt: section 6 has 0 of its 25 questions"});
}

// The sample's own frames and the six skeletons, as the build joins them.
std::string joined_source(const std::map<int, Section>& changed = {})
{
    std::string source = kSampleFrames;
    for (int section = 1; section <= authoring::kSections; ++section) {
        const auto found = changed.find(section);
        // The leading line end keeps a section's first line apart from the text before it, even
        // where that text does not end its last line. A section found in changed takes the place
        // of its skeleton.
        source +=
            "\n" + frame_source_text(found != changed.end() ? found->second : skeleton(section));
    }
    return source;
}

// Takes a frame source through both steps, parsing and building, and gives the frame file and its
// index as bytes in memory; nothing is written to disk here.
frametool::FrameFiles build(const std::string& source)
{
    return frametool::build_frame_files(frametool::parse_frame_source(source, "KW52.frames.txt"),
                                        "KW52.frames.txt");
}

TEST(SampleBuild, SkeletonSectionsGiveAFrameFileThatPassesTheCheck)
{
    const frametool::FrameFiles files = build(joined_source());
    // The two characters are the one that ends a frame or separates its elements, and the
    // highlight character.
    EXPECT_EQ(frametool::check_frame_files(files, '~', '^'), std::vector<std::string>{});
    const std::optional<frametool::FrameRead> key = frametool::read_frame(files, 690, '~');
    // Has to be an ASSERT, since key is dereferenced in the next statement.
    ASSERT_TRUE(key);
    // Frame 690 is Section V's answer key. Its 25 letters come out as rows of 10, 10 and 5, joined
    // by CR LF in the built frame.
    EXPECT_EQ(key->text, answer_key(skeleton(5)).substr(0, 10) + "\r\n" +
                             answer_key(skeleton(5)).substr(10, 10) + "\r\n" +
                             answer_key(skeleton(5)).substr(20));
}

TEST(SampleBuild, TheCheckFindsMissingFramesAndBadKeys)
{
    std::string source = joined_source();
    // Frame 140 (Section I question 24, page 2) left out; Section VI's key one letter short.
    const std::size_t page = source.find("frame 140  #");
    // The 6 + 3 characters are "frame " and "140". Renumbering the frame, where deleting its first
    // line would leave its text without a heading, takes 140 away and keeps the source parseable.
    source.replace(page, 6 + 3, "frame 9999");
    // The search text is 25 characters long, so key lands on the first letter after the "|". It is
    // looked up after the replacement above, which made the source one character longer and would
    // have shifted an earlier position.
    const std::size_t key = source.find("frame 780  # answer key\n|") + 25;
    source.erase(key, 1);
    const std::vector<std::string> problems = frametool::check_frame_files(build(source), '~', '^');
    EXPECT_TRUE(has_problem(problems, "frame 140: missing"));
    EXPECT_TRUE(has_problem(problems, "frame 780 (answer key): 24 letters for 25 questions"));
}

// Puts built frame files on disk and runs the figure check on them. A test calls write() first and
// then check(), which goes back to the folder each time, so files may be changed or removed
// between two checks.
class FigureCheck : public ::testing::Test
{
  protected:
    void write(const frametool::FrameFiles& files)
    {
        std::filesystem::create_directories(folder_);
        authoring::write_whole_file(folder_ / "KW52.FRM", files.frame_file);
        authoring::write_whole_file(folder_ / "KW52.IND", files.index_file);
        for (const std::string_view picture : kSectionFourPictures) {
            // The explicit length keeps both bytes: without it the string would end at the leading
            // zero byte and the file would be empty.
            authoring::write_whole_file(folder_ / std::string(picture), std::string("\0\x7f", 2));
        }
    }

    std::vector<std::string> check()
    {
        // The path is the stem that KW52.FRM and KW52.IND share, without an extension.
        return frametool::check_figures(folder_ / "KW52", '~', '^');
    }

    testing::TemporaryFolder temporary_;
    // Must stay declared after temporary_: members are initialised in the order of declaration,
    // and this one asks temporary_ for its path.
    std::filesystem::path folder_ = temporary_.path() / "figures";
};

TEST_F(FigureCheck, SkeletonPagesLeaveRoomForTheirFigures)
{
    write(build(joined_source()));
    EXPECT_EQ(check(), std::vector<std::string>{});
}

TEST_F(FigureCheck, TextUnderAFigureOrMissingUnderARadicalIsReported)
{
    // Section III question 4: text where a radical's sign goes and none under
    // another radical; Section IV question 13: a word across a box.
    std::map<int, Section> changed;
    // Counting columns from 1 after the "|", the new row has A in column 5, "xx" in 6 and 7, and
    // "xx" in 12 and 13. The radical at (1,6) therefore finds A in the cell for its sign, and the
    // one at (1,12), which had "xxxx" under it up to column 15, finds that cell empty.
    changed.emplace(3, skeleton(3, "|     xx    xxxx      x  xx\n", "|    Axx    xx\n"));
    // The x stays in column 16 and gains a w on each side, in columns 15 and 17, which is enough
    // to reach the box. The two rows after it are unchanged and only help to pick out the match.
    changed.emplace(4, skeleton(4, "|               x\n|\n|           x\n",
                                "|              wxw\n|\n|           x\n"));
    write(build(joined_source(changed)));
    const std::vector<std::string> problems = check();
    EXPECT_TRUE(has_problem(problems,
                            "frame 504 (Section III question 4): the radical at (1,6) "
                            "needs cell (1,5) blank for its sign"));
    EXPECT_TRUE(has_problem(problems,
                            "frame 504 (Section III question 4): the radical at (1,12) "
                            "has no text in cell (1,15)"));
    // The expected text stops before the list of cells, so the test does not depend on which cells
    // the box touches.
    EXPECT_TRUE(has_problem(
        problems, "frame 554 (Section IV question 13): its figure draws over the text in cells"));
    // The changed frames are still in the folder, so the next check repeats the problems above;
    // has_problem picks out the one about the picture.
    std::filesystem::remove(folder_ / "QEX37.CMP");
    EXPECT_TRUE(has_problem(
        check(),
        "frame 547 (Section IV question 7): its picture QEX37.CMP is not beside the frame file"));
}

// Runs statement lines on the test machine.
void run(graphics::State& rt, std::string_view statements)
{
    const runner::StatementScript script = runner::parse_statements(statements);
    // ASSERT leaves only this function: the calling test goes on, marked as failed, with none of
    // the statements run.
    ASSERT_EQ(script.error, "");
    // Made afresh for each call. What has to last from one call to the next, such as the dots on
    // the screen, is kept in rt.
    app::Statements run_on(rt);
    for (const runner::Statement& statement : script.statements) {
        statement.command->run(run_on, statement.operand_text.c_str(), statement.plain);
    }
}

TEST(AnswerSheet, FillFromEachBubbleCentreFillsThatBubbleAlone)
{
    for (int page = 1; page <= kSheetPages; ++page) {
        // Given the built page picture on a mode 6 screen
        testing::Machine machine;
        graphics::State& rt = machine.rt();
        rt.config.display_kind = 'C';
        rt.config.highlight_char = '^';
        const std::string name = "PAGE" + std::to_string(page) + ".PIC";
        machine.write_file(
            name, authoring::read_whole_file(std::string(VERIMONT_SAMPLE_OUTPUT) + "/" + name));
        // SCREEN comes first, because the picture has to be drawn on the mode 6 screen, whose 640
        // by 200 dots are compared below.
        run(rt, "SCREEN \"6\"\nPICTUR \"\"B:" + name + "\",X,F\"\n");
        // The bubbles of a page are filled one after another on the same screen and earlier fills
        // stay, so each round takes its own count and copy of the dots before it draws.
        for (const Bubble& bubble : answer_sheet_bubbles(page)) {
            // When the letter is blanked and its bubble filled, as a mark does
            auto count_set = [&] {
                int set = 0;
                for (int row = 0; row < 200; ++row) {
                    for (int column = 0; column < 640; ++column) {
                        set += graphics::read_dot(rt, static_cast<std::int16_t>(row),
                                                  static_cast<std::int16_t>(column)) != 0;
                    }
                }
                return set;
            };
            const int before = count_set();
            std::vector<bool> was(200 * 640);
            for (int i = 0; i < 200 * 640; ++i) {
                // Dot i lies in row i / 640 and column i % 640; 1290, for example, is row 2,
                // column 10.
                was[static_cast<std::size_t>(i)] =
                    graphics::read_dot(rt, static_cast<std::int16_t>(i / 640),
                                       static_cast<std::int16_t>(i % 640)) != 0;
            }
            // The blank goes down before the fill: written afterwards, it would clear dots that
            // the fill had set.
            run(rt, "DISPLY \"" + std::to_string(bubble.row) + "," + std::to_string(bubble.column) +
                        ",7,0,H,1,\" \"\"\nFILL \"" + std::to_string(bubble.centre_row) + "," +
                        std::to_string(bubble.centre_column) + ",7\"\n");
            // Then every dot it sets lies inside the bubble, and it sets most of its inside
            int filled = 0;
            for (int i = 0; i < 200 * 640; ++i) {
                const bool now = graphics::read_dot(rt, static_cast<std::int16_t>(i / 640),
                                                    static_cast<std::int16_t>(i % 640)) != 0;
                // Only dots that were clear before the blanking count as new. Dots of the letter
                // itself, wiped and then set again by the fill, are left out of filled.
                if (now && !was[static_cast<std::size_t>(i)]) {
                    ++filled;
                    // Together with the column check this allows a box of 11 rows by 29 columns,
                    // 319 dots, around the centre. A fill that leaks through the outline or
                    // reaches a neighbouring bubble sets dots outside it.
                    EXPECT_LE(std::abs(i / 640 - bubble.centre_row), 5)
                        << "question " << bubble.question;
                    EXPECT_LE(std::abs(i % 640 - bubble.centre_column), 14)
                        << "question " << bubble.question;
                }
            }
            // Catches a fill that stops almost at once, which the box checks above would let
            // through.
            EXPECT_GT(filled, 100) << "question " << bubble.question << " letter " << bubble.letter;
            // Blanking takes the letter's dots away, so the total holds up only if the fill at
            // least makes up for them.
            EXPECT_GE(count_set(), before);
        }
    }
}

}  // namespace
}  // namespace verimont::sectiontool
