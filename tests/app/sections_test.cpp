// The six section set-ups.
#include <gtest/gtest.h>

#include "app/flow_fixture.h"

namespace verimont::app::test {
namespace {

// Runs every set-up on a fresh program whose variables were first given other values, so that a
// variable that is reset can be told from one that is left alone.
TEST(SectionSetUp, SetsTheSectionsQuestionsKeyTitleAndAFreshStart)
{
    struct Case
    {
        void (Script::*set_up)();
        int section;
        const char* title;
        std::int32_t sect;  // SECT afterwards (-1: left as it was)
    };
    const Case cases[] = {
        {&Script::V1INIT, 1, "SECTION I -- VERBAL        (PG. 113-118)", 1},
        {&Script::V2INIT, 2, "SECTION II -- VERBAL      (PG. 121-126)", 2},
        {&Script::Q1INIT, 3, "SECTION III -- QUANTITATIVE        (PG. 128-134)", -1},
        {&Script::Q2INIT, 4, "SECTION IV -- QUANTITATIVE      (PG. 136-142)", -1},
        {&Script::A1INIT, 5, "SECTION V -- ANALYTICAL        (PG. 144-149)", -1},
        {&Script::A2INIT, 6, "SECTION VI -- ANALYTICAL       (PG. 150-155)", -1},
    };
    for (const Case& c : cases) {
        ProgramRun run;
        SCOPED_TRACE(c.title);
        // ITEM and JUMP must return to 0 from these values. The 42 in SECT is no section number,
        // so finding it afterwards proves that the set-up did not write it.
        run.set_number("ITEM", 9);
        run.set_number("JUMP", 1);
        run.set_number("QUES21", 1);
        run.set_number("SECT", 42);
        (run.script.*c.set_up)();
        // Sections count from 1 and kSections from 0, hence the - 1.
        EXPECT_EQ(run.number("MAXITM"), kSections[c.section - 1].questions);
        EXPECT_EQ(run.number("KEYFRA"), kSections[c.section - 1].key_frame);
        EXPECT_EQ(run.text("KEYSTR"), answer_key(c.section));
        EXPECT_EQ(run.text("TITLE"), c.title);
        EXPECT_EQ(run.number("ITEM"), 0);
        EXPECT_EQ(run.number("JUMP"), 0);
        EXPECT_EQ(run.number("SECT"), c.sect < 0 ? 42 : c.sect);
        // The two quantitative set-ups clear QUES21; the other four must leave the 1 stored above.
        EXPECT_EQ(run.number("QUES21"), c.section == 3 || c.section == 4 ? 0 : 1);
    }
}

}  // namespace
}  // namespace verimont::app::test
