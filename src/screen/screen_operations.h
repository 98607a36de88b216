// The small screen operations that the display and input commands, the
// graphics mode switch and start-up and shutdown are built from. Each is one
// video service of the platform; positions are passed on unclipped.
#pragma once

#include <cstdint>

#include "screen/state.h"

namespace verimont::screen {

// The cursor shape that hides the cursor (start line with bit 5 set).
inline constexpr int kHiddenCursorStart = 32;
inline constexpr int kHiddenCursorEnd = 13;

// The fixed attributes of a monochrome display: light gray on black, and
// reverse video.
inline constexpr std::uint8_t kMonochromeNormal = 7;
inline constexpr std::uint8_t kMonochromeReverse = 112;

// A position computed in 64 bits, so that no sum overflows, handed to the
// video services in their own width.
constexpr int as_position(std::int64_t value)
{
    return static_cast<int>(value);
}

// The video services take a row or column as a byte, so a run of more
// positions than this names each one again: a loop over positions needs no
// more steps than this to leave the screen as the whole run would.
inline constexpr std::int64_t kDistinctPositions = 256;

// True when the configuration names a colour display ("C").
inline bool colour_display(const State& rt)
{
    return rt.config.display_kind == 'C';
}

// background x 16 + foreground in 32 bits with wrap-around; only its low
// byte reaches the screen.
constexpr std::int32_t colour_attribute(std::int32_t background, std::int32_t foreground)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(background) * 16U +
                                     static_cast<std::uint32_t>(foreground));
}

void move_cursor(State& rt, int row, int column);
// `count` copies of the character in the attribute from the cursor; the cursor stays.
void put_cells(State& rt, std::uint8_t character, std::uint8_t attribute, int count);
void set_cursor_lines(State& rt, int start_line, int end_line);
// Every cell of the rectangle becomes a space in the attribute.
void clear_window(State& rt, int top, int left, int bottom, int right, std::uint8_t attribute);
// Cursor to row 0, column 0; the whole 80 x 25 screen blank in attribute 7.
void clear_whole_screen(State& rt);
// A frame of the configuration's frame characters.
void draw_frame(State& rt, int top, int left, int bottom, int right, std::uint8_t attribute);
// The video mode in force.
int current_video_mode(State& rt);

}  // namespace verimont::screen
