// The main routine and the frame around the menus: start-up, the function
// keys' routines, and the steps that many routines share.
#include "app/declarations.h"
#include "app/script.h"
#include "app/startup.h"
#include "clock/clock.h"
#include "graphics/graphics.h"
#include "runtime/numeric_commands.h"
#include "screen/text_display.h"

namespace verimont::app {

using namespace runtime;
using namespace screen;
using namespace graphics;
using namespace clock;

void Script::main_routine()
{
    start_up(rt());
    started_up_ = true;
    declare_variables(rt());
    main_menu();
}

void Script::QUIT()
{
    shut_down(rt(), kQuitExitText);
}

void Script::NXTSEC()
{
    run(SETNUM, "1,JUMP");
}

// The top of every menu.
void Script::title_screen()
{
    run(SCREEN, "3");
    run(PAUSE, "1");
    run(DISPLY, R"(1,15,12,0,H,1,"Verimont - No. 4")");
    run(DISPLY, R"(2,30,7,0,H,1,"Test Form KW52 - 3")");
}

void Script::letter_number()
{
    if (test(R"(S,=,"A")")) {
        run(SETNUM, "1,INTANS");
    }
    if (test(R"(S,=,"B")")) {
        run(SETNUM, "2,INTANS");
    }
    if (test(R"(S,=,"C")")) {
        run(SETNUM, "3,INTANS");
    }
    if (test(R"(S,=,"D")")) {
        run(SETNUM, "4,INTANS");
    }
    if (test(R"(S,=,"E")")) {
        run(SETNUM, "5,INTANS");
    }
}

}  // namespace verimont::app
