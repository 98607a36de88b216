// The literal operand texts that belong to one section of the test, one row a
// section in the order I ... VI, for every routine that works on a whole
// section: the set-ups, the timed test, practice mode's answer list, the
// score report, the analysis and the reviews.
#pragma once

#include <array>

#include "app/script.h"

namespace verimont::app {

struct SectionTexts
{
    void (Script::*set_up)() = nullptr;  // V1INIT ... A2INIT
    // The answer sheet's title with the booklet's pages (the set-up's SETSTR).
    const char* sheet_title = "";
    // The answer list's heading after practice, and in the score report.
    const char* practice_title = "";
    const char* report_title = "";
    // The timed test: TEMPAR as MAXITM blanks before the sheet, then TEMPAR
    // put into the section's place in RESPAR (PUTSTR).
    const char* blank_responses = "";
    const char* store_responses = "";
    // The section's responses taken out of RESPAR into TEMPAR (SUBSTR).
    const char* responses = "";
};

inline constexpr int kSectionCount = 6;

extern const std::array<SectionTexts, kSectionCount> kSectionTexts;

// The row of Section `number` (1 = Section I ... 6 = Section VI); a number
// outside 1-6 reads the nearest row, never outside the table.
const SectionTexts& section_texts(int number);

}  // namespace verimont::app
