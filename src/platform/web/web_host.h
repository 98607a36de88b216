// The browser front-end: the emulated display painted into the page's
// canvas, the keyboard of the page, and the speaker through Web Audio.
//
// The program's waits stay blocking calls; the build suspends the program
// at them (Asyncify) and hands control back to the browser. A key read
// sleeps until a key event or the next blink change wakes it, so a page
// that waits for a key costs no CPU beyond the blink; a clock query or a
// keystroke check lets the browser paint and handle events.
//
// The presenter (pc/presenter.h) says when the blink changes what is shown
// and which rows changed; a change is painted at once, since the page
// shows the canvas only once the program yields (and so the last screen is
// there when the program ends).
//
// The page (page.js) passes each keydown and each tap on its keypad to
// type(), keeps a text copy of the screen for screen readers, and learns of
// the program's moments through PageEvents; the canvas holds the 640x480
// picture of the window front-end (every dot row two or three times, mode 4
// dots doubled) and the page scales it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/edge/host.h"
#include "platform/pc/keyboard_buffer.h"
#include "platform/pc/pc_keys.h"
#include "platform/pc/presenter.h"
#include "platform/web/page_events.h"

namespace verimont::platform {

class WebHost final : public Host
{
  public:
    WebHost();
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // The host of the page, where one is open: keys go to it.
    static WebHost* current();

    // A key typed in the page, named as the browser names it (KeyboardEvent
    // key, UTF-8): true when it gave key bytes, which then wait in the
    // keyboard buffer (a full buffer beeps and loses them).
    bool type(const char* key_name, KeyModifiers modifiers);

    void present(const Display& display) override;
    bool key_waiting() override;
    std::optional<std::uint8_t> read_key() override;
    void tone(int frequency_hz, std::chrono::microseconds duration) override;
    void idle(std::chrono::microseconds budget) override;
    void write_standard_output(std::string_view bytes) override;
    ProgramEvents* program_events() override { return &events_; }

  private:
    // Sleeps until a key event, or `milliseconds` (negative: no limit).
    void wait(std::int64_t milliseconds);
    // Milliseconds until the presenter's next frame; -1: none.
    std::int64_t milliseconds_until_due(std::int64_t now) const;
    void show_if_due();
    // Copies the picture's dot rows [top, bottom) into the canvas, spread
    // to 640x480, and hands those canvas rows to the page.
    void paint(const Picture& picture, int top, int bottom);
    // The screen's characters for the page's text copy, when they changed.
    void copy_text();

    KeyboardBuffer keyboard_;
    Presenter presenter_;               // in the page's milliseconds
    std::vector<std::uint8_t> canvas_;  // RGBA, 640x480
    std::int64_t last_yield_at_ = 0;
    std::string copied_text_;
    PageEvents events_;
};

}  // namespace verimont::platform
