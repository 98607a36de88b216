/*
 * Builds one run of the emulated PC from the options and rounds it off at the end. Opening goes in
 * a fixed order, from key script, clock and host to PC, trace and key source, because later parts
 * are built on earlier ones; a failure returns null with a message in `error`. The host is a
 * window front-end or a headless one on standard output, and that choice also decides where keys
 * come from.
 */
#include "platform/session.h"

#include <cstdio>

#include "platform/console_sources.h"
#include "platform/front_ends.h"
#include "platform/headless_host.h"
#include "platform/key_script_source.h"
#include "platform/screen_dump.h"

namespace verimont::platform {
namespace {

void note(const std::string& text)
{
    std::fprintf(stderr, "verimont: %s\n", text.c_str());
}

// The result points into the list from window_front_ends() and lasts only as long as that list;
// null when no entry has the name.
const WindowFrontEnd* find_front_end(std::string_view name)
{
    for (const WindowFrontEnd& front_end : window_front_ends()) {
        if (front_end.name == name) {
            return &front_end;
        }
    }
    return nullptr;
}

PcOptions pc_options(const Options& options)
{
    PcOptions pc;
    pc.drives = DriveMap(options.data_folder);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        pc.drives.map(letter, drive_folder(options, letter));
    }
    // A printer file named in the options wins over the default.
    pc.printer = options.printer ? PrinterTarget{PrinterKind::file, *options.printer}
                                 : default_printer(options.data_folder);
    pc.standard_output =
        standard_output_is_terminal() ? StandardOutput::screen : StandardOutput::redirected;
    return pc;
}

}  // namespace

Session::Session(const Options& options) : options_(options) {}

Session::~Session() = default;

std::unique_ptr<Session> Session::open(const Options& options, std::string& error)
{
    // The key script first, so that a wrong one opens no window.
    KeyScript script;
    if (options.key_script) {
        script = load_key_script(*options.key_script);
        if (!script.error.empty()) {
            error = script.error;
            return nullptr;
        }
    }
    // The snapshot callback made in open_key_source() keeps `this`, so the session must stay at
    // one address.
    std::unique_ptr<Session> session(new Session(options));
    if (options.clock == ClockChoice::simulated) {
        session->clock_ = std::make_unique<VirtualClock>(options.clock_start);
    } else {
        session->clock_ = std::make_unique<RealClock>();
    }
    error = session->open_front_end();
    if (!error.empty()) {
        return nullptr;
    }
    session->pc_ =
        std::make_unique<EmulatedPc>(*session->host_, *session->clock_, pc_options(options));
    // The trace is built on the PC's display, so it comes after the PC, and it becomes the
    // observer only once its error text is found empty.
    if (options.trace_folder) {
        session->trace_ = std::make_unique<Trace>(*options.trace_folder, session->pc_->display());
        error = session->trace_->error();
        if (!error.empty()) {
            return nullptr;
        }
        session->pc_->set_observer(session->trace_.get());
    }
    session->open_key_source(std::move(script));
    // Null here when there is no key script and either a window is open or standard input is a
    // terminal.
    session->pc_->set_console_source(session->console_.get());
    return session;
}

// Returns an empty string on success, else the message for the user. A window asked for by name is
// an error when it cannot open, while the automatic choice moves on to the next front-end and at
// last to the headless host.
std::string Session::open_front_end()
{
    const WindowSettings settings{options_.scale, options_.fullscreen, options_.base_name,
                                  options_.data_folder};
    if (options_.video == VideoChoice::sdl) {
        const WindowFrontEnd* front_end = find_front_end("sdl");
        if (front_end == nullptr) {
            return "--video=sdl: this build has no window front-end";
        }
        // Forced: the window library tries whatever display it can reach.
        host_ = front_end->open(settings);
        if (host_ == nullptr) {
            return "--video=sdl: the window cannot open";
        }
        window_ = true;
        return "";
    }
    if (options_.video == VideoChoice::automatic) {
        for (const WindowFrontEnd& front_end : window_front_ends()) {
            host_ = front_end.display_available() ? front_end.open(settings) : nullptr;
            if (host_ != nullptr) {
                window_ = true;
                return "";
            }
        }
        note(window_front_ends().empty() ? "no window front-end in this build; running headless"
                                         : "no display available; running headless");
    }
    // Also reached without a note when the options ask for neither the window nor the automatic
    // choice.
    host_ = std::make_unique<HeadlessHost>(stdout);
    return "";
}

void Session::open_key_source(KeyScript script)
{
    // A key script wins over standard input, even with a window; it needs the clock and host,
    // which open() has set by now.
    if (options_.key_script) {
        console_ = std::make_unique<KeyScriptSource>(
            std::move(script), *clock_, *host_,
            [this](const std::string& name) { take_snapshot(name); });
    } else if (!window_ && !standard_input_is_terminal()) {
        console_ = std::make_unique<StandardInputSource>();
    }
}

void Session::take_snapshot(const std::string& name)
{
    // With a trace folder `out`, the name `menu` gives the prefix `out/menu`; without a trace the
    // name is used as it is.
    write_dump(trace_ ? trace_->folder() / name : std::filesystem::path(name));
}

void Session::write_dump(const std::filesystem::path& prefix)
{
    // A failed dump is only reported and leaves the exit status alone.
    if (!write_screen_dump(pc_->display(), prefix)) {
        note("cannot write the screen dump " + prefix.string() + ".txt/.attr/.png");
    }
}

int Session::finish(int status, bool input_ran_out)
{
    if (input_ran_out) {
        if (trace_) {
            trace_->event("exit " + std::to_string(status));
        }
        // No source and no window means a headless run with a terminal on standard input, where
        // open_key_source() set nothing.
        if (console_ == nullptr && !window_) {
            note("no keys to read: give a key script (--keys=FILE) or redirect standard input");
        }
    }
    if (options_.dump_prefix) {
        write_dump(*options_.dump_prefix);
    }
    return status;
}

}  // namespace verimont::platform
