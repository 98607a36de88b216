// Practice mode, one question at a time (IMMED): the answer row, the verdict
// at once, a second try or a jump after a wrong answer, the question's
// explanation, and at the section's end its answer list.
#include "app/script.h"
#include "app/sections.h"
#include "clock/clock.h"
#include "graphics/graphics.h"
#include "runtime/numeric_commands.h"
#include "runtime/string_commands.h"
#include "screen/input_commands.h"
#include "screen/key_source.h"
#include "screen/screen_areas.h"
#include "screen/text_display.h"

namespace verimont::app {

using namespace runtime;
using namespace screen;
using namespace graphics;
using namespace clock;

namespace {

// Where practice mode goes next: the labels that its jumps go back to, and
// the ways out.
enum class Step
{
    IMED10,       // the question: its answer row
    check,        // the response compared with the key
    explanation,  // the question's explanation
    prompt,       // ENTER for the next question, or a question number
    section_end,  // the answer list of the section
    leave         // F4: out of the section at once
};

void blank_message_rows(Script& script)
{
    script.run(DISPLY, R"(20,1,14,0,H,75," ")");
    script.run(DISPLY, R"(21,1,14,0,H,75," ")");
}

// After the space bar: a new response, one letter A to E; anything else
// (two letters, an empty entry) is refused with the error beep.
Step new_response(Script& script)
{
    blank_message_rows(script);
    script.run(DISPLY, R"(20,1,14,0,H,1,"Enter your new response, A, B, C, D, or E.")");
    for (;;) {
        script.input(INPSTR, "S,Y,7,0,U,Y");
        if (script.jumped()) {
            return Step::leave;
        }
        if (script.test(R"(S,=,"A",|,S,=,"B",|,S,=,"C",|,S,=,"D",|,S,=,"E")")) {
            return Step::check;
        }
        error_beep(script.rt());
    }
}

// A wrong or omitted answer: frame 792, then ENTER (the explanation), the
// space bar (a new response) or a question number (that question).
Step wrong_answer(Script& script)
{
    blank_message_rows(script);
    script.run(DISPLY, "20,10,14,0,H,1,792");
    for (;;) {
        script.input(INPSTR, "S1,Y,3,0,U,Y");
        if (script.jumped()) {
            return Step::leave;
        }
        if (script.test("S1,=,NULL")) {
            return Step::explanation;
        }
        if (script.test(R"(S1,=," ")")) {
            return new_response(script);
        }
        script.run(SETNUM, "ITEM,X");
        script.run(STRNUM, "ITEM,S1");
        if (script.jump("IMED10,ITEM,>,0,&,ITEM,<=,MAXITM")) {
            return Step::IMED10;
        }
        error_beep(script.rt());
        script.run(SETNUM, "X,ITEM");
    }
}

Step check(Script& script)
{
    script.run(SUBSTR, "KEY,KEYSTR,ITEM,ITEM");
    script.run(PUTSTR, "TEMPAR,S,ITEM,ITEM");
    if (script.test("S,=,KEY")) {
        script.run(DISPLY,
                   R"(12,5,14,0,H,1,"Correct.                                              ")");
        script.run(PAUSE, "2");
        return Step::explanation;
    }
    return wrong_answer(script);
}

void explanation(Script& script)
{
    if (script.test("SECT,<,3")) {
        script.run(SCREEN, "3");
        script.run(PAUSE, "1");
        script.VEXPL();
    } else if (script.test("SECT,=,3")) {
        script.QEXPL3();
    } else if (script.test("SECT,=,4")) {
        script.QEXPL4();
    } else if (script.test("SECT,=,5")) {
        script.run(SCREEN, "3");
        script.run(PAUSE, "1");
        script.run(CLRSCR, "7");
        script.AEXPL5();
    } else {
        script.run(SCREEN, "3");
        script.run(PAUSE, "1");
        script.run(CLRSCR, "7");
        script.AEXPL6();
    }
}

// ENTER goes on to the next question (or the section's end after the last);
// a question number from 1 to MAXITM goes to that question; anything else
// beeps and the prompt is shown again.
Step prompt(Script& script)
{
    if (script.test("SECT,=,3,|,SECT,=,4")) {
        script.run(DISPLY, R"(23,1,1,0,H,1,"  Press ENTER or a new question number.")");
        script.input(INPSTR, "S,Y,7,0,U,Y");
    } else if (script.test("SECT,<,3")) {
        script.run(
            DISPLY,
            R"(22,4,4,7,H,1,"Press ENTER or press a question number to jump to a different question.")");
        script.run(DISPLY, R"(23,3,4,7,H,39," ")");
        script.input(INPSTR, "S,Y,4,7,U,Y");
    } else {
        script.run(
            DISPLY,
            R"(22,1,4,7,H,1,"Press ENTER to continue, or a question number to jump to a different question.")");
        script.run(DISPLY, R"(23,0,4,7,H,40," ")");
        script.input(INPSTR, "S,Y,4,7,U,Y");
    }
    if (script.jumped()) {
        return Step::leave;
    }
    if (!script.test("S,=,NULL")) {
        script.run(SETNUM, "ITEM,X");
        script.run(STRNUM, "ITEM,S");
        if (script.jump("IMED10,ITEM,>,0,&,ITEM,<=,MAXITM")) {
            return Step::IMED10;
        }
        script.run(SETNUM, "X,ITEM");
        error_beep(script.rt());
        return Step::prompt;
    }
    script.run(INCNUM, "ITEM");
    if (script.jump("IMED10,ITEM,<=,MAXITM")) {
        return Step::IMED10;
    }
    return Step::section_end;
}

// The section's set-up again, its practice heading, and its answer list.
void section_end(Script& script)
{
    // 1, and a value outside the list (0): Section I.
    const int selected = script.select("SECT,IMED76,IMED77,IMED78,IMED79,IMED80,IMED81");
    const SectionTexts& section = section_texts(selected == 0 ? 1 : selected);
    (script.*section.set_up)();
    script.run(SETSTR, section.practice_title);
    script.ANSLST();
}

}  // namespace

void Script::IMMED()
{
    run(SETSTR, R"(TEMPAR,"                                      ")");  // 38 blanks
    Step step = Step::IMED10;
    for (;;) {
        switch (step) {
            case Step::IMED10:
                ANSROW();
                step = jumped() ? Step::leave : Step::check;
                break;
            case Step::check:
                step = check(*this);
                break;
            case Step::explanation:
                explanation(*this);
                step = Step::prompt;
                break;
            case Step::prompt:
                step = prompt(*this);
                break;
            case Step::section_end:
                section_end(*this);
                return;
            case Step::leave:
                return;
        }
    }
}

}  // namespace verimont::app
