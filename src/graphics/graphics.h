// Graphics: the CGA graphics modes, dots, lines, circles, fills, the
// composite shapes of the answer sheet and the figures, the stroke font and
// picture files.
//
// Data flow: a script statement loads an operand text; a command (SCREEN,
// PALETT, FILL, UNFILL, GRTEXT, PICTUR) reads its operands from the operand
// list, while a drawing operation (draw_line, draw_circle, ...) is called with
// the operands' numeric values through call_with_operand_values. Every dot
// goes through the platform's write-dot service and is tested through its
// read-dot service; pictures pass through the picture buffer and are copied
// into display memory directly. No drawing state survives a call: the only
// state is the circle aspect and the picture buffer (graphics::State) and
// the screen mode letter, which SCREEN sets on the screen's level for the
// screen commands to read.
#pragma once

#include <cstdint>

#include "graphics/state.h"

namespace verimont::graphics {

// --- Commands (operands from the operand list) ---

// 0: video mode number. Sets the screen mode letter and the circle aspect,
// selects the mode and hides the text cursor.
void SCREEN(State& rt);
// 0: palette number; selects the mode 4 palette.
void PALETT(State& rt);
// 0: row, 1: column, 2: colour. Fills the closed outline around the dot.
void FILL(State& rt);
// 0: row, 1: column, 2: colour. Clears the inside of a filled outline,
// keeping a rim of two dots at each end of every row and its top and bottom rows.
void UNFILL(State& rt);
// 0: glyph (a quoted character or a code), 1: row, 2: column,
// 3: placement U, D or exact, 4: colour. Draws one glyph of the stroke font.
void GRTEXT(State& rt);
// 0: file name, 1: variant, 2-5: variant arguments. Puts a picture file on the screen.
void PICTUR(State& rt);

// --- Operations called with values ---

void write_dot(State& rt, std::int16_t row, std::int16_t column, std::int16_t colour);
std::int16_t read_dot(State& rt, std::int16_t row, std::int16_t column);

// A solid line (gap 0) or a dotted one (gap dots left out between dots);
// slanted lines get one dot a row and ignore the gap.
void draw_line(State& rt, std::int16_t row1, std::int16_t column1, std::int16_t row2,
               std::int16_t column2, std::int16_t colour, std::int16_t gap);
// The radius counts columns; rows are scaled by the circle aspect.
void draw_circle(State& rt, std::int16_t centre_row, std::int16_t centre_column,
                 std::int16_t radius, std::int16_t colour);
void draw_rectangle(State& rt, std::int16_t row1, std::int16_t column1, std::int16_t row2,
                    std::int16_t column2, std::int16_t colour);
void draw_triangle(State& rt, std::int16_t row1, std::int16_t column1, std::int16_t row2,
                   std::int16_t column2, std::int16_t row3, std::int16_t column3,
                   std::int16_t colour);
// Shapes around, below and over a run of `width` text cells from (text_row, text_column).
void draw_cell_box(State& rt, std::int16_t text_row, std::int16_t text_column, std::int16_t width,
                   std::int16_t colour);
void draw_underline(State& rt, std::int16_t text_row, std::int16_t text_column, std::int16_t width,
                    std::int16_t colour);
void draw_radical(State& rt, std::int16_t text_row, std::int16_t text_column, std::int16_t width,
                  std::int16_t colour);

// Selects text mode 3 and nothing else (the screen mode letter and the
// circle aspect stay as they are).
void set_text_mode(State& rt);

}  // namespace verimont::graphics
