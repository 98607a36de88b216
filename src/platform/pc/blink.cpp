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
    return start_of_frame((frame / kHalfCursorBlinkFrames + 1) * kHalfCursorBlinkFrames);
}

}  // namespace verimont::platform
