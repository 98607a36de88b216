// The menus and the road between them: the main menu, practice mode's
// section menu (MAN015), the timed test (MAN020), the results menu and the
// review menu (MAN300). Each menu is a loop that reads one digit; F4 at a
// menu leaves its choice variable as it was, so the menu acts on the old
// choice.
#include "app/script.h"
#include "app/sections.h"
#include "app/startup.h"
#include "runtime/numeric_commands.h"
#include "runtime/string_commands.h"
#include "screen/input_commands.h"
#include "screen/text_display.h"

namespace verimont::app {

using namespace runtime;
using namespace screen;

void Script::main_menu()
{
    for (;;) {
        events().main_menu_shown();
        title_screen();
        run(DISPLY, "4,5,6,0,H,14,799");
        input(INPNUM, "1,0,2,X,Y,7,0,Y");
        if (jump("MAN500,X,=,0")) {
            shut_down(rt(), "1");
        }
        switch (select("X,MAN015,MAN020")) {
            case 2:
                MAN020();
                break;
            default:  // 1, and a value outside the list
                MAN015();
                break;
        }
    }
}

void Script::MAN015()
{
    for (;;) {
        title_screen();
        run(SETSTR, R"(MODE,"P")");
        run(DISPLY, "6,5,6,0,H,14,802");
        input(INPNUM, "1,0,6,SECT,Y,7,0,Y");
        if (jump("MAN010,SECT,=,0")) {
            return;
        }
        // Outside the list: no set-up.
        const int section = select("SECT,V1INIT,V2INIT,Q1INIT,Q2INIT,A1INIT,A2INIT");
        if (section != 0) {
            (this->*section_texts(section).set_up)();
            events().section_set_up(section, platform::SectionUse::practice);
        }
        run(INCNUM, "ITEM");
        IMMED();
    }
}

void Script::MAN020()
{
    run(SETSTR, R"(MODE,"T")");
    int number = 0;
    for (const SectionTexts& section : kSectionTexts) {
        (this->*section.set_up)();
        events().section_set_up(++number, platform::SectionUse::timed);
        run(SETNUM, "0,TIMESW");
        run(SETSTR, section.blank_responses);
        SHEET();
        run(PUTSTR, section.store_responses);
    }
    results_menu();
}

void Script::results_menu()
{
    for (;;) {
        title_screen();
        run(DISPLY, "6,5,6,0,H,14,798");
        input(INPNUM, "1,0,3,X,Y,7,0,Y");
        if (jump("MAN010,X,=,0")) {
            return;
        }
        switch (select("X,MAN100,MAN200,MAN300")) {
            case 2:
                MAN200();
                break;
            case 3:
                MAN300();
                break;
            default:  // 1, and a value outside the list
                MAN100();
                break;
        }
    }
}

void Script::MAN300()
{
    for (;;) {
        title_screen();
        run(DISPLY, "6,6,6,0,H,14,797");
        input(INPNUM, "1,0,6,X,Y,7,0,Y");
        if (jump("MAN050,X,=,0")) {
            return;
        }
        switch (select("X,VERB1,VERB2,QUAN1,QUAN2,ANAL1,ANAL2")) {
            case 1:
                VERB1();
                break;
            case 2:
                VERB2();
                break;
            case 3:
                QUAN1();
                break;
            case 4:
                QUAN2();
                break;
            case 5:
                ANAL1();
                break;
            case 6:
                ANAL2();
                break;
            default:  // outside the list: the menu again
                break;
        }
    }
}

}  // namespace verimont::app
