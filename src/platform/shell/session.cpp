/*
 * Builds one run from the command line's options, lends its PC to the caller and takes it all down
 * again. open() goes in a fixed order because later stages use what earlier ones made: journal
 * plan, clock, front-end, program-event listeners, files, PC, trace, journals, key source. A stage
 * that fails gives its message as text, and open() returns nullptr. In a resumed session the PC
 * works through quiet wrappers until the replay calls go_live(), which turns host, files, results
 * and journal on together. finish() needs the PC still there, so it comes before the destructor,
 * which prints the closing note last.
 */
#include "platform/shell/session.h"

#include <chrono>
#include <cstdio>

#include "platform/edge/notes.h"
#include "platform/shell/console_sources.h"
#include "platform/shell/front_ends.h"
#include "platform/shell/journal_file.h"
#include "platform/shell/key_script_source.h"
#include "platform/shell/screen_dump.h"
#include "platform/shell/state_folder.h"

namespace verimont::platform {
namespace {

DriveMap drive_map(const Options& options)
{
    DriveMap drives(options.data_folder);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        drives.map(letter, drive_folder(options, letter));
    }
    if (!options.created_apart.empty()) {
        drives.create_apart(options.created_apart);
    }
    return drives;
}

// Where the program's own files beside the data go (the printer's fallback
// file, screenshots): the data folder, or the folder kept apart from it.
const std::filesystem::path& own_files_folder(const Options& options)
{
    return options.created_apart.empty() ? options.data_folder : options.created_apart;
}

}  // namespace

Session::Session(const Options& options) : options_(options) {}

Session::~Session()
{
    // The front-end ends first (a terminal is itself again, a window is
    // gone), so that the repeated message is the last thing the user sees.
    console_.reset();
    // The trace refers to the PC's display, and the PC was built on the files and the host, so
    // each is released before what it refers to.
    trace_.reset();
    pc_.reset();
    files_.reset();
    host_.reset();
    if (!closing_note_.empty()) {
        note(closing_note_);
    }
}

std::unique_ptr<Session> Session::open(const Options& given, std::string& error)
{
    // The key script first, so that a wrong one opens no window.
    KeyScript script;
    if (given.key_script) {
        script = load_key_script(*given.key_script);
        if (!script.error.empty()) {
            error = script.error;
            return nullptr;
        }
    }
    // A copy, because plan_journal() may fill in the data set that --resume found and the recorded
    // time factor; the rest of open() and the session itself use the changed options.
    Options options = given;
    JournalPlan plan = plan_journal(options, error);
    // plan_journal() leaves `error` alone when it succeeds, so the caller must pass in an empty
    // string, or the run would stop here.
    if (!error.empty()) {
        return nullptr;
    }
    std::unique_ptr<Session> session(new Session(options));
    session->journal_plan_ = std::move(plan);
    const std::optional<Journal>& resume = session->journal_plan_.resume;
    if (resume) {
        // A resumed session's clock is built from the start time in the journal's header. The
        // plain pointer is kept because clock_ has the type Clock, while the replay needs a
        // ResumedClock.
        auto clock = std::make_unique<ResumedClock>(resume->header.started, options.clock);
        session->resumed_clock_ = clock.get();
        session->clock_ = std::move(clock);
    } else if (options.clock == ClockChoice::simulated) {
        session->clock_ = std::make_unique<VirtualClock>(options.clock_start);
    } else {
        session->clock_ = std::make_unique<RealClock>();
    }
    error = session->open_front_end();
    if (!error.empty()) {
        return nullptr;
    }
    error = session->listen_to_program();
    if (!error.empty()) {
        return nullptr;
    }
    // The program sees extended time where the factor is above 1; the journals are given clock_
    // itself, so their times do not pass through the extended clock.
    Clock& program_clock = session->extended_time_ ? *session->extended_time_ : *session->clock_;
    session->files_ = std::make_unique<FolderFiles>(
        drive_map(options), options.printer
                                ? PrinterTarget{PrinterKind::file, *options.printer, true}
                                : default_printer(own_files_folder(options)));
    Host* host = session->host_.get();
    HostFiles* files = session->files_.get();
    // The PC is given these wrappers for the whole session: go_live() changes how they behave, not
    // what the PC points to.
    if (resume) {
        session->quiet_host_ = std::make_unique<QuietHost>(*host);
        session->quiet_files_ = std::make_unique<QuietFiles>(*files);
        host = session->quiet_host_.get();
        files = session->quiet_files_.get();
    }
    session->pc_ = std::make_unique<EmulatedPc>(
        *host, program_clock, *files,
        standard_output_is_terminal() ? StandardOutput::screen : StandardOutput::redirected);
    if (options.trace_folder) {
        session->trace_ = std::make_unique<Trace>(*options.trace_folder, session->pc_->display());
        error = session->trace_->error();
        if (!error.empty()) {
            return nullptr;
        }
        session->observers_.add(*session->trace_);
    }
    error = session->open_journals();
    if (!error.empty()) {
        return nullptr;
    }
    if (!session->observers_.empty()) {
        session->pc_->set_observer(&session->observers_);
    }
    // Last, because a replay needs the PC's display and the quiet host. console_ may stay null:
    // the keys then come from the front-end, or there are none.
    session->open_key_source(std::move(script));
    session->pc_->set_console_source(session->console_.get());
    return session;
}

// Sets up two independent key writers. A recording that cannot be opened stops the run; the data
// set's journal is opened later, through the function given to its writer. Returns an empty string
// on success.
std::string Session::open_journals()
{
    const std::string data_set =
        options_.has_base_name ? data_set_path(options_.data_folder, options_.base_name) : "";
    const JournalHeader header{data_set, clock_->now(), options_.time_factor};
    if (options_.record_file) {
        const std::filesystem::path& path = *options_.record_file;
        std::string error;
        // Opened at once, so that a recording that cannot be written stops
        // the run before it starts.
        auto file = std::make_shared<std::unique_ptr<JournalFile>>(
            JournalFile::begin(path, OutputRule::named, error));
        if (*file == nullptr) {
            return "--record=" + error;
        }
        // The file is already open, so the function just hands it over; a second call would get
        // nullptr. The shared_ptr lets the lambda be copied, which one that owned a unique_ptr
        // could not be.
        recording_ = std::make_unique<JournalWriter>(
            "the recording " + path.string(), header, *clock_, pc_->display(),
            [file](std::string& /*error*/) { return std::move(*file); });
        observers_.add(*recording_);
    }
    if (!journal_plan_.path) {
        return "";
    }
    const std::filesystem::path path = *journal_plan_.path;
    const std::string what = "the journal " + path.string();
    if (journal_plan_.resume) {
        journal_ = std::make_unique<JournalWriter>(
            what, std::nullopt, *clock_, pc_->display(),
            [path, whole = journal_plan_.resume->whole_bytes](std::string& error) {
                return JournalFile::continue_at(path, whole, error);
            });
        // The replayed keys are in the file already and would be written twice; go_live() turns
        // writing on.
        journal_->set_writing(false);
    } else {
        // This session's first key replaces what is there then: a finished
        // session goes, an unfinished one (or one that does not read) is
        // kept as .old; one that another verimont writes is left alone, and
        // this session keeps no journal.
        journal_ = std::make_unique<JournalWriter>(
            what, header, *clock_, pc_->display(),
            [path](std::string& error) -> std::unique_ptr<JournalFile> {
                // plan_journal() made this check when the session opened, but the first key may
                // come much later, and another run may have taken the file since.
                if (journal_in_use(path)) {
                    error = path.string() + ": in use by another verimont";
                    return nullptr;
                }
                // Where no journal can be read, neither branch below runs and begin() alone
                // decides. A journal that comes with an error is kept as .old even if it is marked
                // finished.
                const JournalRead there = read_journal(path);
                std::string ignored;
                if (there.journal && there.error.empty() && there.journal->finished) {
                    std::error_code none;
                    std::filesystem::remove(path, none);
                } else if (there.journal && keep_as_old(path, ignored)) {
                    note("the unfinished session is kept as " + old_journal_path(path).string());
                }
                return JournalFile::begin(path, OutputRule::data_file, error);
            });
    }
    observers_.add(*journal_);
    return "";
}

std::string Session::open_front_end()
{
    const FrontEndSettings settings{options_.scale,       options_.fullscreen,
                                    options_.base_name,   own_files_folder(options_),
                                    options_.visual_bell, journal_plan_.title_note};
    if (options_.video != kAutomaticVideo) {
        // Forced: the front-end tries whatever it can reach.
        const FrontEnd* front_end = find_front_end(options_.video);
        OpenedFrontEnd opened = platform::open_front_end(*front_end, settings);
        if (opened.host == nullptr) {
            return "--video=" + options_.video + ": " + opened.error;
        }
        host_ = std::move(opened.host);
        keyboard_ = front_end->has_keyboard;
        return "";
    }
    // The first that is available and opens. Where that is not the window,
    // a note says why the window is not used, why any other front-end that
    // was tried failed, and what runs instead.
    std::string passed_over;
    // The table's order is the order of preference. In the web build outside a page, "web" gives
    // "not in a web page", "none" opens, and the note reads "not in a web page; running headless".
    for (const FrontEnd& front_end : front_ends()) {
        OpenedFrontEnd opened;
        const bool available = front_end.available();
        if (available) {
            opened = platform::open_front_end(front_end, settings);
        } else {
            opened.error = front_end.unavailable;
        }
        if (opened.host != nullptr) {
            if (!passed_over.empty()) {
                note(passed_over + "; running " + std::string(front_end.running));
            }
            host_ = std::move(opened.host);
            keyboard_ = front_end.has_keyboard;
            return "";
        }
        // The first entry's reason is kept either way. A later entry adds its own just when it was
        // available and still failed to open.
        if (passed_over.empty() || available) {
            passed_over += (passed_over.empty() ? "" : "; ") + opened.error;
        }
    }
    return "no front-end can open";
}

// Must run after open_front_end(), which sets host_ and keyboard_, and before the PC is built,
// which takes its clock from extended_time_ where that exists.
std::string Session::listen_to_program()
{
    if (ProgramEvents* listener = host_->program_events()) {
        program_events_.add(*listener);
    }
    if (options_.time_factor > 1.0) {
        extended_time_ = std::make_unique<ExtendedTimeClock>(*clock_, options_.time_factor);
        program_events_.add(*extended_time_);
    }
    std::optional<std::filesystem::path> folder;
    std::string error;
    if (options_.results == ResultsChoice::folder) {
        std::error_code made;
        std::filesystem::create_directories(options_.results_folder, made);
        if (made || !std::filesystem::is_directory(options_.results_folder, made)) {
            return "--results=" + options_.results_folder.string() +
                   ": not a folder that can be made";
        }
        folder = options_.results_folder;
    } else if (options_.results == ResultsChoice::automatic && !options_.key_script && keyboard_) {
        // Kept for a user at the keyboard; a failure costs the results, not the run.
        folder = make_state_folder("results", error);
        if (!folder) {
            note("the results will not be kept: " + error);
        }
    }
    if (folder) {
        results_ = std::make_unique<ResultsStore>(*folder, options_.time_factor);
        // What the session did before it was broken off must not be kept a second time; go_live()
        // turns writing on.
        results_->set_writing(!journal_plan_.resume);
        program_events_.add(*results_);
    }
    return "";
}

// Picks the source by precedence: replay, script, redirected input, none. Replay and script do not
// meet, since plan_journal() plans nothing to resume when a key script is given.
void Session::open_key_source(KeyScript script)
{
    if (journal_plan_.resume) {
        std::unique_ptr<ConsoleSource> live;
        if (!keyboard_ && !standard_input_is_terminal()) {
            live = std::make_unique<StandardInputSource>();
        }
        auto replay = std::make_unique<JournalReplay>(journal_plan_.resume->records,
                                                      *resumed_clock_, pc_->display(), *quiet_host_,
                                                      std::move(live), [this] { go_live(); });
        replay_ = replay.get();
        quiet_host_->set_replay(replay_);
        replay_started_ = std::chrono::steady_clock::now();
        console_ = std::move(replay);
    } else if (options_.key_script) {
        console_ = std::make_unique<KeyScriptSource>(
            std::move(script), *clock_, *host_,
            [this](const std::string& name) { take_snapshot(name); });
    } else if (!keyboard_ && !standard_input_is_terminal()) {
        console_ = std::make_unique<StandardInputSource>();
    }
}

// Called back by the replay. With 120 records and 0.418 s, the note says "120 keys replayed in
// 0.42 s".
void Session::go_live()
{
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - replay_started_;
    char seconds[32] = {};
    std::snprintf(seconds, sizeof seconds, "%.2f", took.count());
    note("the session of " + options_.base_name +
         " resumed: " + std::to_string(journal_plan_.resume->records.size()) +
         " keys replayed in " + seconds + " s");
    quiet_host_->go_live();
    quiet_files_->go_live();
    if (results_) {
        results_->set_writing(true);
    }
    if (journal_) {
        journal_->set_writing(true);
    }
}

// A session that has taken keys and ends without this call leaves an unfinished journal, which
// plan_journal() mentions or resumes next time.
void Session::end_normally()
{
    if (journal_) {
        journal_->finish();
    }
    if (recording_) {
        recording_->finish();
    }
}

// Moves just the file: journal_, replay_ and the running PC stay as they are. Where the file
// cannot be moved, the reason is noted instead.
void Session::set_journal_aside(const std::string& why)
{
    if (!journal_plan_.path) {
        return;
    }
    const std::filesystem::path& path = *journal_plan_.path;
    std::string error;
    if (keep_as_old(path, error)) {
        note(why + ": the journal is kept as " + old_journal_path(path).string() +
             ", and the session starts afresh");
    } else {
        note(why + ": " + error);
    }
}

void Session::take_snapshot(const std::string& name)
{
    // With a trace in DIR, the name "menu" gives the prefix DIR/menu; an absolute name replaces
    // the folder, as the path operator does. Without a trace the name is used as given.
    write_dump(trace_ ? trace_->folder() / name : std::filesystem::path(name));
}

void Session::write_dump(const std::filesystem::path& prefix)
{
    std::string reason;
    if (!write_screen_dump(pc_->display(), prefix, reason)) {
        note("cannot write the screen dump " + reason);
    }
}

int Session::finish(int status, bool input_ran_out)
{
    if (input_ran_out) {
        if (trace_) {
            trace_->event("exit " + std::to_string(status));
        }
        // The case where open_key_source() set no source: the front-end has no keyboard, and
        // standard input is a terminal.
        if (console_ == nullptr && !keyboard_) {
            note("no keys to read: give a key script (--keys=FILE) or redirect standard input");
        }
    }
    if (options_.dump_prefix) {
        write_dump(*options_.dump_prefix);
    }
    // A program that ends in failure says why on standard output; where that
    // was the emulated screen, the message would go with the front-end.
    if (!input_ran_out && status != 0) {
        // Copied, because the destructor prints it after the PC is gone.
        closing_note_ = std::string(pc_->screen_output_line());
    }
    return status;
}

}  // namespace verimont::platform
