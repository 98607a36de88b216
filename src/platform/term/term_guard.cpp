#include "platform/term/term_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace verimont::platform {
namespace {

// Every signal whose default action ends the program, but those below.
constexpr std::array kEndingSignals = {
    SIGINT,    SIGTERM, SIGQUIT, SIGPIPE,   SIGUSR1, SIGUSR2,
    SIGALRM,   SIGXFSZ, SIGXCPU, SIGVTALRM, SIGPROF,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGIO
    SIGIO,
#endif
};
// The signals of a fault, which a crash report or core dump follows.
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr std::array<int, 2> kNoticeSignals = {SIGHUP, SIGWINCH};
constexpr std::size_t kMaxRestoreBytes = 256;

// What the handlers need, in static storage (signal handlers see no object).
struct GuardState
{
    int tty = -1;
    termios modes{};
    bool modes_saved = false;
    std::array<char, kMaxRestoreBytes> restore{};
    std::size_t restore_length = 0;
    int held_error = -1;   // the temporary file standard error goes to
    int saved_error = -1;  // the real standard error
    std::array<int, 2> wake_up = {-1, -1};
    volatile sig_atomic_t hung_up = 0;
    volatile sig_atomic_t resized = 0;
    volatile sig_atomic_t restored = 0;
    std::array<struct sigaction, NSIG> previous{};
    std::array<bool, NSIG> installed{};
};

GuardState state;

void write_all(int descriptor, const char* bytes, std::size_t length)
{
    // write() may take only part of the bytes, so the rest goes in the next round; an error ends
    // the attempt.
    while (length > 0) {
        const ssize_t written = ::write(descriptor, bytes, length);
        if (written <= 0) {
            return;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Async-signal-safe: the terminal's modes and screen, then held standard
// error back where it was and written out. Runs once.
void restore_terminal()
{
    if (state.restored != 0) {
        return;
    }
    state.restored = 1;
    if (state.hung_up == 0) {
        // CAN first: it ends an escape sequence that the signal cut short,
        // so that the terminal reads the restoring bytes as they are.
        write_all(state.tty, "\x18", 1);
        write_all(state.tty, state.restore.data(), state.restore_length);
    }
    if (state.modes_saved) {
        ::tcsetattr(state.tty, TCSANOW, &state.modes);
    }
    if (state.saved_error >= 0) {
        ::dup2(state.saved_error, STDERR_FILENO);
        ::close(state.saved_error);
        state.saved_error = -1;
        std::array<char, 512> buffer{};
        ::lseek(state.held_error, 0, SEEK_SET);
        for (ssize_t got = 0; (got = ::read(state.held_error, buffer.data(), buffer.size())) > 0;) {
            write_all(STDERR_FILENO, buffer.data(), static_cast<std::size_t>(got));
        }
    }
}

// The pipe does not block: when it is full this byte is dropped, but those already in it wake the
// reader just as well.
void wake()
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(state.wake_up[1], &byte, 1);
}

void on_ending_signal(int signal_number, siginfo_t*, void*)
{
    restore_terminal();
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);  // delivered as the handler returns
}

void on_crash_signal(int signal_number, siginfo_t* info, void*)
{
    restore_terminal();
    ::sigaction(signal_number, &state.previous[static_cast<std::size_t>(signal_number)], nullptr);
    // A fault of an instruction (SEGV, BUS, FPE, ILL) happens again as the
    // handler returns, now reaching the earlier handler; a signal that was
    // sent, an abort, a trap and a refused system call, after which the
    // program would go on, must be sent again.
    if (info == nullptr || info->si_code <= 0 || signal_number == SIGABRT ||
        signal_number == SIGTRAP || signal_number == SIGSYS) {
        ::raise(signal_number);
    }
}

void on_notice_signal(int signal_number, siginfo_t*, void*)
{
    if (signal_number == SIGHUP) {
        state.hung_up = 1;
    } else {
        state.resized = 1;
    }
    wake();
}

// Takes a fault's signal before its earlier handler, and any other signal
// whose action is the default; a signal that is ignored or handled already
// stays so (SIGPIPE, which the program survives; SIGHUP under nohup).
void install(int signal_number, void (*handler)(int, siginfo_t*, void*))
{
    const auto index = static_cast<std::size_t>(signal_number);
    struct sigaction current
    {
    };
    if (::sigaction(signal_number, nullptr, &current) != 0) {
        return;
    }
    const bool default_action =
        (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
    if (handler != on_crash_signal && !default_action) {
        return;
    }
    struct sigaction action
    {
    };
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO;
    // No other signal interrupts a handler: the terminal is put back whole
    // before the program ends, whichever signals come together.
    sigfillset(&action.sa_mask);
    if (::sigaction(signal_number, &action, &state.previous[index]) == 0) {
        state.installed[index] = true;
    }
}

void uninstall_all()
{
    for (std::size_t index = 0; index < state.installed.size(); ++index) {
        if (state.installed[index]) {
            ::sigaction(static_cast<int>(index), &state.previous[index], nullptr);
            state.installed[index] = false;
        }
    }
}

void hold_standard_error()
{
    // Standard error sent to a file or pipe cannot disturb the screen, so it is left alone.
    if (::isatty(STDERR_FILENO) != 1) {
        return;
    }
    std::FILE* held = std::tmpfile();
    if (held == nullptr) {
        return;
    }
    // The duplicate keeps the temporary file alive after fclose().
    state.held_error = ::dup(::fileno(held));
    std::fclose(held);
    std::fflush(stderr);
    state.saved_error = ::dup(STDERR_FILENO);
    ::dup2(state.held_error, STDERR_FILENO);
}

}  // namespace

TermGuard::TermGuard(int tty)
{
    state.tty = tty;
    state.modes_saved = ::tcgetattr(tty, &state.modes) == 0;
    state.restored = 0;
    state.hung_up = 0;
    state.resized = 0;
    if (::pipe2(state.wake_up.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        state.wake_up = {-1, -1};
    }
    hold_standard_error();
    for (const int signal_number : kEndingSignals) {
        install(signal_number, on_ending_signal);
    }
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX && signal_number < NSIG;
         ++signal_number) {
        install(signal_number, on_ending_signal);
    }
    for (const int signal_number : kNoticeSignals) {
        install(signal_number, on_notice_signal);
    }
    for (const int signal_number : kCrashSignals) {
        install(signal_number, on_crash_signal);
    }
}

TermGuard::~TermGuard()
{
    // Takes the handlers off before the pipe they write to is closed.
    release();
    for (const int descriptor : state.wake_up) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    state.wake_up = {-1, -1};
    if (state.held_error >= 0) {
        ::close(state.held_error);
        state.held_error = -1;
    }
}

void TermGuard::set_restore_sequence(std::string bytes)
{
    // Bytes beyond kMaxRestoreBytes are cut off; until this is called, a first guard has no
    // sequence to write.
    state.restore_length = std::min(bytes.size(), kMaxRestoreBytes);
    bytes.copy(state.restore.data(), state.restore_length);
}

int TermGuard::wake_up_descriptor() const
{
    return state.wake_up[0];
}

// Empties the pipe, stopping when the non-blocking read finds nothing. Call it before looking at
// the flags: done the other way round, a signal in between would lose its wake-up byte while its
// flag waits unseen.
void TermGuard::read_wake_up()
{
    std::array<char, 64> buffer{};
    while (::read(state.wake_up[0], buffer.data(), buffer.size()) > 0) {
    }
}

bool TermGuard::hung_up() const
{
    return state.hung_up != 0;
}

// Clears the flag as it reports it, so several resizes between two calls count as one.
bool TermGuard::take_resized()
{
    const bool resized = state.resized != 0;
    state.resized = 0;
    return resized;
}

void TermGuard::release()
{
    if (state.restored != 0) {
        return;
    }
    // No signal between here and the handlers' removal: one that came while
    // the modes were half put back would find the restore begun and end the
    // program with the terminal raw. One that comes meanwhile is delivered
    // after, by its usual action, to a terminal that is itself again.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    // Curses has put the screen back itself by now: only the modes remain.
    state.restore_length = 0;
    restore_terminal();
    uninstall_all();
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace verimont::platform
