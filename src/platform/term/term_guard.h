// Keeps the terminal restorable however the program ends.
//
// While the terminal front-end runs, the terminal is in raw mode on the
// alternate screen with its own colours and cursor. The guard saves the tty
// modes and the byte sequence that undoes the rest, so that a signal
// handler can put the terminal back with async-signal-safe calls only:
//
//   every signal that ends     restore, then end by the signal as usual
//   a program by default       (INT, TERM, QUIT, PIPE, USR1, USR2, ALRM,
//                              XFSZ, XCPU, VTALRM, PROF, STKFLT, PWR, IO and
//                              the real-time signals)
//   SIGSEGV, SIGBUS, SIGFPE,   restore, then the signal's earlier handler
//   SIGILL, SIGABRT, SIGTRAP,  (a crash report, a core dump) takes over
//   SIGSYS
//   SIGHUP                     the terminal is gone: hung_up() turns true
//   SIGWINCH                   resized() turns true
//
// A signal that is ignored (SIGPIPE: the program survives a broken standard
// output) or has a handler of its own when the guard is engaged is left as
// it is, but the faults'. No signal interrupts a handler, so the terminal is
// put back whole however many signals come at once. Both notices also make
// the guard's wake-up descriptor readable, so that a poll on it returns at
// once.
//
// Standard error, where it is the same terminal, is held in a temporary file
// while the guard is engaged and written out when it is released (or by the
// signal handlers), so that notes never land on the curses screen.
#pragma once

#include <string>

namespace verimont::platform {

class TermGuard
{
  public:
    // Saves the modes of `tty` (in their state before curses changed them:
    // call first), holds standard error and installs the handlers. One
    // guard at a time.
    explicit TermGuard(int tty);
    ~TermGuard();
    TermGuard(const TermGuard&) = delete;
    TermGuard& operator=(const TermGuard&) = delete;

    // The bytes that undo what curses set up (alternate screen, attributes,
    // cursor); written by the signal handlers.
    void set_restore_sequence(std::string bytes);

    // Readable once a signal arrived; read_wake_up() empties it.
    int wake_up_descriptor() const;
    void read_wake_up();

    bool hung_up() const;
    // True once after every change of the terminal's size.
    bool take_resized();

    // Puts the tty modes back and lets held standard error out; the
    // handlers are uninstalled. Called by the destructor too.
    void release();
};

}  // namespace verimont::platform
