#include "platform/web/page_events.h"

#include <emscripten.h>

// The page's side (page.js; the bar's text of the moment, results.js).
EM_JS(void, verimont_section_set_up, (int section), { Module.verimontSectionSetUp(section); });
EM_JS(void, verimont_main_menu_shown, (), { Module.verimontMainMenuShown(); });
EM_JS(void, verimont_show_moment, (const char* text),
      { Module.verimontShowMoment(UTF8ToString(text)); });

namespace verimont::platform {

void PageEvents::main_menu_shown()
{
    verimont_main_menu_shown();
}

// Practice and the timed test alike: the booklet's section, work under way.
void PageEvents::section_set_up(int section, SectionUse)
{
    verimont_section_set_up(section);
}

void PageEvents::five_minutes_left()
{
    verimont_show_moment(kFiveMinutesLeftText);
}

void PageEvents::time_up()
{
    verimont_show_moment(kTimeUpText);
}

void PageEvents::sheet_left()
{
    verimont_show_moment("");
}

}  // namespace verimont::platform
