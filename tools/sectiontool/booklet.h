// The printable question booklet: each section on the book's pages that its
// answer-sheet title names, with its directions, passages, figures,
// questions and choices (never the answers), as one self-contained HTML file
// with a print stylesheet.
//
// A section's questions are spread over its pages by an estimate of their
// height (in lines of a two-column page); a question is never split.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sectiontool/section_source.h"

namespace verimont::sectiontool {

struct BookletSection
{
    std::string html;                   // the section's pages
    std::vector<std::string> warnings;  // e.g. more text than its pages hold
};

// The section's pages. Figures are read from `figure_folder`/NAME.png (the
// statement runner's dumps, see drawings.h), turned into black-on-white
// pictures and embedded as data: URIs; a missing dump is an error.
BookletSection booklet_section(const Section& section, const std::filesystem::path& figure_folder);

// The whole booklet around the sections' pages, in the order given.
std::string booklet_document(const std::vector<std::string>& section_pages);

// A mode 4 screen dump as a figure for print: cropped to what is drawn, the
// background white, colours 1-3 dark, each dot 5 wide and 6 high (the shape
// of a dot on the screen). PNG bytes; empty when nothing is drawn.
std::string print_figure(const std::filesystem::path& dump_png);

}  // namespace verimont::sectiontool
