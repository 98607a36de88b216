// verimont [OPTIONS] [BASENAME]: the practice-test program, or with --run the
// statements of a file, on the emulated PC of this host.
//
// The command line (platform/shell/command_line.h) chooses the session
// (platform/shell/session.h): clock, front-end, key source, trace. The program's
// state (graphics::State, the top level) then runs over the session's PC until the program ends,
// which it always does by an exception: ProgramExit with the program's status, InputExhausted when
// scripted or redirected input ran out, or WindowClosed when the user closed the window.
// A resumed session whose journal no longer leads where it did
// (JournalDiverged) starts again, afresh.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script.h"
#include "app/startup.h"
#include "graphics/state.h"
#include "platform/edge/notes.h"
#include "platform/edge/standard_streams.h"
#include "platform/files/whole_file.h"
#include "platform/pc.h"
#include "platform/shell/command_line.h"
#include "platform/shell/install_paths.h"
#include "platform/shell/main_status.h"
#include "platform/shell/results_history.h"
#include "platform/shell/session.h"
#include "platform/shell/state_folder.h"
#include "runner/statement_runner.h"

namespace {

using namespace verimont;

// The error on one line of standard error, then `hint` as it stands.
int usage_error(const std::string& error, const char* hint = "")
{
    platform::note(error);
    std::fputs(hint, stderr);
    return platform::kUsageExitStatus;
}

// The statement runner's screen dumps (.dump).
class SessionDumps : public runner::RunnerHost
{
  public:
    explicit SessionDumps(platform::Session& session) : session_(session) {}
    void write_screen_dump(const std::string& prefix) override { session_.write_dump(prefix); }

  private:
    platform::Session& session_;
};

// The statements of a --run file; an error names the file.
runner::StatementScript load_statement_file(const std::filesystem::path& file)
{
    const platform::WholeFile whole = platform::read_whole_file(file);
    runner::StatementScript script;
    if (!whole.text) {
        script.error = file.string() + ": " + whole.error;
        return script;
    }
    script = runner::parse_statements(*whole.text);
    if (!script.error.empty()) {
        script.error = file.string() + ":" + script.error;
    }
    return script;
}

// The practice-test program. Closing the window quits as F10 does once
// start-up has run.
[[noreturn]] void run_application(graphics::State& rt, platform::ProgramEvents& events)
{
    app::Script script(rt, events);
    try {
        script.main_routine();
    } catch (const platform::WindowClosed&) {
        if (!script.started_up()) {
            throw;
        }
        script.QUIT();
    }
}

// Closing the window quits as F10 does: the shutdown sequence, where the
// program's start-up has run, and exit status 0.
int quit_after_window_closed(platform::Session& session, graphics::State& rt, bool started_up)
{
    try {
        if (started_up) {
            app::shut_down(rt, app::kQuitExitText);
        }
    } catch (const platform::ProgramExit& exit) {
        return session.finish(exit.status, false);
    } catch (const platform::WindowClosed&) {
        // Closed twice: nothing more to do.
    }
    return session.finish(0, false);
}

// --history: the attempts kept in the results folder (of BASENAME's data set
// when one is given) as a table or CSV on standard output.
int print_history(const platform::Options& options)
{
    std::filesystem::path folder = options.results_folder;
    if (options.results == platform::ResultsChoice::none) {
        return usage_error("--history reads the results folder: --results=none leaves none");
    }
    if (options.results == platform::ResultsChoice::automatic) {
        const std::optional<std::filesystem::path> state = platform::state_folder();
        if (!state) {
            return usage_error(
                "no state folder: set XDG_STATE_HOME or HOME, or give --results=DIR");
        }
        folder = *state / "results";
    }
    std::vector<std::string> warnings;
    const std::vector<platform::KeptAttempt> attempts =
        platform::read_history(folder, options.has_base_name ? options.base_name : "", warnings);
    for (const std::string& warning : warnings) {
        platform::note("left out " + warning);
    }
    if (options.csv) {
        std::fputs(platform::history_csv(attempts).c_str(), stdout);
    } else if (attempts.empty()) {
        std::printf("No attempts kept in %s.\n",
                    platform::escaped_controls(folder.string()).c_str());
    } else {
        std::fputs(platform::history_table(attempts).c_str(), stdout);
    }
    return 0;
}

int run(platform::Session& session, const std::optional<runner::StatementScript>& statements)
{
    const platform::Options& options = session.options();
    graphics::State rt(session.pc());
    // At most eight characters (the command line checks it) and the NUL.
    std::copy(options.base_name.begin(), options.base_name.end(), rt.base_name.begin());
    SessionDumps dumps(session);
    try {
        if (statements) {
            runner::run_statements(rt, *statements, dumps, options.has_base_name);
        } else {
            run_application(rt, session.program_events());
        }
    } catch (const platform::ProgramExit& exit) {
        if (session.replaying()) {
            // The journal's keys ended the program before they were used up.
            throw platform::JournalDiverged{};
        }
        session.end_normally();
        return session.finish(exit.status, false);
    } catch (const platform::InputExhausted&) {
        return session.finish(platform::kInputRanOutExitStatus, true);
    } catch (const platform::WindowClosed&) {
        // Before the program's start-up, or in the statement runner, which
        // starts up only with a base name.
        return quit_after_window_closed(session, rt,
                                        statements.has_value() && options.has_base_name);
    }
}

int run_command_line(int argc, char** argv)
{
    platform::make_standard_streams_safe();
    std::vector<std::string_view> words(argv + 1, argv + argc);
    platform::CommandLine line = platform::parse_command_line(words);
    if (!line.error.empty()) {
        return usage_error(line.error, "(verimont --help shows the command line)\n");
    }
    platform::Options options = line.options;
    if (options.help) {
        std::fputs(platform::usage_text().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(platform::version_text().c_str(), stdout);
        return 0;
    }
    if (options.history) {
        return print_history(options);
    }
    // --resume without a BASENAME finds the data set of its journal.
    if (!options.has_base_name && !options.run_file && !options.resume) {
        const std::string error = platform::use_installed_sample(options);
        if (!error.empty()) {
            return usage_error(error);
        }
    }
    std::optional<runner::StatementScript> statements;
    if (options.run_file) {
        statements = load_statement_file(*options.run_file);
        if (!statements->error.empty()) {
            return usage_error(statements->error);
        }
    }
    std::string error;
    std::unique_ptr<platform::Session> session = platform::Session::open(options, error);
    if (!session) {
        return usage_error(error);
    }
    try {
        return run(*session, statements);
    } catch (const platform::JournalDiverged& diverged) {
        const std::string where =
            diverged.key == 0 ? std::string("the program ended before its last key")
                              : "its key " + std::to_string(diverged.key) + " met another screen";
        session->set_journal_aside("the journal of " + session->options().base_name +
                                   " no longer leads where it did (" + where +
                                   "; the data set may have changed since)");
        options = session->options();
        options.resume = false;
    }
    session.reset();
    session = platform::Session::open(options, error);
    if (!session) {
        return usage_error(error);
    }
    return run(*session, statements);
}

}  // namespace

int main(int argc, char** argv)
{
    return platform::main_status(run_command_line(argc, argv));
}
