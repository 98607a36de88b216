// The blink timing of the CGA: the text cursor blinks every 16 frames of
// the 60 Hz display (8 frames shown, 8 hidden), and characters with the
// blink attribute at half that rate (16 shown, 16 hidden). The phase runs
// freely from the moment the front-end opened (shared by every front-end that
// draws the blink itself).
#pragma once

#include <cstdint>

#include "platform/pc/display.h"

namespace verimont::platform {

inline constexpr int kDisplayFramesPerSecond = 60;
inline constexpr int kCursorBlinkFrames = 16;
inline constexpr int kTextBlinkFrames = 32;

struct BlinkPhase
{
    bool cursor_shown = true;
    bool blinking_text_shown = true;

    friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};

// The phase `elapsed_milliseconds` after the window opened.
BlinkPhase blink_phase_at(std::int64_t elapsed_milliseconds);

// The first moment after `elapsed_milliseconds` at which the phase changes.
std::int64_t next_blink_change(std::int64_t elapsed_milliseconds);

// Some character on the screen has the blink attribute (text modes only).
bool has_blinking_text(const Display& display);

}  // namespace verimont::platform
