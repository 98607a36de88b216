// The program's events (platform/program_events.h) passed on to every part
// of the host that listens: the front-end, the results kept, the clock of an
// extended-time section. Listeners are told in the order they were added.
#pragma once

#include <vector>

#include "platform/program_events.h"

namespace verimont::platform {

class ProgramEventListeners : public ProgramEvents
{
  public:
    // `listener` outlives this object.
    void add(ProgramEvents& listener) { listeners_.push_back(&listener); }

    void main_menu_shown() override
    {
        for (ProgramEvents* listener : listeners_) {
            listener->main_menu_shown();
        }
    }
    void section_set_up(int section, SectionUse use) override
    {
        for (ProgramEvents* listener : listeners_) {
            listener->section_set_up(section, use);
        }
    }
    void sheet_shown() override
    {
        for (ProgramEvents* listener : listeners_) {
            listener->sheet_shown();
        }
    }
    void sheet_left() override
    {
        for (ProgramEvents* listener : listeners_) {
            listener->sheet_left();
        }
    }
    void five_minutes_left() override
    {
        for (ProgramEvents* listener : listeners_) {
            listener->five_minutes_left();
        }
    }
    void time_up() override
    {
        for (ProgramEvents* listener : listeners_) {
            listener->time_up();
        }
    }
    void results_computed(const ResultsRecord& record) override
    {
        for (ProgramEvents* listener : listeners_) {
            listener->results_computed(record);
        }
    }

  private:
    std::vector<ProgramEvents*> listeners_;
};

}  // namespace verimont::platform
