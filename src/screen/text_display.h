// DISPLY: text on the screen.
//
// Data flow: a statement loads its operand text; DISPLY reads its operands,
// assembles the text to show in the frame buffer (a literal, a string
// variable, a frame or a frame element), and writes it cell by cell through
// the screen operations, which are the video services of the PC. In
// graphics modes the same services draw the characters into the picture.
#pragma once

#include "screen/state.h"

namespace verimont::screen {

// Most cells one character is repeated over: a screenful. Larger counts are
// cut to it so that a vertical bar stays a bounded loop.
inline constexpr int kMaxRepeatCount = 2000;

// Operands: row, column, foreground, background, direction ("H" horizontal,
// otherwise vertical), count (also the highlight foreground), text, and an
// optional eighth operand that puts a monochrome display's whole text in
// reverse video.
void DISPLY(State& rt);

}  // namespace verimont::screen
