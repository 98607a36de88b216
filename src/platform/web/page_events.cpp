#include "platform/web/page_events.h"

#include <emscripten.h>

// The page's side (page.js).
EM_JS(void, verimont_section_set_up, (int section), { Module.verimontSectionSetUp(section); });
EM_JS(void, verimont_main_menu_shown, (), { Module.verimontMainMenuShown(); });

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

}  // namespace verimont::platform
