// FILL and UNFILL: span fills of a closed outline, row by row from its top,
// each row bounded by the outline's dots left and right of the start column.
//
// The scans never leave the screen: for FILL a dot off the screen counts as
// part of the outline, for UNFILL as background, so that every scan ends at
// the screen's edge at the latest, whether the outline is closed or not.
#include "graphics/graphics.h"
#include "graphics/solid_line.h"
#include "runtime/operands.h"

namespace verimont::graphics {

namespace {

constexpr int kScreenRows = 200;

int screen_columns(const State& rt)
{
    return rt.screen_mode == 'M' ? 320 : 640;
}

bool on_screen(const State& rt, int row, int column)
{
    return row >= 0 && row < kScreenRows && column >= 0 && column < screen_columns(rt);
}

bool set_or_off_screen(State& rt, int row, int column)
{
    return !on_screen(rt, row, column) ||
           read_dot(rt, static_cast<std::int16_t>(row), static_cast<std::int16_t>(column)) != 0;
}

bool clear_or_off_screen(State& rt, int row, int column)
{
    return !on_screen(rt, row, column) ||
           read_dot(rt, static_cast<std::int16_t>(row), static_cast<std::int16_t>(column)) == 0;
}

// The first position from `from`, stepping by `direction`, at which `found`
// holds. `found` holds off the screen, so the scan ends there at the latest.
template <typename Found>
int scan(int from, int direction, Found found)
{
    int position = from;
    while (!found(position)) {
        position += direction;
    }
    return position;
}

struct StartDot
{
    int row = 0;
    int column = 0;
    std::int16_t colour = 0;
};

StartDot start_dot(State& rt)
{
    return StartDot{static_cast<std::int16_t>(runtime::operand_value(rt, 0)),
                    static_cast<std::int16_t>(runtime::operand_value(rt, 1)),
                    static_cast<std::int16_t>(runtime::operand_value(rt, 2))};
}

}  // namespace

void FILL(State& rt)
{
    const StartDot start = start_dot(rt);
    const int column = start.column;
    auto set = [&](int row, int c) { return set_or_off_screen(rt, row, c); };

    const int top = scan(start.row - 1, -1, [&](int row) { return set(row, column); });
    for (int row = top + 1; !set(row, column); ++row) {
        const int left = scan(column, -1, [&](int c) { return set(row, c); });
        const int right = scan(column, +1, [&](int c) { return set(row, c); });
        solid_line(rt, row, left + 1, row, right - 1, start.colour);
    }
}

void UNFILL(State& rt)
{
    const StartDot start = start_dot(rt);
    const int column = start.column;
    auto clear = [&](int row, int c) { return clear_or_off_screen(rt, row, c); };

    // The clear row just above the shape; the shape's top row is kept.
    const int above = scan(start.row - 1, -1, [&](int row) { return clear(row, column); });
    // The shape's bottom row is kept too: a row is processed only while the
    // row below it is still part of the shape.
    for (int row = above + 2; !clear(row, column) && !clear(row + 1, column); ++row) {
        const int left = scan(column, -1, [&](int c) { return clear(row, c); });
        const int right = scan(column, +1, [&](int c) { return clear(row, c); });
        solid_line(rt, row, left + 3, row, right - 3, start.colour);
    }
}

}  // namespace verimont::graphics
