// The road through the menus: which screen each choice leads to, the two
// ways out, F4 at a menu acting on the choice that was there before, and
// where the timed test keeps its responses.
#include <gtest/gtest.h>

#include "app/flow_fixture.h"
#include "frames/frames.h"

namespace verimont::app::test {
namespace {

// Every timed section ended at once with F4.
const std::string kTimedTest = "2" + kEnter + kF4 + kF4 + kF4 + kF4 + kF4 + kF4;

// What is on the screen when the keys have run out.
struct Shown
{
    int row;
    int column;
    std::string text;
};

void expect_shown(ProgramRun& run, const Shown& shown)
{
    EXPECT_EQ(run.cells(shown.row, shown.column, static_cast<int>(shown.text.size())), shown.text);
}

TEST(Menus, EachChoiceLeadsToItsScreen)
{
    struct Case
    {
        std::string keys;
        Shown shown;
    };
    const Case cases[] = {
        {"", {4, 5, "TEXT 799"}},
        {"1" + kEnter, {6, 5, "TEXT 802"}},
        {"1" + kEnter + "0" + kEnter, {4, 5, "TEXT 799"}},
        {kTimedTest, {6, 5, "TEXT 798"}},
        {kTimedTest + "0" + kEnter, {4, 5, "TEXT 799"}},
        {kTimedTest + "1" + kEnter, {0, 25, "     Section I - Verbal"}},
        {kTimedTest + "2" + kEnter, {2, 20, "             Verbal"}},
        {kTimedTest + "3" + kEnter, {6, 6, "TEXT 797"}},
        {kTimedTest + "3" + kEnter + "0" + kEnter, {6, 5, "TEXT 798"}},
        {kTimedTest + "3" + kEnter + "7" + kEnter, {23, 44, "INVALID RESPONSE"}},
    };
    for (const Case& c : cases) {
        ProgramRun run;
        const auto outcome = run.run_with_keys(c.keys, [&] { run.script.main_menu(); });
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        EXPECT_EQ(outcome.end, ProgramRun::End::keys_ran_out);
        expect_shown(run, c.shown);
        if (c.shown.text.starts_with("TEXT")) {  // a menu, under the title screen
            EXPECT_EQ(run.cells(1, 15, 16), "Verimont - No. 4");
            EXPECT_EQ(run.cells(2, 30, 18), "Test Form KW52 - 3");
        }
    }
}

TEST(Menus, TheTwoWaysOutEndInTextModeWithALineCursor)
{
    struct Case
    {
        std::string keys;
        int status;
    };
    const Case cases[] = {
        {"0" + kEnter, 1},
        {kF10, 0},
        {kF4, 1},  // X is still 0 at the first main menu
        {"1" + kEnter + kF10, 0},
        {kTimedTest + "3" + kEnter + kF10, 0},
        {kTimedTest + "0" + kEnter + "0" + kEnter, 1},
    };
    for (const Case& c : cases) {
        ProgramRun run;
        const auto outcome = run.run_with_keys(c.keys, [&] { run.script.main_menu(); });
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        EXPECT_EQ(outcome.exit_status, c.status);
        EXPECT_EQ(run.machine.pc().current_video_mode(), 3);
        EXPECT_EQ(run.machine.cursor_start_line(), 7);
        EXPECT_EQ(run.machine.cursor_end_line(), 7);
        EXPECT_EQ(run.rt().frame_file.frame_handle, platform::kNoFile);
        EXPECT_EQ(run.rt().print_stream.handle, platform::kNoFile);
    }
}

TEST(Menus, F4AtAMenuActsOnTheChoiceItAlreadyHolds)
{
    struct Case
    {
        const char* variable;
        std::int32_t old_choice;
        void (Script::*menu)();
        std::string keys;
        Shown shown;
    };
    const Case cases[] = {
        // The timed test, then the results menu.
        {"X", 2, &Script::main_menu, kF4 + kF4 + kF4 + kF4 + kF4 + kF4 + kF4, {6, 5, "TEXT 798"}},
        // Outside the list: practice mode.
        {"X", 5, &Script::main_menu, kF4, {6, 5, "TEXT 802"}},
        // Outside the list: the score report.
        {"X", 9, &Script::results_menu, kF4, {0, 25, "     Section I - Verbal"}},
        {"X", 3, &Script::results_menu, kF4, {6, 6, "TEXT 797"}},
        // Outside the list: the review menu again.
        {"X", 9, &Script::MAN300, kF4, {6, 6, "TEXT 797"}},
    };
    for (const Case& c : cases) {
        ProgramRun run;
        run.set_number(c.variable, c.old_choice);
        const auto outcome = run.run_with_keys(c.keys, [&] { (run.script.*c.menu)(); });
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        EXPECT_EQ(outcome.end, ProgramRun::End::keys_ran_out);
        EXPECT_FALSE(outcome.exited());
        expect_shown(run, c.shown);
    }
}

TEST(Menus, TellTheHostOfTheMainMenuAndWhichSectionIsSetUpAndWhatFor)
{
    struct Case
    {
        std::string keys;
        std::string seen;
    };
    const Case cases[] = {
        {"1" + kEnter + "3" + kEnter, "menu practice 3 "},
        {"1" + kEnter + "6" + kEnter + kF4 + "0" + kEnter, "menu practice 6 menu "},
        {kTimedTest, "menu timed 1 timed 2 timed 3 timed 4 timed 5 timed 6 "},
        {kTimedTest + "0" + kEnter, "menu timed 1 timed 2 timed 3 timed 4 timed 5 timed 6 menu "},
    };
    for (const Case& c : cases) {
        ProgramRun run;
        run.run_with_keys(c.keys, [&] { run.script.main_menu(); });
        EXPECT_EQ(run.sections.seen, c.seen) << c.keys;
    }
}

TEST_F(FlowTest, F4AtTheSectionMenuWithASectionOutsideTheListRunsNoSetUp)
{
    // As after the analysis: SECT 7, Section VI set up; JUMP stays 1, so the
    // section is left at its first entry.
    script.A2INIT();
    set_number("SECT", 7);
    set_number("ITEM", 4);
    const auto outcome = run_with_keys(kF4 + kEnter, [&] { script.MAN015(); });
    EXPECT_EQ(outcome.end, End::keys_ran_out);
    EXPECT_EQ(cells(6, 5, 8), "TEXT 802");
    EXPECT_EQ(number("ITEM"), 5);
    EXPECT_EQ(number("MAXITM"), 25);
    EXPECT_EQ(number("KEYFRA"), 780);
    EXPECT_EQ(number("JUMP"), 1);
    EXPECT_EQ(text("MODE"), "P");
}

TEST_F(FlowTest, ATimedTestWithNothingMarkedStoresBlanksInTheSixRangesAlone)
{
    set_text("RESPAR", std::string(200, 'x'));
    const auto outcome = run_with_keys(kF4 + kF4 + kF4 + kF4 + kF4 + kF4, [&] { script.MAN020(); });
    EXPECT_EQ(outcome.end, End::keys_ran_out);
    EXPECT_EQ(text("MODE"), "T");
    EXPECT_EQ(cells(6, 5, 8), "TEXT 798");
    std::string expected(200, 'x');
    for (int s = 0; s < 6; ++s) {
        expected.replace(kResparStart[s] - 1, kSections[s].questions, kSections[s].questions, ' ');
    }
    EXPECT_EQ(text("RESPAR"), expected);
    // The last section's set-up is in force.
    EXPECT_EQ(number("MAXITM"), 25);
    EXPECT_EQ(text("KEYSTR"), answer_key(6));
}

}  // namespace
}  // namespace verimont::app::test
