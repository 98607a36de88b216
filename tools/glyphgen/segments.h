// A glyph as the stroke font holds it: segments of dot offsets from the
// glyph's origin, each drawn as a solid line.
#pragma once

#include <string>
#include <vector>

namespace verimont::glyphgen {

struct Segment
{
    int start_row = 0;
    int start_column = 0;
    int end_row = 0;
    int end_column = 0;
};

struct Glyph
{
    std::string name;
    std::vector<Segment> segments;
};

}  // namespace verimont::glyphgen
