// CLRSCR and BOX: clearing the screen and rectangles of it, in text and
// graphics modes alike (the screen mode letter decides the attributes).
#pragma once

#include "runtime/runtime.h"

namespace verimont::screen {

// Operand: background colour.
void CLRSCR(runtime::Runtime& rt);
// Operands: top, left, bottom, right, background, foreground (the frame
// colour in graphics modes), and an optional seventh that opens the box from
// the middle outwards.
void BOX(runtime::Runtime& rt);

}  // namespace verimont::screen
