#include "screen/screen_operations.h"

#include <algorithm>
#include <cstdint>

namespace verimont::screen {

void move_cursor(State& rt, int row, int column)
{
    rt.pc.set_cursor_position(row, column);
}

void put_cells(State& rt, std::uint8_t character, std::uint8_t attribute, int count)
{
    // A count below 1 covers no cell (a frame narrower than its corners, a
    // message that reaches the end of the row).
    if (count < 1) {
        return;
    }
    rt.pc.write_character(character, attribute, count);
}

void set_cursor_lines(State& rt, int start_line, int end_line)
{
    rt.pc.set_cursor_type(start_line, end_line);
}

void clear_window(State& rt, int top, int left, int bottom, int right, std::uint8_t attribute)
{
    // Scrolling down by 0 lines blanks the window.
    rt.pc.scroll_window_down(0, top, left, bottom, right, attribute);
}

void clear_whole_screen(State& rt)
{
    move_cursor(rt, 0, 0);
    rt.pc.scroll_window_up(0, 0, 0, 24, 79, 7);
}

void draw_frame(State& rt, int top, int left, int bottom, int right, std::uint8_t attribute)
{
    const RuntimeConfig& config = rt.config;
    // Rows and columns next to the corners are computed in 64 bits so that
    // no position overflows; the platform gets them as they are.
    const std::int64_t width = std::int64_t{right} - left - 1;
    auto cell = [&](std::int64_t row, std::int64_t column, std::int16_t character,
                    std::int64_t count) {
        move_cursor(rt, as_position(row), as_position(column));
        put_cells(rt, static_cast<std::uint8_t>(character), attribute,
                  static_cast<int>(std::clamp<std::int64_t>(count, 0, INT32_MAX)));
    };
    cell(top, left, config.box_top_left, 1);
    cell(top, std::int64_t{left} + 1, config.box_horizontal, width);
    cell(top, right, config.box_top_right, 1);
    const std::int64_t last_row =
        std::min<std::int64_t>(bottom, std::int64_t{top} + 1 + kDistinctPositions);
    for (std::int64_t row = std::int64_t{top} + 1; row < last_row; ++row) {
        cell(row, left, config.box_vertical, 1);
        cell(row, right, config.box_vertical, 1);
    }
    cell(bottom, left, config.box_bottom_left, 1);
    cell(bottom, std::int64_t{left} + 1, config.box_horizontal, width);
    cell(bottom, right, config.box_bottom_right, 1);
}

int current_video_mode(State& rt)
{
    return rt.pc.current_video_mode();
}

}  // namespace verimont::screen
