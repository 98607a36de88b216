// A solid line between dots that the shapes, the fills and the glyphs
// compute in plain integers; the positions enter draw_line as 16-bit values.
#pragma once

#include <cstdint>

#include "graphics/state.h"

namespace verimont::graphics {

void solid_line(State& rt, int row1, int column1, int row2, int column2, std::int16_t colour);

}  // namespace verimont::graphics
