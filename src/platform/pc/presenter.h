// When and what a front-end draws. Every host hands the display to one
// presenter at the points where the program waits (Host::present) and asks
// it, whenever it wakes, whether a frame is due; the presenter keeps the
// pace, the blink phase of the cursor and of blinking text, and the picture
// with the area of it that changed since the last frame. The host only puts
// that area on its output and sleeps until the presenter's next moment.
//
// Moments are the host's own milliseconds (any clock that only goes
// forward), from the moment the front-end opened.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pc/blink.h"
#include "platform/pc/display.h"
#include "platform/pc/render.h"

namespace verimont::platform {

struct PresenterOptions
{
    // The shortest time between two frames (0: every change at once).
    // A change of the display waits only for the frame of an earlier
    // change, so that a key's echo is not held back by the blink; a blink
    // change waits for any frame.
    std::int64_t frame_milliseconds = 1000 / kDisplayFramesPerSecond;
    // The presenter draws the cursor and blinking text in their phases;
    // without, blinking text shows in its visible phase and the cursor is
    // left to the output (a terminal's own).
    bool draws_blink = true;
};

class Presenter
{
  public:
    Presenter(PresenterOptions options, std::int64_t opened_at);

    // The display changed (it stays alive while it is shown).
    void display_changed(const Display& display);
    // The output lost what it showed: all of it again at the next frame.
    void redraw_all();

    // Renders the frame due at `now`, if one is: gives the area of
    // picture() that changed (all of it after redraw_all()).
    std::optional<PictureArea> frame(std::int64_t now);
    // Milliseconds from `now` until a frame is due; empty: not before the
    // display changes.
    std::optional<std::int64_t> until_due(std::int64_t now) const;

    const Picture& picture() const { return renderer_.picture(); }
    // The display last handed over; null before the first.
    const Display* display() const { return display_; }
    // A change of the display waits for its frame.
    bool change_pending() const { return changed_; }

  private:
    // The blink phase as far as it shows on the current display.
    BlinkPhase visible_phase(std::int64_t now) const;
    bool blinks() const;

    PresenterOptions options_;
    std::int64_t opened_at_;
    const Display* display_ = nullptr;
    bool changed_ = false;
    bool all_lost_ = false;
    bool has_blinking_text_ = false;
    Renderer renderer_;
    BlinkPhase shown_phase_;
    bool frame_shown_ = false;
    std::int64_t last_frame_at_ = 0;
    std::int64_t last_change_frame_at_ = 0;
};

}  // namespace verimont::platform
