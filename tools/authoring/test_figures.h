// What the program draws over the Quantitative explanations, page by page:
// the statements it runs after showing the page's frame, in the statement
// runner's syntax. A frame of such a page must leave room for its figure.
#pragma once

#include <span>
#include <string_view>

namespace verimont::authoring {

struct FigurePage
{
    int section = 0;  // 3 or 4
    int question = 0;
    int page = 1;
    std::string_view statements;  // one a line
};

std::span<const FigurePage> figure_pages();

}  // namespace verimont::authoring
