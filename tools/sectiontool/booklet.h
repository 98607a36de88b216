// The printable question booklet: a cover with the contents and how to use
// the booklet with the program, then each section on the book's pages that
// its answer-sheet title names, with its directions, passages, figures,
// questions and choices (never the answers), as one self-contained HTML
// file. Its print view is the printed booklet.
//
// The HTML holds each section's blocks (heading and directions, each
// question, and each passage together with its first question) and the
// section's empty pages; the page's script lays the blocks into the two
// columns of the pages when it loads, filling every page to the same height
// so that no column stands empty while a later page is full, and then
// measures the result (see booklet_layout.h).
#pragma once

#include <string>
#include <vector>

#include "sectiontool/section_source.h"

namespace verimont::sectiontool {

struct BookletSection
{
    std::string html;                   // the section's blocks and pages
    std::vector<std::string> problems;  // "FILE:LINE: ..." for what cannot be printed
};

BookletSection booklet_section(const Section& section);

// The whole booklet around the sections' pages, in the order given.
std::string booklet_document(const std::vector<std::string>& section_pages);

}  // namespace verimont::sectiontool
