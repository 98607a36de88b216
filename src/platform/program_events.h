// What the program tells its host about itself, at named moments of the
// road a student takes: the main menu, a section set up for practice or the
// timed test, a timed section's answer sheet shown and left, the five-minute
// warning, the end of the time, and the timed test's results once the score
// report has computed them.
//
// The program calls these at those moments and hands over the facts they
// carry; it knows nothing of the host. A host implements what it uses for
// what lies beside the screens (results kept, extended time, cues that can be
// seen, the booklet's page) and never reads the program's variables. Every
// call returns at once and changes nothing the program can see.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/pc.h"

namespace verimont::platform {

// How a section was set up.
enum class SectionUse
{
    practice,
    timed
};

inline constexpr int kSections = 6;  // I ... VI
inline constexpr int kAreas = 3;     // Verbal, Quantitative, Analytical

// One section of the timed test as its answer list counted it.
struct SectionResult
{
    std::string responses;  // one character a question; a blank where omitted
    std::string key;        // one letter a question
    int right = 0;
    int wrong = 0;
    int omitted = 0;
};

// One area of the score report: the raw score (right answers of its two
// sections), and its scaled score and percentile rank as the report shows
// them.
struct AreaResult
{
    int raw_score = 0;
    std::string scaled_score;
    std::string percentile_rank;
};

// One question type of the analysis of strengths and weaknesses.
struct QuestionTypeResult
{
    std::string area;  // "Verbal", "Quantitative", "Analytical"
    std::string name;  // "Sentence Completion", ...
    int questions = 0;
    int right = 0;
    int percentage = 0;     // right x 100 / questions, the fraction cut off
    std::string judgement;  // "above", "about" or "below" (average)
};

// The timed test's results: what the score report and the analysis show.
struct ResultsRecord
{
    // The program's clock when the report was computed.
    Date date;
    TimeOfDay time;
    std::string data_set;                            // the DOS base name of the data files
    std::array<SectionResult, kSections> sections;   // I ... VI
    std::array<AreaResult, kAreas> areas;            // Verbal, Quantitative, Analytical
    std::vector<QuestionTypeResult> question_types;  // in the analysis's order
};

class ProgramEvents
{
  public:
    virtual ~ProgramEvents() = default;

    // The main menu is up: no section is set up any more.
    virtual void main_menu_shown() {}

    // Section 1 ... 6 (I ... VI) was set up: its key loaded, question 0.
    virtual void section_set_up(int /*section*/, SectionUse /*use*/) {}
    // The timed section's answer sheet is up, its time about to start.
    virtual void sheet_shown() {}
    // The timed section has ended (time up, F4 or the last entry).
    virtual void sheet_left() {}
    // Five minutes of the timed section are left: the warning sounds.
    virtual void five_minutes_left() {}
    // The time is up: the next entry ends the section. Told again at every
    // look at the clock until the section ends.
    virtual void time_up() {}
    // The score report of a timed test has been computed (each time the
    // report is chosen from the results menu).
    virtual void results_computed(const ResultsRecord& /*record*/) {}
};

// How a front-end that shows the timed section's moments beside the screen
// (the window's title, the page's bar) words them, until the sheet is left.
inline constexpr const char* kFiveMinutesLeftText = "5 minutes left";
inline constexpr const char* kTimeUpText = "Time is up: your next entry ends the section";

// The events no host listens to: tests, tools and the statement runner.
inline ProgramEvents& no_program_events()
{
    static ProgramEvents none;
    return none;
}

}  // namespace verimont::platform
