/*
 * Keeps the plans of the six sections in one constant table and hands out references into it by
 * section number.
 */
#include "authoring/test_frames.h"

#include <array>
#include <stdexcept>

namespace verimont::authoring {

namespace {

// Kept in section order, since lookup goes by position.
constexpr std::array<SectionPlan, kSections> kPlans{{
    {1, 38, 240, "I", "Verbal", 113, 118},
    {2, 38, 490, "II", "Verbal", 121, 126},
    {3, 30, 540, "III", "Quantitative", 128, 134},
    {4, 30, 590, "IV", "Quantitative", 136, 142},
    {5, 25, 690, "V", "Analytical", 144, 149},
    {6, 25, 780, "VI", "Analytical", 150, 155},
}};

}  // namespace

const SectionPlan& section_plan(int section)
{
    // Checked before the subtraction, as section 0 would otherwise become a huge index.
    if (section < 1 || section > kSections) {
        throw std::out_of_range("sections are numbered 1 to 6");
    }
    return kPlans[static_cast<std::size_t>(section - 1)];
}

}  // namespace verimont::authoring
