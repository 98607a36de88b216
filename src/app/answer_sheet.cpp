// The answer sheets, in screen mode 6.
//
// The timed test runs SHEET once a section: page 1 of the sheet picture
// (questions 1-21) with the section's texts, the box around the current
// question's number and the "^" pointer under it. Each entry is read after
// TIMER has looked at the clock: a letter marks the question and moves on,
// the space bar walks the pointer along the line, ENTER marks the letter
// under the pointer (or none) and moves on, a number jumps to that
// question, T shows or hides the minutes left. Page 2 (questions 22 on) is
// shown when the box moves past 21, and either page is drawn again with its
// marks from TEMPAR. F4, or an entry read once the time is up, ends the
// section.
//
// Practice mode runs ANSROW for one question at a time: the question's
// number and five bubbles of its own, the pointer, and one answer letter.
#include "app/script.h"
#include "clock/clock.h"
#include "graphics/graphics.h"
#include "runtime/numeric_commands.h"
#include "runtime/string_commands.h"
#include "screen/input_commands.h"
#include "screen/key_source.h"
#include "screen/text_display.h"

namespace verimont::app {

using namespace runtime;
using namespace screen;
using namespace graphics;
using namespace clock;

namespace {

// Where SHEET goes after an entry: back to the pointer and the next entry,
// to the mark of a letter (INP024) and then on, straight on to the next
// question, to a question by its number, or to the section's end.
enum class SheetStep
{
    entry,
    mark,
    advance,
    go_to_question,
    end
};

// The texts of every page of the timed sheet.
void sheet_texts(Script& script)
{
    script.run(DISPLY, "1,30,7,0,H,1,TITLE");
    script.run(DISPLY, R"(2,1,7,0,H,1,"Simulated Answer Sheet:  Answer from questions in book.")");
    script.run(DISPLY, R"(3,42,7,0,H,1,"TO DISPLAY TIME, PRESS T, THEN ENTER.")");
    script.run(DISPLY, R"(23,40,7,0,H,1,"WHEN YOU ARE DONE, PRESS F4.")");
}

// The pointer's letter: ABCDE = 1 ... 5 gives S = "A" ... "E".
void pointer_letter(Script& script)
{
    if (script.test("ABCDE,=,1")) {
        script.run(SETSTR, R"(S,"A")");
    }
    if (script.test("ABCDE,=,2")) {
        script.run(SETSTR, R"(S,"B")");
    }
    if (script.test("ABCDE,=,3")) {
        script.run(SETSTR, R"(S,"C")");
    }
    if (script.test("ABCDE,=,4")) {
        script.run(SETSTR, R"(S,"D")");
    }
    if (script.test("ABCDE,=,5")) {
        script.run(SETSTR, R"(S,"E")");
    }
}

// The letter number of the old response in S1, as letter_number does for S.
void old_letter_number(Script& script)
{
    if (script.test(R"(S1,=,"A")")) {
        script.run(SETNUM, "1,INTANS");
    }
    if (script.test(R"(S1,=,"B")")) {
        script.run(SETNUM, "2,INTANS");
    }
    if (script.test(R"(S1,=,"C")")) {
        script.run(SETNUM, "3,INTANS");
    }
    if (script.test(R"(S1,=,"D")")) {
        script.run(SETNUM, "4,INTANS");
    }
    if (script.test(R"(S1,=,"E")")) {
        script.run(SETNUM, "5,INTANS");
    }
}

// Line place of QUEST: the text row of its line (ROW), its number column
// (COL) and the centre column of its bubble A (CIRCOL).
void line_place(Script& script)
{
    if (script.test("QUEST,<,8")) {
        script.run(COMPUT, "ROW,QUEST,1,-,2,*,5,+");
        script.run(SETNUM, "3,COL");
        script.run(SETNUM, "59,CIRCOL");
    } else if (script.test("QUEST,<,15")) {
        script.run(COMPUT, "ROW,QUEST,8,-,2,*,5,+");
        script.run(SETNUM, "30,COL");
        script.run(SETNUM, "275,CIRCOL");
    } else {
        script.run(COMPUT, "ROW,QUEST,15,-,2,*,5,+");
        script.run(SETNUM, "57,COL");
        script.run(SETNUM, "491,CIRCOL");
    }
}

// Box place of QUEST: the text cell of its number (BOXROW, BOXCOL).
void box_place(Script& script)
{
    if (script.test("QUEST,<,8")) {
        script.run(COMPUT, "BOXROW,QUEST,2,*,3,+");
        script.run(SETNUM, "3,BOXCOL");
    } else if (script.test("QUEST,<,15")) {
        script.run(COMPUT, "BOXROW,QUEST,7,-,2,*,3,+");
        script.run(SETNUM, "30,BOXCOL");
    } else {
        script.run(COMPUT, "BOXROW,QUEST,14,-,2,*,3,+");
        script.run(SETNUM, "57,BOXCOL");
    }
}

// The cell of letter INTANS on the line: COL from the number column.
void letter_cell(Script& script)
{
    script.run(COMPUT, "COL,COL,INTANS,4,*,+");
}

// The centre of letter INTANS's bubble: CIRCOL from bubble A's column,
// CIRROW from the box place.
void bubble_centre(Script& script)
{
    script.run(COMPUT, "CIRCOL,CIRCOL,INTANS,1,-,32,*,+");
    script.run(COMPUT, "CIRROW,BOXROW,1,+,8,*,5,-");
}

// The letter's cell blanked and its bubble filled.
void fill_bubble(Script& script)
{
    script.run(DISPLY, R"(ROW,COL,7,0,H,1," ")");
    script.run(FILL, "CIRROW,CIRCOL,7");
}

// Redraws the mark of question ITEM at place QUEST, when its page is shown
// again.
void redraw_mark(Script& script)
{
    script.run(SUBSTR, "S,TEMPAR,ITEM,ITEM");
    if (script.test(R"(S,=," ")")) {
        return;
    }
    line_place(script);
    script.letter_number();
    letter_cell(script);
    box_place(script);
    bubble_centre(script);
    fill_bubble(script);
}

void show_page_1(Script& script)
{
    script.run(SCREEN, "6");
    script.run(PAUSE, "1");
    script.run(PICTUR, R"("B:PAGE1.PIC",X,F)");
    sheet_texts(script);
}

// Page 2, with the marks of questions 22 to MAXITM at places 1, 2, ...; ITEM
// is kept in SW3 meanwhile.
void show_page_2(Script& script)
{
    script.run(SCREEN, "6");
    script.run(PAUSE, "1");
    script.run(PICTUR, R"("B:PAGE2.PIC",X,F)");
    sheet_texts(script);
    script.run(SETNUM, "ITEM,SW3");
    script.run(SETNUM, "22,ITEM");
    script.run(SETNUM, "1,QUEST");
    while (script.test("ITEM,<=,MAXITM")) {
        redraw_mark(script);
        script.run(INCNUM, "QUEST,ITEM");
    }
    script.run(SETNUM, "SW3,ITEM");
}

// Page 1 shown again (its clock keeps running), with the marks of
// questions 1 to 21.
void show_page_1_again(Script& script)
{
    show_page_1(script);
    script.run(SETNUM, "1,ITEM,QUEST");
    while (script.test("ITEM,<=,21")) {
        redraw_mark(script);
        script.run(INCNUM, "QUEST,ITEM");
    }
}

// Pointer and box erased where they were last drawn; the box drawn around
// the number of place QUEST, the pointer under it.
void move_box(Script& script)
{
    script.run(GRTEXT, R"("^",GRFROW,GRFCOL,X,0)");
    script.draw(draw_cell_box, "BOXROW,BOXCOL,2,0");
    script.run(SETNUM, "0,ABCDE");
    box_place(script);
    script.draw(draw_cell_box, "BOXROW,BOXCOL,2,7");
    script.run(COMPUT, "GRFROW,BOXROW,1,+,8,*,1,+");
    script.run(COMPUT, "GRFCOL,BOXCOL,8,*");
}

// Marks question ITEM at place QUEST with the letter S, or with the
// pointer's letter when S is empty; an earlier mark is cleared first and
// its letter shown again.
//
// Mended: the pointer is erased first, as the box's move erases it right
// after. Its tip lies one dot below the bottom edge of the bubble above it;
// UNFILL takes that dot for the edge's outside and opens the edge, and the
// FILL that follows would run out across the sheet. With the pointer gone
// the bubble alone is unfilled and filled, as when the letter is typed.
void mark(Script& script)
{
    script.run(GRTEXT, R"("^",GRFROW,GRFCOL,X,0)");
    script.run(SUBSTR, "S1,TEMPAR,ITEM,ITEM");
    if (!script.test(R"(S1,=," ")")) {
        line_place(script);
        old_letter_number(script);
        letter_cell(script);
        bubble_centre(script);
        script.run(UNFILL, "CIRROW,CIRCOL,0");
        script.run(DISPLY, "ROW,COL,7,0,H,1,S1");
    }
    line_place(script);
    if (script.test("S,=,NULL")) {
        pointer_letter(script);
    }
    script.run(PUTSTR, "TEMPAR,S,ITEM");
    script.letter_number();
    letter_cell(script);
    bubble_centre(script);
    fill_bubble(script);
}

// On to the next question; page 2 after question 21. From the section's
// last question the box stays where it is, so that nothing is ever marked
// beyond MAXITM.
void advance(Script& script)
{
    if (script.test("ITEM,<,MAXITM")) {
        script.run(INCNUM, "QUEST,ITEM");
        if (script.test("QUEST,>=,22")) {
            show_page_2(script);
            script.run(SETNUM, "1,QUEST");
        }
    }
    move_box(script);
}

// To question N, on its page.
void go_to_question(Script& script)
{
    if (script.test("N,>,21,&,ITEM,<,22")) {
        show_page_2(script);
        script.run(COMPUT, "QUEST,N,21,-");
        script.run(SETNUM, "N,ITEM");
    } else if (script.test("N,<,22,&,ITEM,>,21")) {
        show_page_1_again(script);
        script.run(SETNUM, "N,QUEST,ITEM");
    } else {
        script.run(SETNUM, "N,ITEM");
        if (script.test("N,<,22")) {
            script.run(SETNUM, "N,QUEST");
        } else {
            script.run(COMPUT, "QUEST,ITEM,21,-");
        }
    }
    move_box(script);
}

// The practice row's answer S: its letter's cell blanked, its bubble filled.
void accept_answer(Script& script)
{
    script.letter_number();
    script.run(COMPUT, "COL,3,4,INTANS,*,+");
    script.run(COMPUT, "CIRCOL,59,32,INTANS,1,-,*,+");
    script.run(DISPLY, R"(5,COL,7,0,H,1," ")");
    script.run(FILL, "43,CIRCOL,7");
}

// The pointer, the timer, one entry, and where the entry leads.
SheetStep sheet_entry(Script& script)
{
    script.run(GRTEXT, R"("^",GRFROW,GRFCOL,X,7)");
    script.TIMER();
    script.input(INPSTR, "S1,Y,7,0,U,Y");
    if (script.jumped() || script.test("REMAIN,=,0")) {
        return SheetStep::end;
    }
    if (script.test(R"(S1,=,"T")")) {
        if (script.test("TIMESW,=,0")) {
            script.run(SETNUM, "1,TIMESW");
            script.TIMER();
            if (script.test("REMAIN,=,0")) {
                return SheetStep::end;
            }
        } else {
            script.run(SETNUM, "0,TIMESW");
            script.run(DISPLY, R"(3,1,7,0,H,41," ")");
            script.draw(draw_underline, "3,17,4,0");
        }
        return SheetStep::entry;
    }
    if (script.test(R"(S1,=," ")")) {
        script.run(GRTEXT, R"("^",GRFROW,GRFCOL,X,0)");
        if (script.test("ABCDE,=,5")) {
            script.run(COMPUT, "GRFCOL,BOXCOL,8,*");
            script.run(SETNUM, "0,ABCDE");
        } else {
            script.run(INCNUM, "ABCDE");
            script.run(COMPUT, "GRFCOL,BOXCOL,4,ABCDE,*,+,8,*");
        }
        return SheetStep::entry;
    }
    script.run(SUBSTR, "S,S1,1,1");
    if (script.jump(R"(INP024,S,>=,"A",&,S,<=,"E")")) {
        return SheetStep::mark;
    }
    if (script.test("S1,=,NULL,&,ABCDE,=,0")) {
        return SheetStep::advance;
    }
    if (script.test("S1,=,NULL,&,ABCDE,>=,1,&,ABCDE,<=,5")) {
        return SheetStep::mark;
    }
    script.run(STRNUM, "N,S1");
    if (script.test("N,>=,1,&,N,<=,MAXITM")) {
        return SheetStep::go_to_question;
    }
    error_beep(script.rt());
    return SheetStep::entry;
}

}  // namespace

void Script::SHEET()
{
    run(SETNUM, "0,RIGHT,JUMP,BEEPED");
    run(SETNUM, "1,ITEM,QUEST");
    show_page_1(*this);
    events().sheet_shown();
    run(GETTIM, "STIME");
    move_box(*this);
    SheetStep step = SheetStep::entry;
    while (step != SheetStep::end) {
        switch (step) {
            case SheetStep::entry:
                step = sheet_entry(*this);
                break;
            case SheetStep::mark:
                mark(*this);
                step = SheetStep::advance;
                break;
            case SheetStep::advance:
                advance(*this);
                step = SheetStep::entry;
                break;
            case SheetStep::go_to_question:
                go_to_question(*this);
                step = SheetStep::entry;
                break;
            case SheetStep::end:
                break;
        }
    }
    events().sheet_left();
    run(SETNUM, "0,JUMP");
}

// The minutes left of the section's 1800 seconds, counted so that the last
// minute runs until 1860 seconds; the warning five minutes before the end,
// and the time shown on row 3 while TIMESW is 1.
void Script::TIMER()
{
    run(GETTIM, "TIME");
    run(ELAPSE, "STIME,TIME,X");
    // Kept as the sheet always counted: time is up at 31 minutes, not 30.
    run(COMPUT, "REMAIN,1800,X,100,/,-,60,/,1,+");
    if (test("REMAIN,<,0")) {
        run(SETNUM, "0,REMAIN");
    } else if (test("REMAIN,=,31")) {
        run(SETNUM, "30,REMAIN");
    }
    if (test("REMAIN,<=,5,&,BEEPED,=,0,|,REMAIN,=,0")) {
        if (value_of("REMAIN") == 0) {
            events().time_up();
        } else {
            events().five_minutes_left();
        }
        error_beep(rt());
        error_beep(rt());
        error_beep(rt());
        run(SETNUM, "1,BEEPED");
    }
    run(NUMSTR, "XMIN,REMAIN");
    if (test("TIMESW,=,1")) {
        run(DISPLY, R"(3,1,7,0,H,1,"TIME REMAINING:      MINUTES")");
        run(DISPLY, "3,17,7,0,H,1,XMIN");
        draw(draw_underline, "3,17,4,7");
    }
}

void Script::ANSROW()
{
    run(SCREEN, "6");
    run(PAUSE, "1");
    run(DISPLY, "1,30,7,0,H,1,TITLE");
    run(DISPLY, R"(2,1,7,0,H,1,"Simulated Answer Sheet:  Answer from questions in book.")");
    run(NUMSTR, "QNUM,ITEM");
    run(DISPLY, "5,3,7,0,H,1,QNUM");
    run(DISPLY, R"(5,7,7,0,H,1,"A")");
    draw(draw_circle, "43,59,14,7");
    run(DISPLY, R"(5,11,7,0,H,1,"B")");
    draw(draw_circle, "43,91,14,7");
    run(DISPLY, R"(5,15,7,0,H,1,"C")");
    draw(draw_circle, "43,123,14,7");
    run(DISPLY, R"(5,19,7,0,H,1,"D")");
    draw(draw_circle, "43,155,14,7");
    run(DISPLY, R"(5,23,7,0,H,1,"E")");
    draw(draw_circle, "43,187,14,7");
    run(DISPLY, "20,4,7,0,H,1,793");
    draw(draw_cell_box, "5,3,2,7");
    // The pointer under the number; the space bar comes back here
    // from letter E.
    for (;;) {
        run(SETNUM, "0,ABCDE");
        run(SETNUM, "24,GRFCOL");
        for (;;) {
            run(GRTEXT, R"("^",49,GRFCOL,X,7)");
            input(INPSTR, "S,Y,7,0,U,Y");
            if (jumped()) {
                return;
            }
            if (test(R"(S,=," ")")) {
                run(GRTEXT, R"("^",49,GRFCOL,X,0)");
                if (test("ABCDE,=,5")) {
                    break;
                }
                run(INCNUM, "ABCDE");
                run(COMPUT, "GRFCOL,3,4,ABCDE,*,+,8,*");
                continue;
            }
            if (test(R"(S,=,"A",|,S,=,"B",|,S,=,"C",|,S,=,"D",|,S,=,"E")")) {
                accept_answer(*this);
                return;
            }
            if (test("S,=,NULL,&,ABCDE,>,0")) {
                pointer_letter(*this);
                accept_answer(*this);
                return;
            }
            error_beep(rt());
        }
    }
}

}  // namespace verimont::app
