// The Quantitative explanations (Sections III and IV) and their figures.
//
// The road through this file: the review of a Quantitative section, or
// practice mode after each question, runs QEXPL3 or QEXPL4 for question
// ITEM. The explanation is shown in screen mode 4, one frame a page, and the
// program draws the question's figure over the frame's text: radical signs,
// lines, triangles, a circle, boxes, stroke-font glyphs and, for four
// questions of Section IV, a picture OR-ed onto the screen. One-page
// explanations close with "Press ENTER." (not in practice mode); longer
// ones page forward on an entry, end on ENTER alone, and from the last page
// back up to page 1, which is then shown once more with its figure drawn
// anew. Section IV's questions 21-25 share an introduction, frame 565, shown
// before the first of them once per pass (QUES21).
#include "app/script.h"
#include "clock/clock.h"
#include "graphics/graphics.h"
#include "runtime/numeric_commands.h"
#include "screen/input_commands.h"
#include "screen/text_display.h"

namespace verimont::app {

using namespace runtime;
using namespace screen;
using namespace graphics;
using namespace clock;

namespace {

// How page 1 of an explanation ends: the explanation is over, or the user
// backed up from its last page and page 1 is shown once more.
enum class Page
{
    done,
    again
};

// The figure of a page after the first, drawn over its frame.
using PageFigure = void (*)(Script&);

// An entry on a page: true when it pages on, false after F4 or ENTER alone.
bool entry_pages_on(Script& script)
{
    script.input(INPSTR, "S,Y,7,0,U,Y");
    return !(script.jumped() || script.test(R"(S,=,"")"));
}

// The page after the one shown: frame FRANUM + 1 on a fresh screen.
void next_page(Script& script)
{
    script.run(INCNUM, "FRANUM");
    script.run(SCREEN, "4");
    script.run(PAUSE, "1");
    script.run(DISPLY, "1,1,3,0,H,2,FRANUM");
}

// The last page's prompt and entry: anything but ENTER backs up to page 1,
// `pages_back` frames before it, on a fresh screen.
Page last_page_entry(Script& script, int pages_back)
{
    script.run(DISPLY, R"(22,1,1,0,H,1,"Press space bar to back up, or ENTER.  ")");
    if (!entry_pages_on(script)) {
        return Page::done;
    }
    script.run(SCREEN, "4");
    script.run(PAUSE, "1");
    script.run(DECNUM, "FRANUM");
    if (pages_back == 2) {
        script.run(DECNUM, "FRANUM");
    }
    return Page::again;
}

void second_page(Script& script, PageFigure figure)
{
    next_page(script);
    if (figure != nullptr) {
        figure(script);
    }
}

// Two pages, page 1 read with an entry (no prompt of its own).
Page two_pages_after_entry(Script& script, PageFigure page_two_figure = nullptr)
{
    if (!entry_pages_on(script)) {
        return Page::done;
    }
    second_page(script, page_two_figure);
    return last_page_entry(script, 1);
}

// Two pages, page 1 waiting for the confirming key: it always goes on.
Page two_pages_after_key(Script& script)
{
    script.input(WAITKY, "0,X,Y");
    if (script.jumped()) {
        return Page::done;
    }
    second_page(script, nullptr);
    return last_page_entry(script, 1);
}

// Section IV question 27: page 2 is read without a prompt, page 3 backs up.
Page three_pages(Script& script)
{
    if (!entry_pages_on(script)) {
        return Page::done;
    }
    next_page(script);
    if (!entry_pages_on(script)) {
        return Page::done;
    }
    next_page(script);
    return last_page_entry(script, 2);
}

// A one-page explanation ends with "Press ENTER." at `prompt`'s place, except
// in practice mode, whose driver shows its own prompt.
Page closing_step(Script& script, const char* prompt)
{
    if (script.test(R"(MODE,=,"P")")) {
        return Page::done;
    }
    script.run(DISPLY, prompt);
    script.input(WAITKY, "0,X,Y");
    return Page::done;
}

Page section_iii_closing_step(Script& script)
{
    return closing_step(script, R"(23,28,1,0,H,1,"Press ENTER.")");
}

Page section_iv_closing_step(Script& script)
{
    return closing_step(script, R"(23,27,2,0,H,1,"Press ENTER.")");
}

// FRANUM of Section III: 500 + ITEM, one more for each of the limits 5, 11,
// 12 and 26 that ITEM reaches (the second pages of questions 4, 10, 11, 25).
void section_iii_frame(Script& script)
{
    script.run(COMPUT, "FRANUM,500,ITEM,+");
    if (script.jump("QAN205,ITEM,<,5")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
    if (script.jump("QAN205,ITEM,<,11")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
    if (script.jump("QAN205,ITEM,<,12")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
    if (script.jump("QAN205,ITEM,<,26")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
}

// FRANUM of Section IV: 540 + ITEM, past the further pages of questions 12,
// 17, 18, 19, 25, 26, 27 (two) and 29 and the introduction 565.
void section_iv_frame(Script& script)
{
    script.run(COMPUT, "FRANUM,ITEM,540,+");
    if (script.jump("QAN705,ITEM,<,13")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
    if (script.jump("QAN705,ITEM,<,18")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
    if (script.jump("QAN705,ITEM,<,19")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
    if (script.jump("QAN705,ITEM,<,20")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
    if (script.jump("QAN705,ITEM,<,21")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
    if (script.jump("QAN705,ITEM,<,26")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
    if (script.jump("QAN705,ITEM,<,27")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
    if (script.jump("QAN705,ITEM,<,28")) {
        return;
    }
    script.run(COMPUT, "FRANUM,FRANUM,2,+");
    if (script.jump("QAN705,ITEM,<,30")) {
        return;
    }
    script.run(INCNUM, "FRANUM");
}

// Section III question 4, page 2: four radical signs.
void section_iii_question_4_page_two(Script& script)
{
    script.draw(draw_radical, "1,6,2,3");
    script.draw(draw_radical, "3,6,2,3");
    script.draw(draw_radical, "2,12,5,3");
    script.draw(draw_radical, "2,21,1,3");
}

// QEXPL3 once FRANUM is known: page 1 of question ITEM, its figure, and how
// the explanation goes on.
Page section_iii_page_one(Script& script)
{
    script.run(DISPLY, "1,1,3,0,H,2,FRANUM");
    if (script.test("ITEM,=,4")) {
        script.draw(draw_radical, "1,6,2,3");
        script.draw(draw_radical, "3,6,2,3");
        script.draw(draw_radical, "1,12,4,3");
        script.draw(draw_radical, "3,13,2,3");
        script.draw(draw_radical, "1,22,1,3");
        script.draw(draw_radical, "3,23,2,3");
        script.draw(draw_radical, "1,25,2,3");
        script.draw(draw_radical, "2,32,1,3");
        return two_pages_after_entry(script, section_iii_question_4_page_two);
    }
    if (script.test("ITEM,=,10,|,ITEM,=,11")) {
        return two_pages_after_entry(script);
    }
    if (script.test("ITEM,=,25")) {
        return two_pages_after_key(script);
    }
    if (script.test("ITEM,=,15")) {
        script.draw(draw_radical, "11,16,3,7");
    } else if (script.test("ITEM,=,20")) {
        script.draw(draw_line, "17,50,67,250,1,0");
        script.draw(draw_line, "67,50,17,250,1,0");
        script.draw(draw_line, "22,70,59,80,1,0");
        script.draw(draw_line, "22,230,59,220,1,0");
        script.draw(draw_line, "53,83,58,84,1,0");
        script.draw(draw_line, "53,83,55,79,1,0");
        script.draw(draw_line, "53,217,58,216,1,0");
        script.draw(draw_line, "53,217,55,221,1,0");
    } else if (script.test("ITEM,=,26")) {
        script.draw(draw_radical, "21,13,3,7");
        script.draw(draw_line, "16,150,63,150,1,0");
        script.draw(draw_line, "16,150,16,190,1,0");
        script.draw(draw_line, "63,110,63,190,1,1");
        script.draw(draw_line, "63,190,16,190,1,1");
        script.draw(draw_line, "63,110,16,190,1,0");
        script.draw(draw_line, "63,146,59,146,1,0");
        script.draw(draw_line, "59,146,59,150,1,0");
        script.draw(draw_line, "63,186,59,186,1,0");
        script.draw(draw_line, "59,186,59,190,1,0");
    }
    return section_iii_closing_step(script);
}

// Section IV questions 21-25: the shared introduction first, once per pass.
Page section_iv_questions_21_to_25(Script& script)
{
    if (script.test("QUES21,=,0")) {
        script.run(SETNUM, "1,QUES21");
        script.run(DISPLY, "1,1,3,0,H,2,565");
        script.input(WAITKY, "0,X,Y");
        if (script.jumped()) {
            return Page::done;
        }
    }
    script.run(SCREEN, "4");
    script.run(PAUSE, "1");
    script.run(DISPLY, "1,1,3,0,H,2,FRANUM");
    if (script.test("ITEM,=,25")) {
        return two_pages_after_key(script);
    }
    return section_iv_closing_step(script);
}

// QEXPL4 once FRANUM is known: the same for Section IV, whose questions
// 21-25 share an introduction.
Page section_iv_page_one(Script& script)
{
    if (script.jump("QAN707,ITEM,>,20,&,ITEM,<,26")) {
        return section_iv_questions_21_to_25(script);
    }
    script.run(DISPLY, "1,1,3,0,H,2,FRANUM");
    if (script.test("ITEM,=,3")) {
        script.run(GRTEXT, "18,44,62,X,3");
        script.run(GRTEXT, "19,44,96,X,3");
    } else if (script.test("ITEM,=,4")) {
        script.run(PICTUR, R"("B:QEX34.CMP",C)");
        script.run(GRTEXT, "1,1,29,D,3");
        script.run(GRTEXT, "2,4,30,D,3");
        script.run(GRTEXT, "3,7,29,D,3");
    } else if (script.test("ITEM,=,7")) {
        script.run(PICTUR, R"("B:QEX37.CMP",C)");
        script.draw(draw_triangle, "87,212,80,216,87,220,3,0");
    } else if (script.test("ITEM,=,10")) {
        script.draw(draw_triangle, "55,30,20,45,55,90,1,0");
        script.draw(draw_triangle, "55,130,20,130,55,190,1,0");
        script.draw(draw_triangle, "55,230,20,215,55,290,1,0");
        script.draw(draw_triangle, "87,140,80,144,87,148,3,0");
    } else if (script.test("ITEM,=,12")) {
        script.run(PICTUR, R"("B:QEX312.CMP",C)");
        script.run(GRTEXT, "3,18,20,U,3");
        script.run(GRTEXT, "3,158,159,X,3");
        return two_pages_after_key(script);
    } else if (script.test("ITEM,=,13")) {
        script.draw(draw_cell_box, "8,16,1,3");
        script.draw(draw_cell_box, "10,12,1,3");
    } else if (script.test("ITEM,=,14")) {
        script.draw(draw_circle, "47,150,45,1,0");
        script.draw(draw_line, "47,150,47,194,1,0");
        script.draw(draw_line, "47,150,47,107,1,2");
        script.draw(draw_line, "47,150,15,165,1,0");
        script.draw(draw_line, "47,107,15,165,1,0");
        script.draw(draw_line, "126,136,126,142,3,0");
        script.draw(draw_line, "126,136,120,140,3,0");
        script.draw(draw_line, "134,48,134,54,3,0");
        script.draw(draw_line, "134,48,128,52,3,0");
        script.draw(draw_line, "134,240,134,246,3,0");
        script.draw(draw_line, "134,240,128,244,3,0");
        script.draw(draw_line, "142,256,142,262,3,0");
        script.draw(draw_line, "142,256,136,260,3,0");
        script.draw(draw_line, "150,280,150,286,3,0");
        script.draw(draw_line, "150,280,144,284,3,0");
        script.draw(draw_triangle, "158,240,152,244,158,248,3,0");
        script.run(GRTEXT, R"("y",5,20,U,3)");
    } else if (script.test("ITEM,=,17,|,ITEM,=,19")) {
        return two_pages_after_entry(script);
    } else if (script.test("ITEM,=,18")) {
        script.draw(draw_triangle, "62,125,9,125,62,190,1,0");
        script.draw(draw_triangle, "78,231,71,235,78,239,3,0");
        script.draw(draw_line, "95,56,95,62,3,0");
        script.draw(draw_line, "95,56,89,60,3,0");
        script.draw(draw_triangle, "119,72,112,74,119,78,3,0");
        script.draw(draw_rectangle, "62,125,58,129,1");
        script.run(DISPLY, R"(0,14,3,0,H,1,"Q")");
        script.run(GRTEXT, R"("4",7,19,U,3)");
        script.run(GRTEXT, R"("5",7,20,U,3)");
        return two_pages_after_key(script);
    } else if (script.test("ITEM,=,26")) {
        script.run(PICTUR, R"("B:QEX326.CMP",C)");
        return two_pages_after_entry(script);
    } else if (script.test("ITEM,=,27")) {
        return three_pages(script);
    } else if (script.test("ITEM,=,29")) {
        return two_pages_after_key(script);
    }
    return section_iv_closing_step(script);
}

}  // namespace

// Section III explanation of question ITEM in screen mode 4.
void Script::QEXPL3()
{
    run(SCREEN, "4");
    run(PAUSE, "1");
    section_iii_frame(*this);
    while (section_iii_page_one(*this) == Page::again) {
    }
}

// Section IV explanation of question ITEM in screen mode 4.
void Script::QEXPL4()
{
    run(SCREEN, "4");
    run(PAUSE, "1");
    section_iv_frame(*this);
    while (section_iv_page_one(*this) == Page::again) {
    }
}

}  // namespace verimont::app
