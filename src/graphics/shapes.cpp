// The composite shapes: rectangle, triangle, and the box, underline and
// square-root sign around, below and over a run of text cells. A text cell
// (r, c) covers dot rows 8r to 8r+7 and dot columns 8c to 8c+7.
#include "graphics/graphics.h"
#include "graphics/solid_line.h"

namespace verimont::graphics {

namespace {

constexpr int kCellDots = 8;

}  // namespace

void draw_rectangle(State& rt, std::int16_t row1, std::int16_t column1, std::int16_t row2,
                    std::int16_t column2, std::int16_t colour)
{
    solid_line(rt, row1, column1, row2, column1, colour);
    solid_line(rt, row2, column1, row2, column2, colour);
    solid_line(rt, row2, column2, row1, column2, colour);
    solid_line(rt, row1, column2, row1, column1, colour);
}

void draw_triangle(State& rt, std::int16_t row1, std::int16_t column1, std::int16_t row2,
                   std::int16_t column2, std::int16_t row3, std::int16_t column3,
                   std::int16_t colour)
{
    solid_line(rt, row1, column1, row2, column2, colour);
    solid_line(rt, row2, column2, row3, column3, colour);
    solid_line(rt, row3, column3, row1, column1, colour);
}

void draw_cell_box(State& rt, std::int16_t text_row, std::int16_t text_column, std::int16_t width,
                   std::int16_t colour)
{
    // One blank dot between the box and the cells above, left and right; none below.
    const int top = kCellDots * text_row - 2;
    const int left = kCellDots * text_column - 2;
    const int bottom = kCellDots * text_row + kCellDots;
    const int right = kCellDots * (text_column + width) + 1;
    draw_rectangle(rt, static_cast<std::int16_t>(top), static_cast<std::int16_t>(left),
                   static_cast<std::int16_t>(bottom), static_cast<std::int16_t>(right), colour);
}

void draw_underline(State& rt, std::int16_t text_row, std::int16_t text_column, std::int16_t width,
                    std::int16_t colour)
{
    const int row = kCellDots * text_row + kCellDots;
    solid_line(rt, row, kCellDots * text_column - 2, row, kCellDots * (text_column + width),
               colour);
}

void draw_radical(State& rt, std::int16_t text_row, std::int16_t text_column, std::int16_t width,
                  std::int16_t colour)
{
    const int bar_row = kCellDots * text_row - 1;      // one row above the cells
    const int bar_left = kCellDots * text_column - 2;  // where the long up-stroke ends
    const int bar_right = kCellDots * (text_column + width) + 1;
    const int foot_row = kCellDots * text_row + 7;  // the cells' bottom dot row
    write_dot(rt, static_cast<std::int16_t>(bar_row + 4), static_cast<std::int16_t>(bar_left - 8),
              colour);
    solid_line(rt, bar_row + 3, bar_left - 7, foot_row, bar_left - 4, colour);
    solid_line(rt, foot_row, bar_left - 4, bar_row, bar_left, colour);
    solid_line(rt, bar_row, bar_left, bar_row, bar_right, colour);
}

}  // namespace verimont::graphics
