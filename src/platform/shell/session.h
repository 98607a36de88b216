// One run of the program on this host: the clock, the front-end, the
// emulated PC, the key source and the trace that the command line asks for.
//
// Keys come from the key script (--keys), else from the window or the
// terminal, else from standard input when it is not a terminal. Standard output goes to the
// emulated screen at the cursor where the host's standard output is a
// terminal, as on DOS; otherwise to the host's standard output.
//
// A session on a data set keeps a journal of its keys (journal_writer.h);
// --resume replays the journal first, quietly and on its recorded clock
// readings (journal_replay.h), then goes on live.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/edge/clocks.h"
#include "platform/edge/extended_time_clock.h"
#include "platform/edge/host.h"
#include "platform/files/folder_files.h"
#include "platform/pc/emulated_pc.h"
#include "platform/shell/command_line.h"
#include "platform/shell/journal_replay.h"
#include "platform/shell/journal_writer.h"
#include "platform/shell/key_script.h"
#include "platform/shell/observers.h"
#include "platform/shell/program_event_listeners.h"
#include "platform/shell/replay_quiet.h"
#include "platform/shell/results_store.h"
#include "platform/shell/session_journal.h"
#include "platform/shell/trace.h"

namespace verimont::platform {

// The exit status when scripted or redirected input ran out.
inline constexpr int kInputRanOutExitStatus = 3;

class Session
{
  public:
    // nullptr, with `error` set, when the command line asks for what cannot
    // be: a key script that does not parse, a front-end that is not built,
    // a trace folder or recording that cannot be written, nothing to resume.
    static std::unique_ptr<Session> open(const Options& options, std::string& error);

    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Pc& pc() { return *pc_; }
    // The command line's options, with the data set that --resume found.
    const Options& options() const { return options_; }
    // The program's events, passed on to the host's listeners.
    ProgramEvents& program_events() { return program_events_; }

    // Writes a screen dump PREFIX.txt/.attr/.png (a warning when it cannot).
    void write_dump(const std::filesystem::path& prefix);

    // True while a resumed session's journal replays with keys still to give.
    bool replaying() const
    {
        return replay_ != nullptr && replay_->replaying() && !replay_->used_up();
    }
    // The program ended as it means to (F10, the main menu's exit): the
    // journal and the recording are closed as a finished session.
    void end_normally();
    // The journal did not lead where it was recorded: it is set aside as
    // .old, with `why` on standard error.
    void set_journal_aside(const std::string& why);

    // Ends the run with `status`: the trace's exit line when the input ran
    // out (the PC logs every other way out itself), then the --dump. Gives
    // the status. When the program ended in failure with its last line of
    // standard output on the emulated screen, that line is repeated on
    // standard error as the session ends.
    int finish(int status, bool input_ran_out);

  private:
    explicit Session(const Options& options);
    std::string open_front_end();
    std::string open_journals();
    void open_key_source(KeyScript script);
    // The listeners of the program's events: the front-end, the results
    // kept, the clock of extended time. Gives an error where a results
    // folder asked for cannot be made.
    std::string listen_to_program();
    void go_live();
    void take_snapshot(const std::string& name);

    Options options_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<ExtendedTimeClock> extended_time_;  // with --time-factor above 1
    std::unique_ptr<Host> host_;
    bool keyboard_ = false;  // keys come from the front-end (a window, a terminal)
    std::unique_ptr<FolderFiles> files_;
    JournalPlan journal_plan_;
    ResumedClock* resumed_clock_ = nullptr;    // clock_, when resuming
    std::unique_ptr<QuietHost> quiet_host_;    // over host_ while a journal replays
    std::unique_ptr<QuietFiles> quiet_files_;  // over files_ likewise
    Observers observers_;
    std::unique_ptr<JournalWriter> journal_;
    std::unique_ptr<JournalWriter> recording_;
    JournalReplay* replay_ = nullptr;  // console_, when resuming
    std::chrono::steady_clock::time_point replay_started_{};
    std::unique_ptr<EmulatedPc> pc_;
    std::unique_ptr<Trace> trace_;
    std::unique_ptr<ConsoleSource> console_;
    std::unique_ptr<ResultsStore> results_;
    ProgramEventListeners program_events_;
    // Said on standard error once the front-end has ended.
    std::string closing_note_;
};

}  // namespace verimont::platform
