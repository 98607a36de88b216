// Statement files for the statement runner that draw with the program's own
// graphics: a section's pictures on a mode 4 screen, and the two pages of
// the timed answer sheet on a mode 6 screen. Each drawing ends with a screen
// dump (.dump FOLDER/NAME), whose PNG the build turns into a picture file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sectiontool/section_source.h"

namespace verimont::sectiontool {

// The dump name of a picture ("QEX34").
std::string picture_name(const Picture& picture);

// Every picture of the section, each after SCREEN "4", each dumped into
// `folder` (a path without blanks).
std::string drawing_script(const Section& section, std::string_view folder);

// One answer line's bubble: the letter's text cell and the bubble's centre.
struct Bubble
{
    int question = 0;
    int letter = 0;  // 0-4: A-E
    int row = 0;     // text row of the line
    int column = 0;  // text column of the letter
    int centre_row = 0;
    int centre_column = 0;
};

inline constexpr int kSheetPages = 2;

// The bubbles of page 1 (questions 1-21) or page 2 (22-38).
std::vector<Bubble> answer_sheet_bubbles(int page);

// Page 1 or 2 of the timed answer sheet, dumped as `dump_prefix`.
std::string answer_sheet_script(int page, std::string_view dump_prefix);

}  // namespace verimont::sectiontool
