// The frames of the practice test's six sections: which numbers the program
// shows for each question, and where on the screen it shows each one.
//
//   Section I    explanation 6(q-1)+1, one more from question 25; choices A-E
//                at +1..+5; question 24 has a second page at +1 and its
//                choices at +2..+6
//   Section II   explanation 6(q-1)+251; choices A-E at +1..+5
//   Section III  500+q, plus one for each of 5, 11, 12, 26 that q reaches;
//                a second page at +1 for questions 4, 10, 11, 25
//   Section IV   540+q, plus one for each of 13, 18, 19, 20, 21, 26, 27 that q
//                reaches, two more at 28, one more at 30; a second page at +1
//                for 12, 17, 18, 19, 25, 26, 29; pages two and three for 27;
//                frame 565 introduces questions 21-25
//   Sections V and VI  one frame a question, followed by the four wrong-choice
//                frames (letter order, the key left out) of the questions that
//                have them
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace verimont::authoring {

inline constexpr int kSections = 6;

enum class FrameKind
{
    explanation,   // the question's explanation (its first page)
    page,          // a further page of the explanation
    choice,        // Verbal: the explanation of one choice
    wrong,         // Analytical: the explanation of one wrong choice
    introduction,  // Section IV: frame 565
};

// Where a frame's text goes: from (row, column), at most `columns` shown
// characters a line and `lines` lines.
struct ScreenArea
{
    int row = 0;
    int column = 0;
    int columns = 0;
    int lines = 0;
};

struct SectionFrame
{
    std::int32_t number = 0;
    int question = 0;  // 0 for the introduction
    FrameKind kind = FrameKind::explanation;
    int which = 0;  // page: 2 or 3; choice: 0-4 (A-E); wrong: 1-4 (the k-th wrong letter)
    ScreenArea area;
};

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

// Every explanation frame of the section, by rising number.
std::vector<SectionFrame> section_frames(int section);

// How many pages the explanation of a question has (1 to 3).
int explanation_pages(int section, int question);

// Sections I and II: every question has its five choice frames.
bool has_choice_frames(int section);

// Sections V and VI: the questions with four wrong-choice frames.
bool has_wrong_frames(int section, int question);

}  // namespace verimont::authoring
