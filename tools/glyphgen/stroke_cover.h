// Strokes from a bitmap: the fewest horizontal runs, vertical runs and 45°
// diagonals whose dots, drawn as solid lines, are exactly the bitmap's set
// dots.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "segments.h"

namespace verimont::glyphgen {

// 8 rows from the top, the leftmost dot in the most significant bit.
using Bitmap = std::array<std::uint8_t, 8>;

std::vector<Segment> strokes_of(const Bitmap& bitmap);

// The dots that the segments draw with the line rules (one dot a row on a
// diagonal), as a bitmap; dots outside the 8x8 cell make `inside` false.
Bitmap dots_of(const std::vector<Segment>& segments, bool& inside);

}  // namespace verimont::glyphgen
