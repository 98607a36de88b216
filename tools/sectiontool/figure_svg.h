// A booklet figure as a vector drawing: the figure's statements (lines,
// rectangles, triangles, circles on a mode 4 screen, and its labels in text
// cells) drawn as SVG with the shape of the screen's dots (five wide, six
// high), cropped to what is drawn.
#pragma once

#include <string>
#include <vector>

#include "sectiontool/section_source.h"

namespace verimont::sectiontool {

struct FigureSvg
{
    std::string svg;
    // "FILE:LINE: ..." for each label that touches a line of the figure
    // and each statement the booklet cannot draw.
    std::vector<std::string> problems;
};

FigureSvg figure_svg(const Drawing& drawing, std::string_view source_name);

}  // namespace verimont::sectiontool
