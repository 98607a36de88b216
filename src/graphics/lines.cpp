// Dots, lines and circles, drawn one dot at a time through the platform's
// dot services.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/graphics.h"
#include "graphics/solid_line.h"

namespace verimont::graphics {

namespace {

// The largest radius whose square fits in 16 bits.
constexpr int kMaxRadius = 181;

// Writes a dot at `from`, then one every `step` towards `to`, until the last
// dot written is at or beyond `to` (so it may lie up to step - 1 past it).
template <typename WriteAt>
void draw_run(int from, int to, int step, WriteAt write_at)
{
    const int direction = to > from ? 1 : -1;
    int position = from;
    write_at(position);
    while ((to - position) * direction > 0) {
        position += direction * step;
        write_at(position);
    }
}

std::int16_t as_16(int value)
{
    return static_cast<std::int16_t>(value);
}

// One dot on every row from row1 to row2; the running column advances by the
// column difference over the row difference per row, and each dot lies at the
// running column plus one half, truncated toward zero.
void draw_slanted(State& rt, int row1, int column1, int row2, int column2, std::int16_t colour)
{
    const int rows = std::abs(row2 - row1);
    const int row_step = row2 > row1 ? 1 : -1;
    const double increment = static_cast<double>(column2 - column1) / rows;
    double running_column = column1;
    write_dot(rt, as_16(row1), as_16(column1), colour);
    for (int k = 1; k <= rows; ++k) {
        running_column += increment;
        write_dot(rt, as_16(row1 + k * row_step), as_16(static_cast<int>(running_column + 0.5)),
                  colour);
    }
}

}  // namespace

void write_dot(State& rt, std::int16_t row, std::int16_t column, std::int16_t colour)
{
    // Only the colour bits take effect; bit 7, which would make the dot
    // service exclusive-or the dot, never reaches it: drawing replaces.
    rt.pc.write_dot(row, column, static_cast<std::uint8_t>(colour & 0x03));
}

std::int16_t read_dot(State& rt, std::int16_t row, std::int16_t column)
{
    return rt.pc.read_dot(row, column);
}

void draw_line(State& rt, std::int16_t row1, std::int16_t column1, std::int16_t row2,
               std::int16_t column2, std::int16_t colour, std::int16_t gap)
{
    if (row1 == row2 && column1 == column2) {
        write_dot(rt, row1, column1, colour);
        return;
    }
    // A negative gap is taken as 0, so that every line reaches its end.
    const int step = std::max<int>(gap, 0) + 1;
    if (row1 == row2) {
        draw_run(column1, column2, step,
                 [&](int column) { write_dot(rt, row1, as_16(column), colour); });
    } else if (column1 == column2) {
        draw_run(row1, row2, step, [&](int row) { write_dot(rt, as_16(row), column1, colour); });
    } else {
        draw_slanted(rt, row1, column1, row2, column2, colour);
    }
}

void solid_line(State& rt, int row1, int column1, int row2, int column2, std::int16_t colour)
{
    draw_line(rt, as_16(row1), as_16(column1), as_16(row2), as_16(column2), colour, 0);
}

void draw_circle(State& rt, std::int16_t centre_row, std::int16_t centre_column,
                 std::int16_t radius, std::int16_t colour)
{
    const CircleAspect aspect = rt.circle_aspect;
    auto scaled = [&](int value) { return aspect.numerator * value / aspect.denominator; };
    auto dot = [&](int row, int column) { write_dot(rt, as_16(row), as_16(column), colour); };
    const int r = centre_row;
    const int c = centre_column;
    const int last = std::min<int>(radius, kMaxRadius);
    const int radius_squared = last * last;
    for (int i = 0; i <= last; ++i) {
        const int j = static_cast<int>(std::sqrt(static_cast<double>(radius_squared - i * i)));
        dot(r - scaled(i), c - j);
        dot(r + scaled(i), c - j);
        dot(r - scaled(i), c + j);
        dot(r + scaled(i), c + j);
        dot(r - scaled(j), c - i);
        dot(r - scaled(j), c + i);
        dot(r + scaled(j), c - i);
        dot(r + scaled(j), c + i);
    }
}

}  // namespace verimont::graphics
