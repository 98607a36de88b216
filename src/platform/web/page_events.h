// The program's events as the page uses them: the section the booklet opens
// at, and whether work is under way (a section set up, not yet back at the
// main menu), which arms the page's warning before leaving.
#pragma once

#include "platform/program_events.h"

namespace verimont::platform {

class PageEvents final : public ProgramEvents
{
  public:
    void main_menu_shown() override;
    void section_set_up(int section, SectionUse use) override;
};

}  // namespace verimont::platform
