// The booklet's print stylesheet and its page script.
//
// Text is set left-aligned (ragged right): the columns are narrow and a
// browser may have no hyphenation for them, so justified lines would open
// wide gaps.
//
// The pages are 210 x 279 mm, which fits both A4 (210 x 297) and US Letter
// (216 x 279) paper without scaling or clipping; the stylesheet names no
// paper size, so each prints on the paper the printer has.
//
// The script lays each section's blocks into its pages (see booklet.h) and
// then measures the laid-out pages; every problem it finds is a line of the
// hidden element #layout-report, whose data-problems attribute counts them
// (the build reads it from the laid-out document):
//   - a comparison whose Column A and Column B do not stand side by side;
//   - a table wider than its column, or a cell whose text runs out of it;
//   - a figure that is missing, empty or outside its page's columns;
//   - a passage that ends on another page than its first question begins;
//   - a block that does not fit the section's pages, or runs out of its page.
#pragma once

#include <string_view>

namespace verimont::sectiontool {

std::string_view booklet_style();
std::string_view booklet_script();

}  // namespace verimont::sectiontool
