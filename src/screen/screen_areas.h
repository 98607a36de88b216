// CLRSCR and BOX: clearing the screen and rectangles of it, in text and
// graphics modes alike (the screen mode letter decides the attributes).
#pragma once

#include "screen/state.h"

namespace verimont::screen {

// Operand: background colour.
void CLRSCR(State& rt);
// Operands: top, left, bottom, right, background, foreground (the frame
// colour in graphics modes), and an optional seventh that opens the box from
// the middle outwards.
void BOX(State& rt);

}  // namespace verimont::screen
