/*
 * Works out the frame numbers of each section, and the screen area of each frame, from arithmetic
 * and short exception lists. section_frames picks a builder by the section's kind; the builder
 * takes the question count from section_plan and the extra frames from explanation_pages or
 * has_wrong_frames, and the result is sorted by number. The numbering and those lists depend on
 * each other, so they must change together. A section outside 1 to 6 throws in section_plan, while
 * the three query functions answer 1 or false for it.
 */
#include "authoring/test_frames.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>

namespace verimont::authoring {

namespace {

// Rows must stay in section order, because section_plan indexes by section - 1. Each key_frame
// lies above the numbers section_frames gives for its section: Section III ends at 534 and has
// 540.
constexpr std::array<SectionPlan, kSections> kPlans{{
    {1, 38, 240, "I", "Verbal", 113, 118},
    {2, 38, 490, "II", "Verbal", 121, 126},
    {3, 30, 540, "III", "Quantitative", 128, 134},
    {4, 30, 590, "IV", "Quantitative", 136, 142},
    {5, 25, 690, "V", "Analytical", 144, 149},
    {6, 25, 780, "VI", "Analytical", 150, 155},
}};

constexpr int kChoices = 5;
constexpr int kWrongChoices = 4;
// The question numbers leave this one free: in Section IV question 20 has 564 and question 21 has
// 566.
constexpr std::int32_t kIntroductionFrame = 565;

// Verbal: the question's box, the choice's box; the tall layout has room for
// more lines above and two below.
constexpr ScreenArea kVerbalExplanation{1, 5, 71, 12};
constexpr ScreenArea kVerbalTallExplanation{1, 5, 71, 18};
constexpr ScreenArea kVerbalChoice{15, 5, 71, 7};
constexpr ScreenArea kVerbalTallChoice{20, 5, 71, 2};
constexpr ScreenArea kQuantitativePage{1, 1, 39, 21};
constexpr ScreenArea kAnalyticalFrame{2, 3, 75, 20};

bool among(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Each limit reached adds its step to the explanation frame's number.
struct Step
{
    int limit = 0;
    int add = 0;
};

// Steps add up, and a limit counts from the question that equals it. In Section III question 12
// reaches 5, 11 and 12, so it gets 500 + 12 + 3 = 515.
std::int32_t stepped(int base, int question, std::initializer_list<Step> steps)
{
    std::int32_t number = base + question;
    for (const Step& step : steps) {
        if (question >= step.limit) {
            number += step.add;
        }
    }
    return number;
}

bool tall_verbal(int section, int question)
{
    return (section == 1 && (question == 24 || question == 25)) || (section == 2 && question == 20);
}

void add_verbal(int section, std::vector<SectionFrame>& frames)
{
    for (int q = 1; q <= section_plan(section).questions; ++q) {
        const bool tall = tall_verbal(section, q);
        std::int32_t number = 6 * (q - 1) + (section == 1 ? 1 : 251) + (section == 1 && q >= 25);
        frames.push_back({number, q, FrameKind::explanation, 0,
                          tall ? kVerbalTallExplanation : kVerbalExplanation});
        if (explanation_pages(section, q) == 2) {
            // Raising number here also pushes the choices up by one, so they follow the second
            // page.
            frames.push_back({++number, q, FrameKind::page, 2, kVerbalTallExplanation});
        }
        for (int letter = 0; letter < kChoices; ++letter) {
            frames.push_back(
                {++number, q, FrameKind::choice, letter, tall ? kVerbalTallChoice : kVerbalChoice});
        }
    }
}

void add_quantitative(int section, std::vector<SectionFrame>& frames)
{
    for (int q = 1; q <= section_plan(section).questions; ++q) {
        // A step makes room for the extra frames before its limit. Question 27 of Section IV has
        // three pages, 574 to 576, so the step at 28 adds 2 and question 28 starts at 577. A page
        // added in explanation_pages without a matching step would collide with the next question.
        const std::int32_t number = section == 3
                                        ? stepped(500, q, {{5, 1}, {11, 1}, {12, 1}, {26, 1}})
                                        : stepped(540, q,
                                                  {{13, 1},
                                                   {18, 1},
                                                   {19, 1},
                                                   {20, 1},
                                                   {21, 1},
                                                   {26, 1},
                                                   {27, 1},
                                                   {28, 2},
                                                   {30, 1}});
        frames.push_back({number, q, FrameKind::explanation, 0, kQuantitativePage});
        for (int page = 2; page <= explanation_pages(section, q); ++page) {
            frames.push_back({number + page - 1, q, FrameKind::page, page, kQuantitativePage});
        }
    }
    if (section == 4) {
        frames.push_back({kIntroductionFrame, 0, FrameKind::introduction, 0, kQuantitativePage});
    }
}

void add_analytical(int section, std::vector<SectionFrame>& frames)
{
    // One running counter numbers everything, so a question added to has_wrong_frames shifts all
    // later ones by four. In Section V question 3 is 603, its wrong choices are 604 to 607 and
    // question 4 is 608.
    std::int32_t number = section == 5 ? 601 : 701;
    for (int q = 1; q <= section_plan(section).questions; ++q) {
        frames.push_back({number++, q, FrameKind::explanation, 0, kAnalyticalFrame});
        if (has_wrong_frames(section, q)) {
            for (int k = 1; k <= kWrongChoices; ++k) {
                frames.push_back({number++, q, FrameKind::wrong, k, kAnalyticalFrame});
            }
        }
    }
}

}  // namespace

const SectionPlan& section_plan(int section)
{
    // Checked before the cast, which would turn a section of 0 into a huge index.
    if (section < 1 || section > kSections) {
        throw std::out_of_range("sections are numbered 1 to 6");
    }
    return kPlans[static_cast<std::size_t>(section - 1)];
}

std::vector<SectionFrame> section_frames(int section)
{
    std::vector<SectionFrame> frames;
    switch (section_plan(section).kind.front()) {
        case 'V':
            add_verbal(section, frames);
            break;
        case 'Q':
            add_quantitative(section, frames);
            break;
        default:
            add_analytical(section, frames);
            break;
    }
    // Needed for Section IV, whose introduction is appended last but belongs between questions 20
    // and 21. Numbers don't repeat within a section, so an unstable sort gives one fixed order.
    std::sort(frames.begin(), frames.end(),
              [](const SectionFrame& a, const SectionFrame& b) { return a.number < b.number; });
    return frames;
}

int explanation_pages(int section, int question)
{
    switch (section) {
        case 1:
            return question == 24 ? 2 : 1;
        case 3:
            return among(question, {4, 10, 11, 25}) ? 2 : 1;
        case 4:
            return question == 27 ? 3 : among(question, {12, 17, 18, 19, 25, 26, 29}) ? 2 : 1;
        default:
            return 1;
    }
}

bool has_choice_frames(int section)
{
    return section == 1 || section == 2;
}

bool has_wrong_frames(int section, int question)
{
    if (section == 5) {
        return among(question, {3, 4, 5, 6, 12, 14, 15, 17, 19, 20, 22, 23, 24, 25});
    }
    if (section == 6) {
        return among(question, {6, 7, 8, 9, 10, 11, 13, 16, 18, 23, 24, 25});
    }
    return false;
}

}  // namespace verimont::authoring
