// The frames of one section: every frame the program shows for it, numbered
// and placed as the program's own routines show them (program_frames.h),
// checked for completeness and fit, and written as frame-file source text
// (frametool's format, without the header).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frametool/program_frames.h"
#include "sectiontool/section_source.h"

namespace verimont::sectiontool {

// The highlight character of the sample's configuration.
inline constexpr char kHighlight = '^';

struct NumberedFrame
{
    frametool::SectionFrame place;
    const TextBlock* text = nullptr;  // nullptr: the source lacks it
    std::string what;                 // "question 4, page 2", "question 3, wrong choice B"
};

// The section's explanation frames in rising number, each with its text.
std::vector<NumberedFrame> numbered_frames(const Section& section);

// "FILE:LINE: ..." for every question, choice, key, frame or picture that is
// missing, every frame the section may not have, and every text that does
// not fit where it is shown; none when the section is complete.
std::vector<std::string> section_problems(const Section& section);

// The answer key's letters in question order.
std::string answer_key(const Section& section);

// The key frame and every explanation frame as frametool source items.
std::string frame_source_text(const Section& section);

}  // namespace verimont::sectiontool
