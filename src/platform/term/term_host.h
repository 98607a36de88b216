// The terminal front-end: the emulated display drawn with curses (ncursesw)
// on the terminal the program runs in, its keyboard, and the terminal's bell
// as the speaker.
//
// Text modes show every cell as its character in its colours; graphics
// modes show the characters that cells' dots are and braille for the rest
// (term_screen.h). Curses sends only the cells that changed. Input is read
// from the terminal directly and decoded (term_keys.h). The presenter
// (pc/presenter.h) says when a frame is due, at most once a display frame;
// the cursor and blinking text blink in the terminal itself. While the
// program waits for a key the host sleeps in poll(), so an idle terminal
// costs no CPU.
// A terminal smaller than 80x25 shows a notice instead of the screen until
// it is made larger.
//
// A hang-up of the terminal ends the program as closing the window does
// (WindowClosed); the terminal is restored however the program ends
// (term_guard.h).
#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/edge/host.h"
#include "platform/pc/keyboard_buffer.h"
#include "platform/pc/presenter.h"
#include "platform/term/term_cells.h"
#include "platform/term/term_guard.h"
#include "platform/term/term_screen.h"

struct screen;

namespace verimont::platform {

class TermHost final : public Host
{
  public:
    // Takes over the controlling terminal; empty, with the reason in
    // `error`, where there is none or curses cannot drive it. With
    // `visual_bell` every bell is also the terminal's visual bell.
    static std::unique_ptr<TermHost> open(std::string& error, bool visual_bell = false);
    ~TermHost() override;
    TermHost(const TermHost&) = delete;
    TermHost& operator=(const TermHost&) = delete;

    void present(const Display& display) override;
    bool key_waiting() override;
    std::optional<std::uint8_t> read_key() override;
    void tone(int frequency_hz, std::chrono::microseconds duration) override;
    void idle(std::chrono::microseconds budget) override;
    void write_standard_output(std::string_view bytes) override;

  private:
    using Moment = std::chrono::steady_clock::time_point;

    TermHost(std::FILE* tty, std::unique_ptr<TermGuard> guard, screen* curses);

    // Waits up to `budget` (negative: until something happens) for input,
    // a signal or a due frame, then decodes what came. Throws WindowClosed
    // once the terminal hung up.
    void wait(std::chrono::milliseconds budget);
    void read_input();
    void decode_input(bool complete);
    // Milliseconds of the steady clock, for the presenter.
    static std::int64_t now_milliseconds();
    void draw_if_due();
    void draw(const Display& display);
    void draw_too_small_notice(int columns, int rows);
    void show_cursor(const Display& display);
    short colour_pair(const TerminalColours& colours);

    std::FILE* tty_;
    std::unique_ptr<TermGuard> guard_;
    screen* curses_;
    ColourDepth depth_;
    std::string cursor_shape_;  // the Ss capability, or empty
    int shown_cursor_shape_ = -1;
    std::unordered_map<int, short> pairs_;
    short next_pair_ = 1;

    KeyboardBuffer keyboard_;
    std::string input_;     // bytes read but not yet decoded
    Moment input_since_{};  // when the oldest undecoded byte came

    Presenter presenter_;
    Moment belled_at_{};
    bool visual_bell_ = false;
    TermScreen screen_;
};

}  // namespace verimont::platform
