// The contrast of highlighted words on the colour display. The program shows
// each frame with DISPLY in colours of its own (a foreground and a
// background, and a foreground for the highlighted words); whether a frame
// has highlighted words is the frame's choice. This check reports every
// frame whose highlighted words would stand in a colour of less than 4.5:1
// contrast on their background, measured in the CGA colours of the screen
// the frame is shown on (WCAG's relative luminance). On a monochrome display
// every text is light gray on black or black on light gray, and nothing is
// reported.
#pragma once

#include <string>
#include <vector>

#include "frametool/frame_files.h"

namespace verimont::frametool {

inline constexpr double kLeastContrast = 4.5;

// The contrast ratio of two of the 16 CGA colours, 1 to 21.
double contrast_ratio(int colour, int other);

// One line a problem ("frame 792 (...): ..."); none when every highlighted
// word can be read. `colour_display`: the configuration's display kind is "C".
std::vector<std::string> check_highlight_contrast(const FrameFiles& files, char terminator,
                                                  char highlight, bool colour_display);

}  // namespace verimont::frametool
