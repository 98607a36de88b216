// Strengths and weaknesses (MAN200): the right answers of the timed test
// counted by question type over both sections of each kind (VCOUNT, QCOUNT,
// ACOUNT), each count turned into a percentage of the type's questions and
// judged above, about or below average, on three screens.
#include <span>

#include "app/script.h"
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

// One question type's result: its count as text, its percentage, its line
// and count, the "correctly.  This is ... average." row, the two threshold
// tests and the three judgement words at their place.
struct TypeResult
{
    // NUMSTR operands that turn the raw count into text in DUM2. DUM2 is shared by every type, so
    // it has to be shown before the next type's turn.
    const char* count_text;
    // COMPUT operands in postfix order. The result goes back into the counter itself, so after
    // this step the counter holds a percentage and the number of right answers survives only in
    // DUM2.
    const char* percentage;
    const char* line;
    const char* count;
    // Draws DUMMY, which MAN200 fills beforehand with a sentence that has a gap for the judgement
    // word.
    const char* verdict_row;
    // Both tests read the percentage, not the count, and both bounds are exclusive: a value equal
    // to either one is judged "about". The two bounds lie 20 points apart for each type.
    const char* above_test;
    const char* below_test;
    // The sentence starts at column 12 and its gap covers columns 31 to 37. A five-letter word at
    // column 32 therefore leaves one blank on either side; a longer word would run into
    // "average.".
    const char* above;
    const char* below;
    const char* about;
};

// Each divisor is the type's number of questions over two sections and must agree with the item
// ranges in VCOUNT. With 7 right Sentence Completions, 7 * 100 / 14 gives 50, which is neither
// above 70 nor below 50, so "about" is shown.
constexpr TypeResult kVerbalResults[] = {
    {"DUM2,VSUB1", "VSUB1,VSUB1,100,*,14,/",
     R"(5,10,7,0,H,1,"Of 14 Sentence Completion questions, you answered")", "5,60,14,0,H,1,DUM2",
     "6,12,7,0,H,1,DUMMY", "VSUB1,>,70", "VSUB1,<,50", R"(6,32,7,0,H,1,"above")",
     R"(6,32,7,0,H,1,"below")", R"(6,32,7,0,H,1,"about")"},
    {"DUM2,VSUB2", "VSUB2,VSUB2,100,*,18,/",
     R"(8,10,7,0,H,1,"Of 18 Analogies questions, you answered")", "8,50,14,0,H,1,DUM2",
     "9,12,7,0,H,1,DUMMY", "VSUB2,>,62", "VSUB2,<,42", R"(9,32,7,0,H,1,"above")",
     R"(9,32,7,0,H,1,"below")", R"(9,32,7,0,H,1,"about")"},
    {"DUM2,VSUB3", "VSUB3,VSUB3,100,*,22,/",
     R"(11,10,7,0,H,1,"Of 22 Reading Comprehension questions, you answered")",
     "11,62,14,0,H,1,DUM2", "12,12,7,0,H,1,DUMMY", "VSUB3,>,64", "VSUB3,<,44",
     R"(12,32,7,0,H,1,"above")", R"(12,32,7,0,H,1,"below")", R"(12,32,7,0,H,1,"about")"},
    {"DUM2,VSUB4", "VSUB4,VSUB4,100,*,22,/",
     R"(14,10,7,0,H,1,"Of 22 Antonyms questions, you answered")", "14,49,14,0,H,1,DUM2",
     "15,12,7,0,H,1,DUMMY", "VSUB4,>,65", "VSUB4,<,45", R"(15,32,7,0,H,1,"above")",
     R"(15,32,7,0,H,1,"below")", R"(15,32,7,0,H,1,"about")"},
};

// The divisors 30, 20 and 10 are twice the 15, 10 and 5 items that QCOUNT assigns to each type in
// a section.
constexpr TypeResult kQuantitativeResults[] = {
    {"DUM2,QSUB1", "QSUB1,QSUB1,100,*,30,/",
     R"(5,10,7,0,H,1,"Of 30 Quantitative Comparison questions, you answered")",
     "5,64,14,0,H,1,DUM2", "6,12,7,0,H,1,DUMMY", "QSUB1,>,73", "QSUB1,<,53",
     R"(6,32,7,0,H,1,"above")", R"(6,32,7,0,H,1,"below")", R"(6,32,7,0,H,1,"about")"},
    {"DUM2,QSUB2", "QSUB2,QSUB2,100,*,20,/",
     R"(8,10,7,0,H,1,"Of 20 Discrete Quantitative questions, you answered")", "8,62,14,0,H,1,DUM2",
     "9,12,7,0,H,1,DUMMY", "QSUB2,>,71", "QSUB2,<,51", R"(9,32,7,0,H,1,"above")",
     R"(9,32,7,0,H,1,"below")", R"(9,32,7,0,H,1,"about")"},
    {"DUM2,QSUB3", "QSUB3,QSUB3,100,*,10,/",
     R"(11,10,7,0,H,1,"Of 10 Data Interpretation questions, you answered")", "11,60,14,0,H,1,DUM2",
     "12,12,7,0,H,1,DUMMY", "QSUB3,>,71", "QSUB3,<,51", R"(12,32,7,0,H,1,"above")",
     R"(12,32,7,0,H,1,"below")", R"(12,32,7,0,H,1,"about")"},
};

// ACOUNT assigns 6 items of each 25-question section to the first type and 19 to the second, hence
// 12 and 38.
constexpr TypeResult kAnalyticalResults[] = {
    {"DUM2,ASUB1", "ASUB1,ASUB1,100,*,12,/",
     R"(5,10,7,0,H,1,"Of 12 Logical Reasoning questions, you answered")", "5,58,14,0,H,1,DUM2",
     "6,12,7,0,H,1,DUMMY", "ASUB1,>,69", "ASUB1,<,49", R"(6,32,7,0,H,1,"above")",
     R"(6,32,7,0,H,1,"below")", R"(6,32,7,0,H,1,"about")"},
    {"DUM2,ASUB2", "ASUB2,ASUB2,100,*,38,/",
     R"(8,10,7,0,H,1,"Of 38 Analytical Reasoning questions, you answered")", "8,61,14,0,H,1,DUM2",
     "9,12,7,0,H,1,DUMMY", "ASUB2,>,61", "ASUB2,<,41", R"(9,32,7,0,H,1,"above")",
     R"(9,32,7,0,H,1,"below")", R"(9,32,7,0,H,1,"about")"},
};

// The top of each screen: the heading, the kind of section, and
// "calculating..." until the first result is written.
void analysis_screen(Script& script, const char* kind)
{
    script.run(SCREEN, "3");
    script.run(PAUSE, "1");
    script.run(DISPLY, R"(1,20,12,0,H,1,"Analysis of Strengths and Weaknesses")");
    script.run(DISPLY, kind);
    script.run(DISPLY, R"(23,1,6,8,H,1,"calculating...")");
}

// The results of the screen's types, then the wait for ENTER.
void show_results(Script& script, std::span<const TypeResult> results)
{
    for (const TypeResult& result : results) {
        // Must precede COMPUT, which overwrites the count with its percentage.
        script.run(NUMSTR, result.count_text);
        script.run(COMPUT, result.percentage);
        // Comparing addresses picks out the first element, so the message row is blanked once,
        // when the first result is ready to show.
        if (&result == &results.front()) {
            script.run(DISPLY, R"(23,1,0,0,H,40," ")");  // "calculating..." removed
        }
        script.run(DISPLY, result.line);
        script.run(DISPLY, result.count);
        // Drawn before the judgement word, because the sentence's own blanks would otherwise erase
        // it.
        script.run(DISPLY, result.verdict_row);
        if (script.test(result.above_test)) {
            script.run(DISPLY, result.above);
        } else if (script.test(result.below_test)) {
            script.run(DISPLY, result.below);
        } else {
            script.run(DISPLY, result.about);
        }
    }
    script.run(DISPLY, R"(22,60,12,0,H,1,"Press ENTER.")");
    script.input(WAITKY, "0,X,Y");
}

}  // namespace

// Adds one section's right answers to VSUB1 to VSUB4. It clears nothing, so two calls accumulate
// both sections. TEMPAR, KEYSTR and MAXITM must already describe the same section.
void Script::VCOUNT()
{
    // ITEM is incremented before the first test, so it must be 0 on entry for question 1 to be
    // counted.
    for (run(INCNUM, "ITEM"); test("ITEM,<=,MAXITM"); run(INCNUM, "ITEM")) {
        run(SUBSTR, "S,TEMPAR,ITEM,ITEM");
        run(SUBSTR, "KEY,KEYSTR,ITEM,ITEM");
        // A blank response matches no letter in the key and so counts like a wrong one; the loop's
        // increment still runs after the skip.
        if (!test("S,=,KEY")) {
            continue;
        }
        // Items 1-7, 8-16, 17-27 and 28 onward. In a 38-question section that makes 7, 9, 11 and
        // 11, half of each divisor in kVerbalResults.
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

// Works as VCOUNT does, with the same preconditions, adding to QSUB1 to QSUB3.
void Script::QCOUNT()
{
    for (run(INCNUM, "ITEM"); test("ITEM,<=,MAXITM"); run(INCNUM, "ITEM")) {
        run(SUBSTR, "S,TEMPAR,ITEM,ITEM");
        run(SUBSTR, "KEY,KEYSTR,ITEM,ITEM");
        if (!test("S,=,KEY")) {
            continue;
        }
        if (test("ITEM,<,16")) {
            // Items 1-15 belong to the first type.
            run(INCNUM, "QSUB1");
        } else if (test("ITEM,>,15,&,ITEM,<,21,|,ITEM,>,25")) {
            // This type occupies two separate stretches, items 16-20 and 26 onward; items 21-25
            // between them fall through to QSUB3.
            run(INCNUM, "QSUB2");
        } else {
            run(INCNUM, "QSUB3");
        }
    }
}

// Besides the preconditions of VCOUNT, this needs SECT set to 3 or 7, because the two analytical
// sections place their question types differently.
void Script::ACOUNT()
{
    for (run(INCNUM, "ITEM"); test("ITEM,<=,MAXITM"); run(INCNUM, "ITEM")) {
        run(SUBSTR, "S,TEMPAR,ITEM,ITEM");
        run(SUBSTR, "KEY,KEYSTR,ITEM,ITEM");
        if (!test("S,=,KEY")) {
            continue;
        }
        // In section 3 the first type is items 8-10 and 23-25.
        if (test("SECT,=,3,&,ITEM,>,7,&,ITEM,<,11,|,ITEM,>,22")) {
            run(INCNUM, "ASUB1");
        } else if (test("SECT,=,7,&,ITEM,>,4,&,ITEM,<,8,|,ITEM,>,22")) {
            run(INCNUM, "ASUB1");
        } else {
            run(INCNUM, "ASUB2");
        }
    }
}

void Script::MAN200()
{
    analysis_screen(*this, R"(2,20,12,0,H,1,"             Verbal")");
    // Set once and used by the verdict rows of all three screens.
    run(SETSTR, R"(DUMMY,"correctly.  This is       average.")");
    // The counting methods only increment, and an earlier run would have left percentages here, so
    // all the counters are cleared before the first count.
    run(SETNUM, "0,VSUB1,VSUB2,VSUB3,VSUB4,QSUB1,QSUB2,QSUB3,ASUB1,ASUB2");
    V1INIT();
    // RESPAR holds the whole test's responses in one string. Characters 31 to 68 are this
    // section's 38, copied so that ITEM 1 in TEMPAR lines up with ITEM 1 in KEYSTR.
    run(SUBSTR, "TEMPAR,RESPAR,31,68");
    VCOUNT();
    V2INIT();
    run(SUBSTR, "TEMPAR,RESPAR,137,174");
    VCOUNT();
    // Runs only after both sections are counted, since it replaces the counts with percentages.
    show_results(*this, kVerbalResults);

    analysis_screen(*this, R"(2,20,12,0,H,1,"          Quantitative")");
    Q1INIT();
    run(SUBSTR, "TEMPAR,RESPAR,1,30");
    QCOUNT();
    Q2INIT();
    run(SUBSTR, "TEMPAR,RESPAR,99,128");
    QCOUNT();
    show_results(*this, kQuantitativeResults);

    analysis_screen(*this, R"(2,20,12,0,H,1,"           Analytical")");
    run(SETNUM, "3,SECT");
    A1INIT();
    run(SUBSTR, "TEMPAR,RESPAR,69,93");
    ACOUNT();
    // Has to change before the second ACOUNT, or items 5-7 would be counted under the wrong type.
    run(SETNUM, "7,SECT");
    A2INIT();
    run(SUBSTR, "TEMPAR,RESPAR,176,200");
    ACOUNT();
    show_results(*this, kAnalyticalResults);
}

}  // namespace verimont::app
