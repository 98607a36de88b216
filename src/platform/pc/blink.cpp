/*
 * Works out the blink phase from elapsed time alone, with no stored state. Milliseconds become a
 * display frame number, whose place in each blink cycle decides what is shown.
 */
#include "platform/pc/blink.h"

namespace verimont::platform {
namespace {

constexpr std::int64_t kHalfCursorBlinkFrames = kCursorBlinkFrames / 2;

constexpr std::int64_t frame_at(std::int64_t elapsed_milliseconds)
{
    return elapsed_milliseconds * kDisplayFramesPerSecond / 1000;
}

// The first millisecond that lies in display frame `frame`.
constexpr std::int64_t start_of_frame(std::int64_t frame)
{
    // Rounds up so that frame_at of the result gives this frame again: frame 8 starts at 134 ms,
    // while 133 ms still lies in frame 7.
    return (frame * 1000 + kDisplayFramesPerSecond - 1) / kDisplayFramesPerSecond;
}

}  // namespace

BlinkPhase blink_phase_at(std::int64_t elapsed_milliseconds)
{
    const std::int64_t frame = frame_at(elapsed_milliseconds);
    return BlinkPhase{frame % kCursorBlinkFrames < kHalfCursorBlinkFrames,
                      frame % kTextBlinkFrames < kTextBlinkFrames / 2};
}

std::int64_t next_blink_change(std::int64_t elapsed_milliseconds)
{
    // Both blinks change only at multiples of half the cursor's period.
    const std::int64_t frame = frame_at(elapsed_milliseconds);
    // The + 1 makes the result strictly later: 134 ms is frame 8, so the next change is frame 16,
    // at 267 ms.
    return start_of_frame((frame / kHalfCursorBlinkFrames + 1) * kHalfCursorBlinkFrames);
}

bool has_blinking_text(const Display& display)
{
    if (mode_kind(display.mode) != ModeKind::text) {
        return false;
    }
    const int cells = kTextRows * text_columns(display.mode);
    for (int cell = 0; cell < cells; ++cell) {
        if ((display.cga[static_cast<std::size_t>(cell * 2 + 1)] & 0x80) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace verimont::platform
