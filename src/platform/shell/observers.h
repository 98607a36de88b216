// The emulated PC's one observer passed on to every part of the host that
// watches key reads and events: the trace, the journal, a recording. Told in
// the order they were added.
#pragma once

#include <vector>

#include "platform/edge/host.h"

namespace verimont::platform {

class Observers final : public Observer
{
  public:
    // `observer` outlives this object.
    void add(Observer& observer) { observers_.push_back(&observer); }
    bool empty() const { return observers_.empty(); }

    void before_key_read() override
    {
        for (Observer* observer : observers_) {
            observer->before_key_read();
        }
    }
    void before_mode_set() override
    {
        for (Observer* observer : observers_) {
            observer->before_mode_set();
        }
    }
    void keystroke_checked(bool waiting) override
    {
        for (Observer* observer : observers_) {
            observer->keystroke_checked(waiting);
        }
    }
    void event(std::string_view line) override
    {
        for (Observer* observer : observers_) {
            observer->event(line);
        }
    }

  private:
    std::vector<Observer*> observers_;
};

}  // namespace verimont::platform
