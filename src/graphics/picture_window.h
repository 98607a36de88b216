// The window transfer of picture files: a rectangle of text cells copied
// from the picture buffer into display memory, laid out for the screen mode.
#pragma once

#include "graphics/state.h"

namespace verimont::graphics {

// Text cells, inclusive. In the graphics modes the columns count display
// bytes: one text column in mode 6, half a text column in mode 4.
struct PictureWindow
{
    int top_row = 0;
    int left_column = 0;
    int bottom_row = 0;
    int right_column = 0;
};

// Copies the window's bytes from the picture buffer, starting at
// `buffer_start`, into display memory. Bytes that would come from beyond the
// buffer or land outside display memory are left out; a window whose right
// column lies left of its left column transfers nothing.
void transfer_window(State& rt, const PictureWindow& window, int buffer_start);

}  // namespace verimont::graphics
