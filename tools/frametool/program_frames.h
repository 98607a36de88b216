// The explanation frames of the practice test's six sections, learnt from the
// program itself: which frame it shows for each question, page and choice,
// and how much room the screen leaves each one.
//
// Each section's explanation routine (explanation_bench.h) runs for every
// question over a frame file whose every frame shows its own number ("#501"),
// with the colour display and CR as the confirming key, in the timed test's
// review, on keys that take it through all it shows; before every key read
// and at its end the screen is read:
//   Verbal       for each key letter, a wrong response the letter after it;
//                the upper frame first shown is the question's explanation,
//                a later one where it stood a further page, and a frame shown
//                elsewhere the explanation of the choice in S at that moment
//   Quantitative an entry "X" and ENTER for each page; the frames in the
//                order shown, the explanation first, up to the return to it;
//                a frame that several questions show before their own is
//                their shared introduction
//   Analytical   with each key, each other letter asked for: the frame shown
//                then explains the k-th wrong letter (letter order, the key
//                left out)
// A frame's area is the room its page leaves it where its text starts
// (frame_sightings.h). Frames shown from the same place on the same box share
// the smallest such room of any of their pages, so that a text laid out for
// one page fits every page shown there.
//
// A frame that the program shows as two different things (two questions'
// explanations, a page and a choice) is an error in its numbering: learning
// then throws std::runtime_error naming both.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frametool/explanation_bench.h"

namespace verimont::frametool {

enum class FrameKind
{
    explanation,   // the question's explanation (its first page)
    page,          // a further page of the explanation
    choice,        // Verbal: the explanation of one choice
    wrong,         // Analytical: the explanation of one wrong choice
    introduction,  // shown before the explanations of several questions
};

// Where a frame's text goes: from (row, column), at most `columns` shown
// characters a line and `lines` lines.
struct ScreenArea
{
    int row = 0;
    int column = 0;
    int columns = 0;
    int lines = 0;

    bool operator==(const ScreenArea&) const = default;
};

struct SectionFrame
{
    std::int32_t number = 0;
    int question = 0;  // introduction: the first question it introduces
    FrameKind kind = FrameKind::explanation;
    // page: 2 or 3; choice: 0-4 (A-E); wrong: 1-4 (the k-th wrong letter);
    // introduction: the last question it introduces
    int which = 0;
    ScreenArea area;
};

struct ProgramFrames
{
    std::vector<SectionFrame> frames;  // by rising number

    // How many pages the explanation of a question has (1 to 3).
    int pages(int question) const;
    bool has_choice_frames() const;
    bool has_wrong_frames(int question) const;
    // The frame of that kind, question and `which`; nullptr where there is none.
    const SectionFrame* find(int question, FrameKind kind, int which) const;
    // The section's introduction; nullptr where it has none.
    const SectionFrame* introduction() const;
};

// What a frame is, in a problem's words: "Section III question 4, page 2",
// "Section V question 3, wrong choice 1", "Section IV introduction to
// questions 21-25"; an explanation is named by its question alone.
std::string frame_what(int section, const SectionFrame& frame);

// Learns the section's frames (1 to 6) from `explain`. Throws
// std::runtime_error when the program cannot be run, when its set-up gives a
// question count or answer-key frame other than the section plan's, when a
// question shows no explanation, or when a frame is shown as two things.
ProgramFrames learn_frames(int section, const Explainer& explain);

// The frames the program's own routines show, learnt once per section.
const ProgramFrames& program_frames(int section);

}  // namespace verimont::frametool
