// Practice mode, one question at a time: the verdict, the second try, jumps
// to a question, and the section's answer list at the end.
#include <gtest/gtest.h>

#include "app/flow_fixture.h"

namespace verimont::app::test {
namespace {

// The prompt as it must stand on the screen, letter for letter; at_prompt() takes its width from
// this string.
const std::string kVerbalPrompt =
    "Press ENTER or press a question number to jump to a different question.";

// Section I in practice mode at question 1, as the section menu leaves it.
class PracticeRun : public ProgramRun
{
  public:
    // SECT and ITEM agree with the key member below, which holds Section I's answers; a test that
    // moves to another section cannot use letter() or wrong().
    PracticeRun()
    {
        set_text("MODE", "P");
        set_number("SECT", 1);
        script.V1INIT();
        set_number("ITEM", 1);
    }

    // Runs IMMED on a fixed list of keys. An end of keys_ran_out means that it was still asking
    // for input, so the screen can be examined at that wait; returned means that IMMED came back
    // by itself.
    Outcome practise(const std::string& keys)
    {
        return run_with_keys(keys, [&] { script.IMMED(); });
    }

    bool at_prompt()
    {
        return cells(22, 4, static_cast<int>(kVerbalPrompt.size())) == kVerbalPrompt;
    }
    // Nine blanks and the eight characters of the frame text make the 17 cells, so the message has
    // to begin at column 10.
    bool at_wrong_answer_message() { return cells(20, 1, 17) == std::string(9, ' ') + "TEXT 792"; }

    const std::string key = answer_key(1);
    // Questions count from 1 and the key string from 0, so question 1 reads key[0].
    std::string letter(int question) { return std::string(1, key[question - 1]); }
    std::string wrong(int question) { return std::string(1, wrong_letter(key[question - 1])); }
};

TEST(Practice, ARightAnswerIsStoredAndLeadsToTheExplanationAndThePrompt)
{
    PracticeRun run;
    const auto outcome = run.practise(run.letter(1) + kEnter);
    EXPECT_EQ(outcome.end, ProgramRun::End::keys_ran_out);
    EXPECT_TRUE(run.at_prompt());
    // The 39 cells run from column 3 to column 41; the two attribute checks below take the ends of
    // the same field.
    EXPECT_EQ(run.cells(23, 3, 39), std::string(39, ' '));
    EXPECT_EQ(run.machine.attribute_at(23, 3), 0x74);
    EXPECT_EQ(run.machine.attribute_at(23, 41), 0x74);
    // The blank in second place shows that only question 1 has been stored.
    EXPECT_EQ(run.text("TEMPAR").substr(0, 2), run.letter(1) + " ");
    EXPECT_EQ(run.beeps(), 0);
}

TEST(Practice, AWrongAnswerShowsTheMessageAndWaitsForOneOfThreeAnswers)
{
    PracticeRun run;
    EXPECT_EQ(run.practise(run.wrong(1) + kEnter).end, ProgramRun::End::keys_ran_out);
    EXPECT_TRUE(run.at_wrong_answer_message());
    // The wrong letter is stored before the second try, which is why declining that try leaves it
    // in TEMPAR.
    EXPECT_EQ(run.text("TEMPAR")[0], run.wrong(1)[0]);
}

TEST(Practice, AnswersToTheWrongAnswerMessage)
{
    struct Case
    {
        std::string answer;  // typed after the wrong answer
        bool at_prompt;      // else still, or again, at the message or a question
        std::int32_t item;
        int beeps;
        char stored;  // 'k' the key's letter, 'w' the wrong one
    };
    // After the blank, "AB", an empty entry and "K" are each refused, which makes three beeps and
    // leaves the wrong letter stored. Without the blank an entry is a question number: 5 jumps,
    // while 39, 0 and Q are refused at question 1.
    const Case cases[] = {
        {kEnter, true, 1, 0, 'w'},
        // A new response: one letter A-E; two letters and an empty entry beep.
        {" AB" + kEnter + kEnter + "K" + kEnter + "@", false, 1, 3, 'w'},
        {" AB" + kEnter + kEnter + "#", true, 1, 2, 'k'},
        {"5" + kEnter, false, 5, 0, 'w'},
        {"39" + kEnter, false, 1, 1, 'w'},
        {"0" + kEnter, false, 1, 1, 'w'},
        {"Q" + kEnter, false, 1, 1, 'w'},
    };
    for (const Case& c : cases) {
        PracticeRun run;
        // Only this copy has its marker replaced; the checks below still look at the first
        // character of c.answer.
        std::string answer = c.answer;
        // "#": the key's letter and ENTER; "@": nothing more.
        if (answer.ends_with("#")) {
            answer.replace(answer.size() - 1, 1, run.letter(1) + kEnter);
        } else if (answer.ends_with("@")) {
            answer.pop_back();
        }
        SCOPED_TRACE(::testing::PrintToString(answer));
        EXPECT_EQ(run.practise(run.wrong(1) + kEnter + answer).end, ProgramRun::End::keys_ran_out);
        EXPECT_EQ(run.at_prompt(), c.at_prompt);
        EXPECT_EQ(run.number("ITEM"), c.item);
        EXPECT_EQ(run.beeps(), c.beeps);
        EXPECT_EQ(run.text("TEMPAR")[0], c.stored == 'k' ? run.letter(1)[0] : run.wrong(1)[0]);
        // The refused question numbers come back to the message itself.
        if (c.item == 1 && !c.at_prompt && c.answer[0] != ' ') {
            EXPECT_TRUE(run.at_wrong_answer_message());
        }
        // Refused letters do not lead back to the message: the request for a new response stays.
        if (c.answer[0] == ' ' && !c.at_prompt) {
            EXPECT_EQ(run.cells(20, 1, 42), "Enter your new response, A, B, C, D, or E.");
        }
    }
}

TEST(Practice, AQuestionNumberAtThePromptJumpsToThatQuestion)
{
    struct Case
    {
        std::string entry;
        std::int32_t item;
        int beeps;
    };
    const Case cases[] = {
        {"12", 12, 0}, {"38", 38, 0}, {"39", 1, 1}, {"0", 1, 1}, {"X", 1, 1},
    };
    for (const Case& c : cases) {
        PracticeRun run;
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(run.practise(run.letter(1) + kEnter + c.entry + kEnter).end,
                  ProgramRun::End::keys_ran_out);
        EXPECT_EQ(run.number("ITEM"), c.item);
        EXPECT_EQ(run.beeps(), c.beeps);
        if (c.beeps == 1) {
            EXPECT_TRUE(run.at_prompt());  // refused: the prompt again
        }
    }
}

TEST(Practice, EnterAfterTheLastQuestionShowsTheAnswerListWithThePracticeHeading)
{
    struct Case
    {
        std::int32_t sect;
        const char* heading;
        int questions;
    };
    const Case cases[] = {
        {1, "    Section I - Verbal", 38},     {2, "    Section II - Verbal", 38},
        {3, "Section III - Quantitative", 30}, {4, "Section IV - Quantitative", 30},
        {5, "Section V - Analytical", 25},     {6, "Section VI - Analytical", 25},
        {9, "    Section I - Verbal", 38},  // outside the list: Section I
    };
    void (Script::*set_ups[])() = {&Script::V1INIT, &Script::V2INIT, &Script::Q1INIT,
                                   &Script::Q2INIT, &Script::A1INIT, &Script::A2INIT};
    for (const Case& c : cases) {
        ProgramRun run;
        SCOPED_TRACE(c.heading);
        // SECT 9 gives section 1 here, so V1INIT and Section I's key are used while the program
        // still sees 9.
        const int section = c.sect <= 6 ? c.sect : 1;
        (run.script.*set_ups[section - 1])();
        run.set_text("MODE", "P");
        run.set_number("SECT", c.sect);
        // Starting at the last question lets one answer finish the section; the questions before
        // it count as omitted.
        run.set_number("ITEM", c.questions);
        const std::string key = answer_key(section);
        // The last question right; the Analytical explanation asks for a
        // wrong choice, which ENTER declines. A section number outside the
        // list is explained as Section VI is, its question 38 as one with
        // wrong-choice frames.
        std::string keys = key.substr(key.size() - 1) + kEnter;
        // This takes in SECT 9 as well as 5 and 6. The ENTER added at the run is the one that
        // leaves the prompt for the answer list.
        if (c.sect >= 5) {
            keys += kEnter;
        }
        run.run_with_keys(keys + kEnter, [&] { run.script.IMMED(); });
        EXPECT_EQ(run.cells(0, 25, static_cast<int>(std::strlen(c.heading))), c.heading);
        EXPECT_EQ(run.number("MAXITM"), c.questions);
        // With 38 questions the omitted count is 37. It has two digits in every case, which keeps
        // the line at 72 cells.
        EXPECT_EQ(run.cells(20, 2, 72),
                  "Number correct: 1.       Number incorrect: 0.        Number omitted: " +
                      std::to_string(c.questions - 1) + ".");
    }
}

TEST(Practice, F4LeavesTheSectionAtOnceWithoutTheAnswerList)
{
    // F4 is tried at the question, after a response, and after a response followed by a blank. The
    // letters are fixed, not taken from the key.
    for (const std::string& keys :
         {kF4, "A" + kEnter + kF4, std::string("B") + kEnter + " " + kF4}) {
        PracticeRun run;
        SCOPED_TRACE(::testing::PrintToString(keys));
        EXPECT_EQ(run.practise(keys).end, ProgramRun::End::returned);
        EXPECT_EQ(run.number("JUMP"), 1);
        EXPECT_NE(run.cells(20, 2, 15), "Number correct:");
    }
}

TEST(Practice, F10EndsTheProgram)
{
    // The wrong answer comes first so that F10 is pressed at the message, not at the question.
    PracticeRun run;
    const auto outcome = run.practise(run.wrong(1) + kEnter + kF10);
    EXPECT_EQ(outcome.exit_status, 0);
    EXPECT_EQ(run.machine.pc().current_video_mode(), 3);
    EXPECT_EQ(run.machine.cursor_start_line(), 7);
}

}  // namespace
}  // namespace verimont::app::test
