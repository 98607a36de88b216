// What the program tells its host about itself, at named moments of the
// road a student takes: the main menu, a section set up for practice or the timed test, a
// timed section's answer sheet shown and left, the five-minute warning and
// the end of the time.
//
// The program calls these at those moments and hands over the facts they
// carry; it knows nothing of the host. A host implements what it uses for
// what lies beside the screens (results kept, extended time, cues that can be
// seen, the booklet's page) and never reads the program's variables. Every
// call returns at once and changes nothing the program can see.
#pragma once

namespace verimont::platform {

// How a section was set up.
enum class SectionUse
{
    practice,
    timed
};

inline constexpr int kSections = 6;  // I ... VI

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
};

// The events no host listens to: tests, tools and the statement runner.
inline ProgramEvents& no_program_events()
{
    static ProgramEvents none;
    return none;
}

}  // namespace verimont::platform
