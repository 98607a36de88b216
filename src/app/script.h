// The practice-test program: the routines of one Script, each a sequence of
// statements, named by the label that its callers and its IFTEST operands
// use (MAN015, V1INIT, QEXPL3, ...).
//
// The road a user takes, and the file that holds each stretch of it:
//   program.cpp       the main routine: start-up, declarations, the main menu;
//                     QUIT and NXTSEC, the function-key step's routines
//   menus.cpp         the main menu, practice mode's section menu (MAN015), the
//                     timed test (MAN020), the results menu, the review menu (MAN300)
//   sections.cpp      the six section set-ups V1INIT ... A2INIT
//   practice.cpp      practice mode, one question at a time (IMMED)
//   answer_sheet.cpp  the timed answer sheet (SHEET, TIMER) and the practice
//                     answer row (ANSROW)
//   scoring.cpp       the answer list of a section (ANSLST) and the score report (MAN100)
//   analysis.cpp      strengths and weaknesses (MAN200, VCOUNT, QCOUNT, ACOUNT)
//   review.cpp        the six reviews and the Verbal and Analytical explanations
//   quantitative.cpp  the Quantitative explanations and their figures (QEXPL3, QEXPL4)
//
// Every statement is one line in the form of statements.h. The state of the
// program is the runtime's variables; the Script itself keeps only whether
// start-up has run. It tells its host of the moments that the host may show
// beside the screens, and hands it the timed test's results once the score
// report has computed them, through ProgramEvents (platform/program_events.h).
#pragma once

#include "app/statements.h"
#include "graphics/state.h"
#include "platform/program_events.h"

namespace verimont::app {

class Script : public Statements
{
  public:
    explicit Script(graphics::State& rt,
                    platform::ProgramEvents& events = platform::no_program_events())
        : Statements(rt), events_(events)
    {
    }

    // The main routine: start-up (the data files opened, the screen
    // prepared, the configuration decoded, F10 and F4 bound), the variables
    // declared, then the main menu, whose loop never returns. The program
    // ends by the shutdown sequence.
    [[noreturn]] void main_routine();
    // True once the start-up sequence has run (the shutdown then has
    // something to close).
    bool started_up() const { return started_up_; }

    // F10: the shutdown sequence, exit status 0.
    [[noreturn]] void QUIT();
    // F4: JUMP = 1.
    void NXTSEC();

    // The host's view of the program's moments.
    platform::ProgramEvents& events() { return events_; }

    // The routines, public so that tests can run one on a prepared runtime.

    // program.cpp: shared steps.
    void title_screen();
    // The letter number of S: "A" ... "E" give INTANS = 1 ... 5 (a test per
    // letter); any other S leaves INTANS as it is.
    void letter_number();
    // JUMP = 1: F4 was pressed.
    bool jumped() { return test("JUMP,=,1"); }

    // menus.cpp
    [[noreturn]] void main_menu();
    void MAN015();
    void MAN020();
    void results_menu();
    void MAN300();

    // sections.cpp
    void V1INIT();
    void V2INIT();
    void Q1INIT();
    void Q2INIT();
    void A1INIT();
    void A2INIT();

    // practice.cpp
    void IMMED();

    // answer_sheet.cpp
    void SHEET();
    void TIMER();
    void ANSROW();

    // scoring.cpp
    void ANSLST();
    void MAN100();

    // analysis.cpp
    void MAN200();
    void VCOUNT();
    void QCOUNT();
    void ACOUNT();
    // The analysis's counts, percentages and judgements into `record`,
    // every variable the counting uses put back afterwards.
    void record_analysis(platform::ResultsRecord& record);

    // review.cpp
    void VERB1();
    void VERB2();
    void QUAN1();
    void QUAN2();
    void ANAL1();
    void ANAL2();
    void VEXPL();
    void VCHOICE();
    void AEXPL5();
    void AEXPL6();
    void AWRONG();
    void RESLIN();

    // quantitative.cpp
    void QEXPL3();
    void QEXPL4();

  protected:
    void quit() override { QUIT(); }
    void next_section() override { NXTSEC(); }

  private:
    platform::ProgramEvents& events_;
    bool started_up_ = false;
};

}  // namespace verimont::app
