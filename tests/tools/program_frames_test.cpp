// The explanation frames learnt from the program's routines: what each
// frame is and where it is shown, a routine of other numbers followed, and
// a frame shown as two things refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frametool/program_frames.h"
#include "graphics/graphics.h"
#include "runtime/numeric_commands.h"
#include "screen/input_commands.h"
#include "screen/text_display.h"

namespace verimont::frametool {
namespace {

TEST(ProgramFrames, EachKindOfFrameIsLearntWithItsPlace)
{
    struct Case
    {
        int section, question;
        FrameKind kind;
        int which;
        std::int32_t number;
        ScreenArea area;
    };
    // Upper box, tall upper box, lower box, short lower box, a Quantitative
    // page (the back-up prompt on row 22 ends it), the introduction, the
    // Analytical box.
    const Case cases[] = {
        {1, 1, FrameKind::explanation, 0, 1, {1, 5, 71, 12}},
        {1, 24, FrameKind::page, 2, 140, {1, 5, 71, 18}},
        {1, 24, FrameKind::choice, 0, 141, {20, 5, 72, 2}},
        {2, 38, FrameKind::choice, 4, 478, {15, 5, 72, 7}},
        {3, 4, FrameKind::page, 2, 505, {1, 1, 39, 21}},
        {3, 30, FrameKind::explanation, 0, 534, {1, 1, 39, 21}},
        {4, 27, FrameKind::page, 3, 576, {1, 1, 39, 21}},
        {4, 21, FrameKind::introduction, 25, 565, {1, 1, 39, 21}},
        {5, 3, FrameKind::wrong, 1, 604, {2, 3, 75, 20}},
        {6, 25, FrameKind::wrong, 4, 773, {2, 3, 75, 20}},
    };
    for (const Case& c : cases) {
        const SectionFrame* frame = program_frames(c.section).find(c.question, c.kind, c.which);
        ASSERT_NE(frame, nullptr) << c.number;
        EXPECT_EQ(frame->number, c.number);
        EXPECT_EQ(frame->area, c.area) << c.number;
    }
    EXPECT_EQ(program_frames(4).pages(27), 3);
    EXPECT_EQ(program_frames(4).pages(28), 1);
    EXPECT_TRUE(program_frames(2).has_choice_frames());
    EXPECT_FALSE(program_frames(5).has_choice_frames());
    EXPECT_TRUE(program_frames(6).has_wrong_frames(13));
    EXPECT_FALSE(program_frames(6).has_wrong_frames(12));
}

TEST(ProgramFrames, TheNumbersAndRoomOfAnotherRoutineAreItsOwn)
{
    // Given a Section III routine that shows frame 900 + ITEM and closes
    // with a prompt on row 23
    const Explainer explain = [](app::Script& s, int) {
        s.run(graphics::SCREEN, "4");
        s.run(runtime::COMPUT, "FRANUM,900,ITEM,+");
        s.run(screen::DISPLY, "1,1,3,0,H,2,FRANUM");
        s.run(screen::DISPLY, R"(23,28,1,0,H,1,"Press ENTER.")");
        s.input(screen::WAITKY, "0,X,Y");
    };
    // When its frames are learnt
    const ProgramFrames frames = learn_frames(3, explain);
    // Then each question has its one page there, with the rows above the prompt
    ASSERT_EQ(frames.frames.size(), 30u);
    EXPECT_EQ(frames.frames.front().number, 901);
    EXPECT_EQ(frames.frames.back().number, 930);
    EXPECT_EQ(frames.frames.back().area, (ScreenArea{1, 1, 39, 22}));
    EXPECT_EQ(frames.pages(30), 1);
}

TEST(ProgramFrames, AFrameShownAsTwoThingsIsAnError)
{
    // Question 17 of Section VI numbered as question 16.
    const Explainer explain = [](app::Script& s, int section) {
        if (s.test("ITEM,=,17")) {
            s.run(runtime::SETNUM, "16,ITEM");
        }
        review_explanation(s, section);
    };
    try {
        learn_frames(6, explain);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the program shows frame 744 as Section VI question 16 and as Section VI "
                  "question 17");
    }
}

}  // namespace
}  // namespace verimont::frametool
