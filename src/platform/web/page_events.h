// The program's events as the page uses them: the section the booklet opens
// at, whether work is under way (a section set up, not yet back at the main
// menu), which arms the page's warning before leaving, and the timed
// section's moments: from the five-minute warning, and from the end of the
// time, the page's bar says so until the section ends.
#pragma once

#include "platform/program_events.h"

namespace verimont::platform {

class PageEvents final : public ProgramEvents
{
  public:
    void main_menu_shown() override;
    void section_set_up(int section, SectionUse use) override;
    void five_minutes_left() override;
    void time_up() override;
    void sheet_left() override;
};

}  // namespace verimont::platform
