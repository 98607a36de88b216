// The window front-end: the emulated display in an SDL window, the keyboard
// of the window, and the speaker through SDL audio.
//
// The emulated PC hands over its display at the points where the program
// waits; the presenter (pc/presenter.h) says when a frame is due (changes
// at most once a display frame, 1/60 s, and whenever the blink of the
// cursor or of blinking text changes what is shown) and which area of it
// changed. While the program waits for a key the host sleeps in SDL's event
// wait (on X11 on the window's connection, sdl_x_wait.h), waking only for
// events or for the presenter's next frame: an idle window costs no CPU
// beyond the blink.
//
// Closing the window ends the program with exit status 0, as F10 does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/edge/host.h"
#include "platform/pc/keyboard_buffer.h"
#include "platform/pc/presenter.h"
#include "platform/program_events.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sdl_x_wait.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace verimont::platform {

class SdlSpeaker;

struct WindowOptions
{
    std::string data_set_name;  // in the title and in screenshot names
    // In the title after the name, where not empty, until the program reads
    // its first key (which begins the session's own journal).
    std::string title_note;
    std::filesystem::path screenshot_folder;  // where Ctrl+F5 saves screenshots
    WindowSize size;
    // Reports on standard error when the first frame was shown (as
    // microseconds since the epoch) and how long after each key event its
    // frame followed, for measuring the window.
    bool report_timing = false;
    // Every tone shown by the cue frame, whether or not sound plays (it is
    // shown in any case where no audio device opened).
    bool visual_bell = false;
};

// The window also follows the program's moments: from the five-minute
// warning, and from the end of the time, its title says so until the
// section ends.
class SdlHost final : public Host, public ProgramEvents
{
  public:
    // Opens the window; empty, with the reason in `error`, where no display
    // can be opened.
    static std::unique_ptr<SdlHost> open(const WindowOptions& options, std::string& error);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void present(const Display& display) override;
    bool key_waiting() override;
    std::optional<std::uint8_t> read_key() override;
    void tone(int frequency_hz, std::chrono::microseconds duration) override;
    void idle(std::chrono::microseconds budget) override;
    void write_standard_output(std::string_view bytes) override;
    ProgramEvents* program_events() override { return this; }

    void five_minutes_left() override;
    void time_up() override;
    void sheet_left() override;

  private:
    SdlHost(const WindowOptions& options, std::unique_ptr<SdlWindow> window);

    std::uint64_t now_milliseconds() const;
    // Waits up to `wait_milliseconds` (negative: until something is due or
    // an event comes) for events, then handles every pending one. Throws
    // ProgramExit once the window was closed.
    void handle_events(std::int64_t wait_milliseconds);
    void handle_event(const SDL_Event& event);
    void handle_key(const SDL_KeyboardEvent& key);
    void handle_text(const char* text);
    // Puts a keystroke into the keyboard buffer (a full buffer beeps and
    // loses it); `typed_at` in SDL milliseconds.
    void type(const KeyBytes& key, std::uint64_t typed_at);
    // Milliseconds until the next frame or title change is due; -1: none.
    std::int64_t milliseconds_until_due(std::uint64_t now) const;
    void show_if_due();
    // The speaker, opened on first use.
    void open_speaker();
    // Called with report_timing, as a frame has just been shown: the first
    // frame's moment, and the time since the key whose change it shows.
    void report_timing(bool change_shown);
    void save_screenshot();
    void show_title(const char* note);
    // The title's lasting text of the program's moment ("" for none).
    void show_moment(const char* moment);
    // The cue frame of a tone of that length, after those still showing.
    void show_cue(std::chrono::microseconds duration);

    WindowOptions options_;
    std::unique_ptr<SdlWindow> window_;
    std::optional<XConnectionWait> x_wait_;  // where the window is on X11
    std::unique_ptr<SdlSpeaker> speaker_;
    KeyboardBuffer keyboard_;

    Presenter presenter_;                 // in SDL milliseconds
    std::uint64_t title_note_until_ = 0;  // 0: the title carries no note
    std::string moment_;                  // the title's text of the program's moment
    std::uint64_t cue_until_ = 0;         // 0: no cue frame shows
    bool frame_shown_ = false;
    std::uint64_t key_event_at_ = 0;  // 0: no key waits for its frame
};

}  // namespace verimont::platform
