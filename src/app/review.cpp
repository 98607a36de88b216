// The answer review and the Verbal and Analytical explanations.
//
// The road through this file: the review menu runs one of the six reviews
// (VERB1 ... ANAL2); a review sets its section up, takes the section's
// responses out of RESPAR and, for every question answered wrongly or
// omitted, shows its explanation and waits. Practice mode shows the same
// explanations right after each question (MODE "P"), without the response
// line and, for Verbal questions, with the correct choice only.
//
// Verbal explanations (VEXPL) use two boxes: the question's explanation in
// the blue upper box, a choice's explanation (VCHOICE) in the gray lower
// one. Analytical explanations (AEXPL5, AEXPL6) fill one blue box and offer
// the explanation of one wrong choice on request (AWRONG). The Quantitative
// explanations are in quantitative.cpp.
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

// What a review does after each explanation.
enum class AfterExplanation
{
    press_enter,  // Verbal and Analytical: "Press ENTER." and the confirming key
    nothing       // Quantitative: the explanation ends with its own prompt
};

// What every review does once its section is set up: each question from 1
// to MAXITM whose response S differs from its key gets its explanation. ITEM counts on from the 0
// that the section's set-up leaves in it. F4 (JUMP = 1) ends the review.
template <typename Explain>
void review_questions(Script& script, AfterExplanation after, Explain explain)
{
    for (script.run(INCNUM, "ITEM"); script.test("ITEM,<=,MAXITM"); script.run(INCNUM, "ITEM")) {
        script.run(SUBSTR, "S,TEMPAR,ITEM,ITEM");
        script.run(SUBSTR, "KEY,KEYSTR,ITEM,ITEM");
        if (script.test("S,=,KEY")) {
            continue;
        }
        explain();
        if (script.jumped()) {
            return;
        }
        if (after == AfterExplanation::press_enter) {
            script.run(DISPLY, R"(23,50,4,7,H,1,"Press ENTER.")");
            script.input(WAITKY, "0,X,Y");
            if (script.jumped()) {
                return;
            }
        }
    }
}

// FRANUM of Section V: the wrong-choice frames of questions 3-6, 12, 14, 15,
// 17, 19, 20 and 22-25 lie between the explanations, four after each. The
// first test that holds ends the count.
void section_v_frame(Script& script)
{
    script.run(COMPUT, "FRANUM,ITEM,600,+");
    if (script.jump("A1D205,ITEM,<=,3")) {
        return;
    }
    if (script.test("ITEM,<,7")) {
        script.run(COMPUT, "FRANUM,FRANUM,4,ITEM,3,-,*,+");
    } else {
        script.run(COMPUT, "FRANUM,FRANUM,16,+");
    }
    if (script.jump("A1D205,ITEM,<,13")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,+");
    if (script.jump("A1D205,ITEM,<,15")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,+");
    if (script.jump("A1D205,ITEM,<,16")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,+");
    if (script.jump("A1D205,ITEM,<,18")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,+");
    if (script.jump("A1D205,ITEM,<,20")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,+");
    if (script.jump("A1D205,ITEM,<,21")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,+");
    if (script.jump("A1D205,ITEM,<=,22")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,ITEM,22,-,*,+");
}

// FRANUM of Section VI: four wrong-choice frames after the explanations of
// questions 6-11, 13, 16, 18 and 23-25.
void section_vi_frame(Script& script)
{
    script.run(COMPUT, "FRANUM,700,ITEM,+");
    if (script.jump("A2D705,ITEM,<,7")) {
        return;
    }
    if (script.test("ITEM,<,12")) {
        script.run(COMPUT, "FRANUM,FRANUM,4,ITEM,6,-,*,+");
    } else {
        script.run(COMPUT, "FRANUM,FRANUM,24,+");
    }
    if (script.jump("A2D705,ITEM,<,14")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,+");
    if (script.jump("A2D705,ITEM,<,17")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,+");
    if (script.jump("A2D705,ITEM,<,19")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,+");
    if (script.jump("A2D705,ITEM,<,24")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,+");
    if (script.jump("A2D705,ITEM,<,25")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,4,+");
}

// What both Analytical explanations show once FRANUM is known: the
// explanation and the response line.
void analytical_page(Script& script)
{
    script.run(DISPLY, "2,3,7,1,H,12,FRANUM");
    script.run(SETSTR, "S1,S");
    if (script.call(R"(DISANS,MODE,!=,"P")")) {
        script.RESLIN();
    }
}

// The Verbal layouts. Normal: the blue upper box on rows 0-12 between brown
// bars, row 13 black, the gray lower box on rows 14-23.
void normal_layout(Script& script)
{
    script.run(BOX, "0,4,12,75,1");
    script.run(BOX, "13,0,13,79,0");
    script.run(BOX, "14,3,23,76,7");
    script.run(DISPLY, R"(0,3,6,6,V,13," ")");
    script.run(DISPLY, R"(0,76,6,6,V,13," ")");
}

// Tall: a fresh screen, the upper box on rows 0-18, the lower one on 19-23.
void tall_layout(Script& script)
{
    script.run(SCREEN, "3");
    script.run(PAUSE, "1");
    script.run(BOX, "0,4,18,75,1");
    script.run(BOX, "19,3,23,76,7");
    script.run(DISPLY, R"(0,3,6,6,V,19," ")");
    script.run(DISPLY, R"(0,76,6,6,V,19," ")");
}

// Section I questions 24 and 25 and Section II question 20 have the tall
// layout; the question after each of them starts on a fresh screen, since
// the normal layout does not cover all of the tall one.
void verbal_layout(Script& script)
{
    if (script.test("ITEM,=,25,|,ITEM,=,24,&,SECT,=,1")) {
        tall_layout(script);
    } else if (script.test("ITEM,=,26,&,SECT,=,1")) {
        script.run(SCREEN, "3");
        script.run(PAUSE, "1");
        normal_layout(script);
    } else if (script.test("ITEM,=,20,&,SECT,=,2")) {
        tall_layout(script);
    } else if (script.test("ITEM,=,21,&,SECT,=,2")) {
        script.run(SCREEN, "3");
        script.run(PAUSE, "1");
        normal_layout(script);
    } else {
        normal_layout(script);
    }
}

}  // namespace

void Script::VERB1()
{
    V1INIT();
    run(SUBSTR, section_texts(1).responses);
    run(SCREEN, "3");
    run(PAUSE, "1");
    review_questions(*this, AfterExplanation::press_enter, [this] { VEXPL(); });
}

void Script::VERB2()
{
    V2INIT();
    run(SUBSTR, section_texts(2).responses);
    run(SCREEN, "3");
    run(PAUSE, "1");
    review_questions(*this, AfterExplanation::press_enter, [this] { VEXPL(); });
}

void Script::QUAN1()
{
    Q1INIT();
    run(SUBSTR, section_texts(3).responses);
    review_questions(*this, AfterExplanation::nothing, [this] { QEXPL3(); });
}

void Script::QUAN2()
{
    Q2INIT();
    run(SUBSTR, section_texts(4).responses);
    review_questions(*this, AfterExplanation::nothing, [this] { QEXPL4(); });
}

void Script::ANAL1()
{
    A1INIT();
    run(SUBSTR, section_texts(5).responses);
    review_questions(*this, AfterExplanation::press_enter, [this] {
        run(CLRSCR, "7");
        AEXPL5();
    });
}

void Script::ANAL2()
{
    A2INIT();
    run(SUBSTR, section_texts(6).responses);
    review_questions(*this, AfterExplanation::press_enter, [this] {
        run(CLRSCR, "7");
        AEXPL6();
    });
}

// Verbal explanation of question ITEM of Section I (SECT = 1) or II: the
// question's explanation, the user's choice (in the review, when answered),
// then the correct choice.
void Script::VEXPL()
{
    if (test("SECT,=,1")) {
        run(COMPUT, "FRANUM,ITEM,1,-,6,*,1,+");
        if (test("ITEM,>=,25")) {
            run(INCNUM, "FRANUM");
        }
    } else {
        run(COMPUT, "FRANUM,ITEM,1,-,6,*,251,+");
    }
    verbal_layout(*this);
    run(DISPLY, "1,5,7,1,H,12,FRANUM");
    run(SETSTR, "S1,S");
    if (!jump(R"(VER285,S,=," ",|,MODE,=,"P")")) {
        VCHOICE();
        run(DISPLY, R"(22,40,4,7,H,1,"Press ENTER for the correct response.")");
        input(WAITKY, "0,X,Y");
        if (jumped()) {
            return;
        }
    }
    run(SETSTR, "S,KEY");
    VCHOICE();
    if (call(R"(DISANS,MODE,!=,"P")")) {
        RESLIN();
    }
}

// The explanation of the choice in S, in the lower box: frame FRANUM + its
// letter number (one further on in Section I question 24, whose question
// has a second page, shown in the upper box after a key).
void Script::VCHOICE()
{
    letter_number();
    run(COMPUT, "SW6,FRANUM,INTANS,+");
    if (test("ITEM,=,20,&,SECT,=,2")) {
        run(BOX, "19,3,23,76,7");
        run(DISPLY, "20,5,0,7,H,1,SW6");
        return;
    }
    if (test("ITEM,=,25,|,ITEM,=,24,&,SECT,=,1")) {
        run(BOX, "19,3,23,76,7");
        if (test("ITEM,=,24")) {
            run(INCNUM, "SW6");
            run(DISPLY, R"(22,40,4,7,H,1,"Press ENTER.")");
            input(WAITKY, "0,X,Y");
            if (jumped()) {
                return;
            }
            run(COMPUT, "SW8,FRANUM,1,+");
            run(BOX, "0,4,18,75,1");
            run(DISPLY, "1,5,7,1,H,12,SW8");
            run(BOX, "19,3,23,76,7");
        }
        run(DISPLY, "20,5,0,7,H,1,SW6");
        return;
    }
    run(BOX, "14,3,23,76,7");
    run(DISPLY, "15,5,0,7,H,1,SW6");
}

// Analytical explanations of question ITEM of Section V and of Section VI:
// the explanation in the blue box, the response line in the review, and a
// wrong choice on request where the question has wrong-choice frames.
void Script::AEXPL5()
{
    run(BOX, "1,2,21,77,1");
    section_v_frame(*this);
    analytical_page(*this);
    if (jump("A1D207,ITEM,>,2,&,ITEM,<,7") || jump("A1D207,ITEM,>,21") ||
        jump("A1D207,ITEM,=,12,|,ITEM,=,14,|,ITEM,=,15") ||
        jump("A1D207,ITEM,=,17,|,ITEM,=,19,|,ITEM,=,20")) {
        AWRONG();
    }
}

void Script::AEXPL6()
{
    run(BOX, "1,2,21,77,1");
    section_vi_frame(*this);
    analytical_page(*this);
    if (jump("A2D715,ITEM,>,5,&,ITEM,<,12") ||
        jump("A2D715,ITEM,>,22,|,ITEM,=,13,|,ITEM,=,16,|,ITEM,=,18")) {
        AWRONG();
    }
}

// One wrong choice of an Analytical question, asked for at row 23: its
// frame follows the explanation FRANUM in letter order, the correct letter
// left out. ENTER leaves without one; the correct letter, or anything but
// A-E, beeps and is asked for again.
void Script::AWRONG()
{
    for (;;) {
        run(DISPLY, R"(23,50,4,7,H,12," ")");
        input(INPSTR, "S,Y,0,7,U,Y");
        if (jumped() || test(R"(S,=,"")")) {
            return;
        }
        if (!jump(R"(ABC200,S,=,"A",|,S,=,"B",|,S,=,"C",|,S,=,"D",|,S,=,"E")")) {
            error_beep(rt());
            continue;
        }
        letter_number();
        run(SETNUM, "INTANS,X");
        run(SETSTR, "S,KEY");
        letter_number();
        if (test("INTANS,<,X")) {
            run(COMPUT, "SW6,FRANUM,X,+,1,-");
        } else if (test("INTANS,=,X")) {
            error_beep(rt());
            continue;
        } else {
            run(COMPUT, "SW6,FRANUM,X,+");
        }
        run(BOX, "1,2,21,77,1");
        run(DISPLY, "2,3,7,1,H,12,SW6");
        if (call(R"(DISANS,MODE,!=,"P")")) {
            RESLIN();
        }
        return;
    }
}

// The response line at row 23: the letter kept in S1, or that the question
// was omitted.
void Script::RESLIN()
{
    if (test(R"(S1,=," ")")) {
        run(DISPLY, R"(23,4,4,7,H,1,"You omitted this item.     ")");
    } else {
        run(DISPLY, R"(23,4,4,7,H,1,"Your response was  .")");
        run(DISPLY, "23,22,4,7,H,1,S1");
    }
}

}  // namespace verimont::app
