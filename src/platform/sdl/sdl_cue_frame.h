// The visible cue of a tone in the window: a thin frame in the margin around
// the picture, never over it. The window leaves room for it on every side.
#pragma once

#include <array>

#include "platform/pc/letterbox.h"

struct SDL_Surface;

namespace verimont::platform {

// The margin the window adds on each side of the picture, and the frame's
// width within it.
inline constexpr int kCueMargin = 8;
inline constexpr int kCueFrameWidth = 6;

// The frame's four bars (top, bottom, left, right) around `place` in an
// output of that size: each at most kCueFrameWidth wide, and only where the
// margin has room (a bar is empty where the picture reaches the edge).
std::array<PictureRect, 4> cue_frame_bars(int output_width, int output_height, PictureRect place);

// Fills the bars on the surface: in the cue's colour while it shows, black
// otherwise.
void draw_cue_frame(SDL_Surface& surface, PictureRect place, bool shown);

}  // namespace verimont::platform
