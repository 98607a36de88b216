// The small screen operations that the display and input commands, the
// graphics mode switch and start-up and shutdown are built from. Each is one
// video service of the platform; positions are passed on unclipped.
#pragma once

#include <cstdint>

#include "runtime/runtime.h"

namespace verimont::screen {

// The cursor shape that hides the cursor (start line with bit 5 set).
inline constexpr int kHiddenCursorStart = 32;
inline constexpr int kHiddenCursorEnd = 13;

void move_cursor(runtime::Runtime& rt, int row, int column);
// `count` copies of the character in the attribute from the cursor; the cursor stays.
void put_cells(runtime::Runtime& rt, std::uint8_t character, std::uint8_t attribute, int count);
void set_cursor_lines(runtime::Runtime& rt, int start_line, int end_line);
// Every cell of the rectangle becomes a space in the attribute.
void clear_window(runtime::Runtime& rt, int top, int left, int bottom, int right,
                  std::uint8_t attribute);
// Cursor to row 0, column 0; the whole 80 x 25 screen blank in attribute 7.
void clear_whole_screen(runtime::Runtime& rt);
// A frame of the configuration's frame characters.
void draw_frame(runtime::Runtime& rt, int top, int left, int bottom, int right,
                std::uint8_t attribute);
// The video mode in force.
int current_video_mode(runtime::Runtime& rt);

}  // namespace verimont::screen
