// Strengths and weaknesses (MAN200): the right answers of the timed test
// counted by question type over both sections of each kind (VCOUNT, QCOUNT,
// ACOUNT), each count turned into a percentage of the type's questions and
// judged above, about or below average, on three screens. The same counts
// go into the results record of the score report (record_analysis).
#include <span>

#include "app/kept_variables.h"
#include "app/script.h"
#include "app/sections.h"
#include "clock/clock.h"
#include "graphics/graphics.h"
#include "runtime/numeric_commands.h"
#include "runtime/string_commands.h"
#include "screen/input_commands.h"
#include "screen/text_display.h"

namespace verimont::app {

using namespace runtime;
using namespace screen;
using namespace graphics;
using namespace clock;

namespace {

// One question type's result: its counter, name and number of questions (as
// the line names them, for the results record), its count as text, its
// percentage, its line and count, the "correctly.  This is ... average."
// row, the two threshold tests and the three judgement words at their place.
struct TypeResult
{
    // Holds the number of right answers until COMPUT runs the percentage text, and the percentage
    // from then on. Code that reads it has to know which of the two stages it is at.
    const char* counter = "";
    const char* name = "";
    // Used for the results record only. The same number is written out again in the line text and
    // as the divisor in percentage, and it is twice what the counting method assigns to this type
    // in one section, so a change has to reach all of these places.
    int questions = 0;
    // Operands of NUMSTR: the count is turned into text in DUM2, which the count display then
    // shows.
    const char* count_text = "";
    // Operands of COMPUT, target first and then a postfix expression: "VSUB1,VSUB1,100,*,14,/"
    // sets VSUB1 to VSUB1 * 100 / 14, so 7 right answers become 50. The count is overwritten in
    // place.
    const char* percentage = "";
    const char* line = "";
    // The column depends on the length of the line text: the Sentence Completion line starts at
    // column 10 and has 49 characters, so it ends at column 58 and the count goes to column 60,
    // after one blank.
    const char* count = "";
    // Shows DUMMY, which MAN200 must have filled with the sentence before any result is shown.
    const char* verdict_row = "";
    const char* above_test = "";
    const char* below_test = "";
    // The sentence starts at column 12 and its gap for the word begins 20 characters in, hence
    // column 32. All three words have five letters and fit the same gap.
    const char* above = "";
    const char* below = "";
    const char* about = "";
};

// The question numbers match VCOUNT's ranges taken over two sections: 7, 9, 11 and 11 questions a
// section give 14, 18, 22 and 22. Each type takes two screen rows and starts three rows below the
// one before.
constexpr TypeResult kVerbalResults[] = {
    {
        .counter = "VSUB1",
        .name = "Sentence Completion",
        .questions = 14,
        .count_text = "DUM2,VSUB1",
        .percentage = "VSUB1,VSUB1,100,*,14,/",
        .line = R"(5,10,7,0,H,1,"Of 14 Sentence Completion questions, you answered")",
        .count = "5,60,14,0,H,1,DUM2",
        .verdict_row = "6,12,7,0,H,1,DUMMY",
        .above_test = "VSUB1,>,70",
        .below_test = "VSUB1,<,50",
        .above = R"(6,32,7,0,H,1,"above")",
        .below = R"(6,32,7,0,H,1,"below")",
        .about = R"(6,32,7,0,H,1,"about")",
    },
    {
        .counter = "VSUB2",
        .name = "Analogies",
        .questions = 18,
        .count_text = "DUM2,VSUB2",
        .percentage = "VSUB2,VSUB2,100,*,18,/",
        .line = R"(8,10,7,0,H,1,"Of 18 Analogies questions, you answered")",
        .count = "8,50,14,0,H,1,DUM2",
        .verdict_row = "9,12,7,0,H,1,DUMMY",
        .above_test = "VSUB2,>,62",
        .below_test = "VSUB2,<,42",
        .above = R"(9,32,7,0,H,1,"above")",
        .below = R"(9,32,7,0,H,1,"below")",
        .about = R"(9,32,7,0,H,1,"about")",
    },
    {
        .counter = "VSUB3",
        .name = "Reading Comprehension",
        .questions = 22,
        .count_text = "DUM2,VSUB3",
        .percentage = "VSUB3,VSUB3,100,*,22,/",
        .line = R"(11,10,7,0,H,1,"Of 22 Reading Comprehension questions, you answered")",
        .count = "11,62,14,0,H,1,DUM2",
        .verdict_row = "12,12,7,0,H,1,DUMMY",
        .above_test = "VSUB3,>,64",
        .below_test = "VSUB3,<,44",
        .above = R"(12,32,7,0,H,1,"above")",
        .below = R"(12,32,7,0,H,1,"below")",
        .about = R"(12,32,7,0,H,1,"about")",
    },
    {
        .counter = "VSUB4",
        .name = "Antonyms",
        .questions = 22,
        .count_text = "DUM2,VSUB4",
        .percentage = "VSUB4,VSUB4,100,*,22,/",
        .line = R"(14,10,7,0,H,1,"Of 22 Antonyms questions, you answered")",
        .count = "14,49,14,0,H,1,DUM2",
        .verdict_row = "15,12,7,0,H,1,DUMMY",
        .above_test = "VSUB4,>,65",
        .below_test = "VSUB4,<,45",
        .above = R"(15,32,7,0,H,1,"above")",
        .below = R"(15,32,7,0,H,1,"below")",
        .about = R"(15,32,7,0,H,1,"about")",
    },
};

// QCOUNT's ranges give 15, 10 and 5 questions a section, doubled here to 30, 20 and 10. The
// thresholds differ from type to type: 15 of 30 comparisons is 50, below the 53 limit, while 10 of
// 20 discrete questions is also 50 but is measured against 51.
constexpr TypeResult kQuantitativeResults[] = {
    {
        .counter = "QSUB1",
        .name = "Quantitative Comparison",
        .questions = 30,
        .count_text = "DUM2,QSUB1",
        .percentage = "QSUB1,QSUB1,100,*,30,/",
        .line = R"(5,10,7,0,H,1,"Of 30 Quantitative Comparison questions, you answered")",
        .count = "5,64,14,0,H,1,DUM2",
        .verdict_row = "6,12,7,0,H,1,DUMMY",
        .above_test = "QSUB1,>,73",
        .below_test = "QSUB1,<,53",
        .above = R"(6,32,7,0,H,1,"above")",
        .below = R"(6,32,7,0,H,1,"below")",
        .about = R"(6,32,7,0,H,1,"about")",
    },
    {
        .counter = "QSUB2",
        .name = "Discrete Quantitative",
        .questions = 20,
        .count_text = "DUM2,QSUB2",
        .percentage = "QSUB2,QSUB2,100,*,20,/",
        .line = R"(8,10,7,0,H,1,"Of 20 Discrete Quantitative questions, you answered")",
        .count = "8,62,14,0,H,1,DUM2",
        .verdict_row = "9,12,7,0,H,1,DUMMY",
        .above_test = "QSUB2,>,71",
        .below_test = "QSUB2,<,51",
        .above = R"(9,32,7,0,H,1,"above")",
        .below = R"(9,32,7,0,H,1,"below")",
        .about = R"(9,32,7,0,H,1,"about")",
    },
    {
        .counter = "QSUB3",
        .name = "Data Interpretation",
        .questions = 10,
        .count_text = "DUM2,QSUB3",
        .percentage = "QSUB3,QSUB3,100,*,10,/",
        .line = R"(11,10,7,0,H,1,"Of 10 Data Interpretation questions, you answered")",
        .count = "11,60,14,0,H,1,DUM2",
        .verdict_row = "12,12,7,0,H,1,DUMMY",
        .above_test = "QSUB3,>,71",
        .below_test = "QSUB3,<,51",
        .above = R"(12,32,7,0,H,1,"above")",
        .below = R"(12,32,7,0,H,1,"below")",
        .about = R"(12,32,7,0,H,1,"about")",
    },
};

// ACOUNT gives 6 questions of each section to the first type and the other 19 to the second, which
// makes 12 and 38 over both sections.
constexpr TypeResult kAnalyticalResults[] = {
    {
        .counter = "ASUB1",
        .name = "Logical Reasoning",
        .questions = 12,
        .count_text = "DUM2,ASUB1",
        .percentage = "ASUB1,ASUB1,100,*,12,/",
        .line = R"(5,10,7,0,H,1,"Of 12 Logical Reasoning questions, you answered")",
        .count = "5,58,14,0,H,1,DUM2",
        .verdict_row = "6,12,7,0,H,1,DUMMY",
        .above_test = "ASUB1,>,69",
        .below_test = "ASUB1,<,49",
        .above = R"(6,32,7,0,H,1,"above")",
        .below = R"(6,32,7,0,H,1,"below")",
        .about = R"(6,32,7,0,H,1,"about")",
    },
    {
        .counter = "ASUB2",
        .name = "Analytical Reasoning",
        .questions = 38,
        .count_text = "DUM2,ASUB2",
        .percentage = "ASUB2,ASUB2,100,*,38,/",
        .line = R"(8,10,7,0,H,1,"Of 38 Analytical Reasoning questions, you answered")",
        .count = "8,61,14,0,H,1,DUM2",
        .verdict_row = "9,12,7,0,H,1,DUMMY",
        .above_test = "ASUB2,>,61",
        .below_test = "ASUB2,<,41",
        .above = R"(9,32,7,0,H,1,"above")",
        .below = R"(9,32,7,0,H,1,"below")",
        .about = R"(9,32,7,0,H,1,"about")",
    },
};

// The top of each screen: the heading, the kind of section, and
// "calculating..." until the first result is written.
void analysis_screen(Script& script, const char* kind)
{
    script.run(SCREEN, "3");
    script.run(PAUSE, "1");
    script.run(DISPLY, R"(1,20,12,0,H,1,"Analysis of Strengths and Weaknesses")");
    // The kind is a complete DISPLY operand text with its own row, column and colours, not just
    // the word to show.
    script.run(DISPLY, kind);
    script.run(DISPLY, R"(23,1,6,8,H,1,"calculating...")");
}

enum class Judgement
{
    // The order matters: record_types uses these values as indexes into its word list.
    above,
    below,
    about
};

// The judgement of a type's percentage: the two threshold tests in order.
Judgement judge(Script& script, const TypeResult& result)
{
    // Works on the counter after COMPUT has made it a percentage; a raw count of 10 out of 14
    // would fall under 50 and be judged "below", although its percentage of about 71 is "above".
    // Both comparisons are strict, so a percentage equal to either limit is "about".
    if (script.test(result.above_test)) {
        return Judgement::above;
    }
    if (script.test(result.below_test)) {
        return Judgement::below;
    }
    return Judgement::about;
}

// The results of the screen's types, then the wait for ENTER.
void show_results(Script& script, std::span<const TypeResult> results)
{
    for (const TypeResult& result : results) {
        // The count must be saved as text first, because the next step replaces it with the
        // percentage.
        script.run(NUMSTR, result.count_text);
        script.run(COMPUT, result.percentage);
        // The first element is recognised by its address, so the loop variable has to stay a
        // reference; a copy would never match. With an empty span the body does not run and
        // front() is not reached.
        if (&result == &results.front()) {
            script.run(DISPLY, R"(23,1,0,0,H,40," ")");  // "calculating..." removed
        }
        script.run(DISPLY, result.line);
        script.run(DISPLY, result.count);
        script.run(DISPLY, result.verdict_row);
        switch (judge(script, result)) {
            case Judgement::above:
                script.run(DISPLY, result.above);
                break;
            case Judgement::below:
                script.run(DISPLY, result.below);
                break;
            case Judgement::about:
                script.run(DISPLY, result.about);
                break;
        }
    }
    script.run(DISPLY, R"(22,60,12,0,H,1,"Press ENTER.")");
    script.input(WAITKY, "0,X,Y");
}

// The right answers by type over both sections of each kind.
void count_verbal(Script& script)
{
    // VCOUNT reads the key, the responses and MAXITM from shared variables, so each section is set
    // up before its own count. The counters are only added to, which is how the two calls make one
    // total; clearing them between the calls would lose the first section.
    script.V1INIT();
    script.run(SUBSTR, section_texts(1).responses);
    script.VCOUNT();
    script.V2INIT();
    script.run(SUBSTR, section_texts(2).responses);
    script.VCOUNT();
}

void count_quantitative(Script& script)
{
    // The same sequence as for the verbal sections, with the third and fourth response texts.
    // QCOUNT uses the same question ranges for both sections, so SECT is not set here.
    script.Q1INIT();
    script.run(SUBSTR, section_texts(3).responses);
    script.QCOUNT();
    script.Q2INIT();
    script.run(SUBSTR, section_texts(4).responses);
    script.QCOUNT();
}

void count_analytical(Script& script)
{
    // ACOUNT chooses its question ranges by SECT, so 3 or 7 has to be in place before each count.
    script.run(SETNUM, "3,SECT");
    script.A1INIT();
    script.run(SUBSTR, section_texts(5).responses);
    script.ACOUNT();
    script.run(SETNUM, "7,SECT");
    script.A2INIT();
    script.run(SUBSTR, section_texts(6).responses);
    script.ACOUNT();
}

// Operands of SETNUM: the value 0 followed by the nine counters that receive it. A type added to
// the tables needs its counter here too.
constexpr const char* kClearCounters = "0,VSUB1,VSUB2,VSUB3,VSUB4,QSUB1,QSUB2,QSUB3,ASUB1,ASUB2";

// The area's types into the record: count, percentage and judgement.
void record_types(Script& script, const char* area, std::span<const TypeResult> results,
                  platform::ResultsRecord& record)
{
    // Takes each type through the same percentage text and threshold tests as the screens, so the
    // record and the screens judge alike. Entries are appended, so a second call with the same
    // record adds them again.
    for (const TypeResult& result : results) {
        platform::QuestionTypeResult type;
        type.area = area;
        type.name = result.name;
        type.questions = result.questions;
        // Read before COMPUT runs, while the counter still holds the number of right answers; the
        // same variable is read again afterwards for the percentage.
        type.right = script.value_of(result.counter);
        script.run(COMPUT, result.percentage);
        type.percentage = script.value_of(result.counter);
        constexpr const char* kWords[] = {"above", "below", "about"};
        // The words must stay in the order of the Judgement values: above is 0, below 1 and about
        // 2.
        type.judgement = kWords[static_cast<int>(judge(script, result))];
        record.question_types.push_back(std::move(type));
    }
}

}  // namespace

void Script::VCOUNT()
{
    // ITEM is raised before the first test, so it must be 0 on entry for question 1 to be counted.
    // The loop leaves it at MAXITM + 1, and it has to be set back before another section is
    // counted.
    for (run(INCNUM, "ITEM"); test("ITEM,<=,MAXITM"); run(INCNUM, "ITEM")) {
        // Position ITEM of TEMPAR is the response and the same position of KEYSTR the right
        // letter, so both strings need one character per question. An unanswered question holds a
        // blank and does not match a letter.
        run(SUBSTR, "S,TEMPAR,ITEM,ITEM");
        run(SUBSTR, "KEY,KEYSTR,ITEM,ITEM");
        if (!test("S,=,KEY")) {
            continue;
        }
        // Questions 1 to 7 go to VSUB1, 8 to 16 to VSUB2, 17 to 27 to VSUB3 and the rest to VSUB4.
        if (test("ITEM,<,8")) {
            run(INCNUM, "VSUB1");
        } else if (test("ITEM,>,7,&,ITEM,<,17")) {
            run(INCNUM, "VSUB2");
        } else if (test("ITEM,>,16,&,ITEM,<,28")) {
            run(INCNUM, "VSUB3");
        } else {
            run(INCNUM, "VSUB4");
        }
    }
}

void Script::QCOUNT()
{
    // Walks the section as VCOUNT does, with the same need for ITEM to start at 0.
    for (run(INCNUM, "ITEM"); test("ITEM,<=,MAXITM"); run(INCNUM, "ITEM")) {
        run(SUBSTR, "S,TEMPAR,ITEM,ITEM");
        run(SUBSTR, "KEY,KEYSTR,ITEM,ITEM");
        if (!test("S,=,KEY")) {
            continue;
        }
        // Questions 1 to 15 go to QSUB1. QSUB2 has two separate stretches, 16 to 20 and 26
        // onwards, and the final branch is left with 21 to 25 for QSUB3.
        if (test("ITEM,<,16")) {
            run(INCNUM, "QSUB1");
        } else if (test("ITEM,>,15,&,ITEM,<,21,|,ITEM,>,25")) {
            run(INCNUM, "QSUB2");
        } else {
            run(INCNUM, "QSUB3");
        }
    }
}

void Script::ACOUNT()
{
    for (run(INCNUM, "ITEM"); test("ITEM,<=,MAXITM"); run(INCNUM, "ITEM")) {
        run(SUBSTR, "S,TEMPAR,ITEM,ITEM");
        run(SUBSTR, "KEY,KEYSTR,ITEM,ITEM");
        if (!test("S,=,KEY")) {
            continue;
        }
        // The part after "|" does not depend on SECT, so questions from 23 on count as ASUB1 in
        // either section through this first test. Only questions 8 to 10 are particular to section
        // 3.
        if (test("SECT,=,3,&,ITEM,>,7,&,ITEM,<,11,|,ITEM,>,22")) {
            run(INCNUM, "ASUB1");
        } else if (test("SECT,=,7,&,ITEM,>,4,&,ITEM,<,8,|,ITEM,>,22")) {
            // In section 7 the early stretch is questions 5 to 7 instead; question 8 there falls
            // through to ASUB2.
            run(INCNUM, "ASUB1");
        } else {
            run(INCNUM, "ASUB2");
        }
    }
}

void Script::MAN200()
{
    analysis_screen(*this, R"(2,20,12,0,H,1,"             Verbal")");
    run(SETSTR, R"(DUMMY,"correctly.  This is       average.")");
    // Cleared once for all three screens and before any counting. This is also needed when the
    // analysis is run again, since show_results leaves percentages in the counters.
    run(SETNUM, kClearCounters);
    count_verbal(*this);
    show_results(*this, kVerbalResults);

    analysis_screen(*this, R"(2,20,12,0,H,1,"          Quantitative")");
    count_quantitative(*this);
    show_results(*this, kQuantitativeResults);

    analysis_screen(*this, R"(2,20,12,0,H,1,"           Analytical")");
    count_analytical(*this);
    show_results(*this, kAnalyticalResults);
}

void Script::record_analysis(platform::ResultsRecord& record)
{
    // Every variable the counting writes.
    const KeptVariables kept(rt(),
                             {"VSUB1",  "VSUB2", "VSUB3",  "VSUB4", "QSUB1", "QSUB2",  "QSUB3",
                              "ASUB1",  "ASUB2", "SECT",   "TITLE", "JUMP",  "MAXITM", "KEYFRA",
                              "KEYSTR", "ITEM",  "TEMPAR", "S",     "KEY",   "QUES21"});
    // Counts everything afresh instead of relying on MAN200, whose run would have left percentages
    // in the counters. Each area is recorded straight after its count, giving the record its
    // order: verbal, quantitative, analytical.
    run(SETNUM, kClearCounters);
    count_verbal(*this);
    record_types(*this, "Verbal", kVerbalResults, record);
    count_quantitative(*this);
    record_types(*this, "Quantitative", kQuantitativeResults, record);
    count_analytical(*this);
    record_types(*this, "Analytical", kAnalyticalResults, record);
}

}  // namespace verimont::app
