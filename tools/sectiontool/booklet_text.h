// The booklet's text: the marks a section source writes in its directions,
// passages, stems and choices (the screens never show these texts), turned
// into HTML.
//
// Inline marks, anywhere in a line (they nest):
//   {sqrt X}  X under a radical sign with its bar    {sup X}  {sub X}
//   {frac A/B}  A over B                             {i X}  X in italics
//   {pi} {x} (times) {div} {-} (minus) {<=} {>=} {!=} {deg} {angle} {tri}
//   "--" is a dash; "N-M" after "Questions" or "questions" is a range (an
//   en dash).
// Lines of a block:
//   an empty line     ends a paragraph; other lines run on into one
//   "* TEXT"          an item of a list (the five comparison answers)
//   ": TEXT"          a line of its own, indented (one condition a line)
//   "== TEXT"         a centred line (a table's title)
//   "! A | B | C"     a row of a table; a table's first row is its heading
#pragma once

#include <string>
#include <string_view>

#include "sectiontool/section_source.h"

namespace verimont::sectiontool {

// Text with HTML's special characters escaped and its inline marks
// rendered. Throws std::invalid_argument for an unknown or unclosed mark.
std::string booklet_inline(std::string_view text);

// A block's lines as HTML, each paragraph of class `css_class`. Throws
// authoring::SourceError naming the source and line of a bad mark.
std::string booklet_block(const TextBlock& block, std::string_view css_class,
                          std::string_view source_name);

}  // namespace verimont::sectiontool
