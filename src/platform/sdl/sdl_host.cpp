/*
 * Turns SDL events into keystrokes in a buffer, and display changes into frames of the window. The
 * program's waits in read_key and idle drive it: handle_events sleeps until an event or the
 * nearest deadline, dispatches what came, and show_if_due then carries out what has fallen due.
 * Key and text events meet in type, which fills the buffer that read_key empties. The deadlines of
 * the title note and the cue frame share SDL's millisecond clock with the presenter, and 0 stands
 * for none.
 */
#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "platform/edge/notes.h"
#include "platform/edge/standard_streams.h"
#include "platform/files/output_file.h"
#include "platform/files/png_file.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_speaker.h"

namespace verimont::platform {
namespace {

// How long the title shows where a screenshot went.
constexpr std::uint64_t kTitleNoteMilliseconds = 4000;
// The BIOS's beep for a key typed into a full keyboard buffer.
constexpr int kBufferFullFrequencyHz = 880;
constexpr std::chrono::microseconds kBufferFullDuration{100'000};

// Empty parts are skipped with their dash, so a data set name alone gives one dash and neither
// gives plain "verimont".
std::string window_title(const WindowOptions& options)
{
    std::string title = "verimont";
    for (const std::string* part : {&options.data_set_name, &options.title_note}) {
        if (!part->empty()) {
            title += " \u2014 " + *part;
        }
    }
    return title;
}

std::int64_t microseconds_since_epoch()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::unique_ptr<SdlHost> SdlHost::open(const WindowOptions& options, std::string& error)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window = SdlWindow::open(window_title(options), options.size, error);
    if (!window) {
        // No host exists yet whose destructor would undo SDL_Init, so it is undone here.
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlHost>(new SdlHost(options, std::move(window)));
}

// window_ must be initialised before x_wait_, which reads its handle; the declaration order in the
// class ensures that. The options are a copy, since read_key later clears the title note in them.
SdlHost::SdlHost(const WindowOptions& options, std::unique_ptr<SdlWindow> window)
    : options_(options),
      window_(std::move(window)),
      x_wait_(XConnectionWait::of(window_->handle())),
      presenter_(PresenterOptions{}, static_cast<std::int64_t>(SDL_GetTicks64()))
{
    SDL_StartTextInput();
}

SdlHost::~SdlHost()
{
    // The speaker goes first: its destructor waits for queued tones, up to its own limit, while
    // the window still stands. Both must be gone before SDL_Quit shuts down the library they use.
    speaker_.reset();
    window_.reset();
    SDL_Quit();
}

std::uint64_t SdlHost::now_milliseconds() const
{
    return SDL_GetTicks64();
}

void SdlHost::present(const Display& display)
{
    // Only records the change; if no frame is due yet, a later wait shows it.
    presenter_.display_changed(display);
    show_if_due();
}

bool SdlHost::key_waiting()
{
    return !keyboard_.empty();
}

std::optional<std::uint8_t> SdlHost::read_key()
{
    while (keyboard_.empty()) {
        show_if_due();
        handle_events(milliseconds_until_due(now_milliseconds()));
    }
    if (!options_.title_note.empty()) {
        options_.title_note.clear();
        // While a screenshot note shows, the title is left alone; when that note expires,
        // show_if_due rebuilds it without the cleared part.
        if (title_note_until_ == 0) {
            show_title(nullptr);
        }
    }
    return keyboard_.pop();
}

void SdlHost::tone(int frequency_hz, std::chrono::microseconds duration)
{
    // Must come first, as speaker_ is null until the first tone and has_device is asked below.
    open_speaker();
    speaker_->queue_tone(frequency_hz, duration);
    if (options_.visual_bell || !speaker_->has_device()) {
        show_cue(duration);
    }
}

void SdlHost::show_cue(std::chrono::microseconds duration)
{
    if (duration.count() <= 0) {
        return;
    }
    const std::uint64_t now = now_milliseconds();
    // Cues queue up like the tones, with part milliseconds rounded up: at 1000 with a cue showing
    // until 1200, a tone of 150,500 us extends it by 151 to 1351. With none showing, it counts
    // from now.
    cue_until_ =
        std::max(cue_until_, now) + static_cast<std::uint64_t>((duration.count() + 999) / 1000);
    window_->show_cue(true);
}

void SdlHost::five_minutes_left()
{
    show_moment(kFiveMinutesLeftText);
}

void SdlHost::time_up()
{
    show_moment(kTimeUpText);
}

void SdlHost::sheet_left()
{
    show_moment("");
}

void SdlHost::show_moment(const char* moment)
{
    // time_up repeats at every look at the clock; without this test each call would reset the
    // title and wipe out a screenshot's note.
    if (moment_ == moment) {
        return;
    }
    moment_ = moment;
    // A screenshot's note gives way to the moment.
    title_note_until_ = 0;
    show_title(nullptr);
}

// The audio device opens at the first tone, never before the first frame:
// its start can take a tenth of a second where there is no device, and
// until a tone sounds no audio thread runs.
void SdlHost::open_speaker()
{
    if (speaker_) {
        return;
    }
    speaker_ = std::make_unique<SdlSpeaker>();
    if (options_.report_timing) {
        std::fprintf(stderr, "window: audio opened at %lld us since the epoch\n",
                     static_cast<long long>(microseconds_since_epoch()));
    }
}

void SdlHost::idle(std::chrono::microseconds budget)
{
    show_if_due();
    // Rounded up, so a budget of 1 to 999 us waits one millisecond instead of becoming a mere
    // poll; 0 stays a poll.
    std::int64_t wait = (budget.count() + 999) / 1000;
    const std::int64_t due = milliseconds_until_due(now_milliseconds());
    if (due >= 0) {
        wait = std::min(wait, due);
    }
    handle_events(wait);
}

void SdlHost::write_standard_output(std::string_view bytes)
{
    write_standard_output_bytes(stdout, bytes);
}

void SdlHost::handle_events(std::int64_t wait_milliseconds)
{
    SDL_Event event{};
    // The cap of a minute keeps the value within int. Waking early does no harm, as read_key waits
    // again while its buffer is empty.
    const int timeout_milliseconds =
        wait_milliseconds < 0 ? -1
                              : static_cast<int>(std::min<std::int64_t>(wait_milliseconds, 60'000));
    bool got_event = false;
    if (wait_milliseconds == 0) {
        got_event = SDL_PollEvent(&event) != 0;
    } else if (x_wait_) {
        // Events SDL already holds in its queue would not wake a wait on the connection, so they
        // are taken before sleeping.
        got_event = SDL_PollEvent(&event) != 0;
        if (!got_event) {
            x_wait_->wait(timeout_milliseconds);
            got_event = SDL_PollEvent(&event) != 0;
        }
    } else {
        got_event = SDL_WaitEventTimeout(&event, timeout_milliseconds) != 0;
    }
    if (got_event) {
        do {
            handle_event(event);
        } while (SDL_PollEvent(&event) != 0);
    }
    show_if_due();
}

void SdlHost::handle_event(const SDL_Event& event)
{
    switch (event.type) {
        // The throw leaves through handle_events and the wait that called it, so events still
        // queued behind this one are not handled.
        case SDL_QUIT:
            // The window is being closed: the program quits as after F10.
            throw WindowClosed{};
        case SDL_WINDOWEVENT:
            // The presenter yields a frame only when one is due, so an unchanged screen has to be
            // put up again here.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                window_->show_again();
            }
            break;
        case SDL_KEYDOWN:
            handle_key(event.key);
            break;
        case SDL_TEXTINPUT:
            handle_text(event.text.text);
            break;
        default:
            break;
    }
}

void SdlHost::handle_key(const SDL_KeyboardEvent& key)
{
    const auto modifiers = static_cast<std::uint16_t>(key.keysym.mod);
    // Window commands are picked out first and return, so their keys never reach the program's
    // buffer.
    switch (window_command_for_key(key.keysym.sym, modifiers)) {
        case WindowCommand::toggle_fullscreen:
            window_->toggle_fullscreen();
            return;
        case WindowCommand::save_screenshot:
            save_screenshot();
            return;
        case WindowCommand::none:
            break;
    }
    type(key_bytes_for_key(key.keysym.sym, modifiers), key.timestamp);
}

void SdlHost::handle_text(const char* text)
{
    const auto modifiers = static_cast<std::uint16_t>(SDL_GetModState());
    int offset = 0;
    // One text event can carry several characters; each is typed separately until the terminating
    // 0 ends the loop.
    while (const char32_t character = next_utf8_character(text, offset)) {
        type(key_bytes_for_character(character, modifiers), now_milliseconds());
    }
}

void SdlHost::type(const KeyBytes& key, std::uint64_t typed_at)
{
    if (key.count == 0) {
        return;
    }
    if (!keyboard_.push(key)) {
        open_speaker();
        speaker_->queue_tone(kBufferFullFrequencyHz, kBufferFullDuration);
    }
    key_event_at_ = typed_at;
}

std::int64_t SdlHost::milliseconds_until_due(std::uint64_t now) const
{
    std::int64_t due = -1;
    if (title_note_until_ != 0) {
        // A deadline already past gives 0, never a negative number, because -1 means that nothing
        // is due. With a note ending in 1000 ms, a cue in 200 and a frame in 16, the result is 16.
        due = title_note_until_ > now ? static_cast<std::int64_t>(title_note_until_ - now) : 0;
    }
    if (cue_until_ != 0) {
        const std::int64_t cue = cue_until_ > now ? static_cast<std::int64_t>(cue_until_ - now) : 0;
        due = due < 0 ? cue : std::min(due, cue);
    }
    if (const auto frame = presenter_.until_due(static_cast<std::int64_t>(now))) {
        due = due < 0 ? *frame : std::min(due, *frame);
    }
    return due;
}

void SdlHost::show_if_due()
{
    const std::uint64_t now = now_milliseconds();
    if (title_note_until_ != 0 && now >= title_note_until_) {
        title_note_until_ = 0;
        show_title(nullptr);
    }
    if (cue_until_ != 0 && now >= cue_until_) {
        cue_until_ = 0;
        window_->show_cue(false);
    }
    // Asked before frame() is called, so that report_timing can tell a frame with a pending change
    // from one without.
    const bool change_pending = presenter_.change_pending();
    const std::optional<PictureArea> changed = presenter_.frame(static_cast<std::int64_t>(now));
    if (!changed) {
        return;
    }
    window_->show(presenter_.picture(), *changed);
    if (options_.report_timing) {
        report_timing(change_pending);
    }
    frame_shown_ = true;
}

void SdlHost::report_timing(bool change_shown)
{
    // show_if_due sets frame_shown_ only after this call, so the line is printed for the first
    // frame alone.
    if (!frame_shown_) {
        std::fprintf(stderr, "window: first frame at %lld us since the epoch\n",
                     static_cast<long long>(microseconds_since_epoch()));
    }
    if (change_shown && key_event_at_ != 0) {
        std::fprintf(stderr, "window: key to frame %llu ms\n",
                     static_cast<unsigned long long>(now_milliseconds() - key_event_at_));
        // Cleared so that later frames are not measured against the same key.
        key_event_at_ = 0;
    }
}

void SdlHost::save_screenshot()
{
    const Display* display = presenter_.display();
    // Nothing has been presented yet, so there is no screen to save.
    if (display == nullptr) {
        return;
    }
    const std::string stem =
        options_.data_set_name.empty() ? std::string("verimont") : options_.data_set_name;
    const std::filesystem::path path =
        first_free_numbered_file(options_.screenshot_folder, stem, ".png");
    if (path.empty()) {
        show_title(("screenshot not saved: " + stem + "-001.png to -" +
                    std::to_string(kMaxNumberedFiles) + ".png are all taken")
                       .c_str());
        title_note_until_ = now_milliseconds() + kTitleNoteMilliseconds;
        return;
    }
    // The screenshot shows the screen as the screen dumps do.
    const auto picture = std::make_unique<Picture>();  // 384 KB: kept off the stack
    // The default options draw blinking characters visible and leave out the cursor, whatever
    // phase the window is showing.
    render(*display, *picture);
    std::string reason;
    const std::string note =
        write_png(*picture, path, reason)
            ? "screenshot saved as " + escaped_controls(path.string())
            : "screenshot not saved: " + escaped_controls(path.string()) + " " + reason;
    show_title(note.c_str());
    title_note_until_ = now_milliseconds() + kTitleNoteMilliseconds;
}

// Rebuilds the whole title, with the moment before the passing note. A caller that passes a note
// must also set title_note_until_, or nothing will time its removal; null leaves the note out.
void SdlHost::show_title(const char* note)
{
    std::string title = window_title(options_);
    if (!moment_.empty()) {
        title += " \u2014 " + moment_;
    }
    if (note != nullptr) {
        title += " \u2014 ";
        title += note;
    }
    window_->set_title(title);
}

}  // namespace verimont::platform
