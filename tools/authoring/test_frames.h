// The practice test's six sections as the booklet and the answer sheets name
// them: their numerals and kinds, question counts, answer-key frames and the
// book's pages. The frames of their explanations are the program's own
// (frametool/program_frames.h), which also checks the counts and keys here
// against the program's set-up routines.
#pragma once

#include <cstdint>
#include <string_view>

namespace verimont::authoring {

inline constexpr int kSections = 6;

struct SectionPlan
{
    int section = 0;
    int questions = 0;
    std::int32_t key_frame = 0;
    std::string_view numeral;  // "I" ... "VI"
    std::string_view kind;     // "Verbal", "Quantitative", "Analytical"
    int first_page = 0;        // the book's pages that the answer sheet's title names
    int last_page = 0;
};

// Section 1 to 6.
const SectionPlan& section_plan(int section);

}  // namespace verimont::authoring
