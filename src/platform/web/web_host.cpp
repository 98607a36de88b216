#include "platform/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/pc/screen_text.h"
#include "platform/pc/video_bios.h"
#include "platform/sdl/sdl_geometry.h"
#include "platform/web/web_keys.h"

// The page's side (page.js): painting rows of the canvas, sounding a tone,
// the screen's text, and a sleep that a key event ends early.
EM_JS(void, verimont_paint_rows, (const std::uint8_t* rgba, int top, int bottom),
      { Module.verimontPaintRows(rgba, top, bottom); });
EM_JS(void, verimont_sound_tone, (int frequency_hz, double seconds),
      { Module.verimontTone(frequency_hz, seconds); });
EM_JS(void, verimont_copy_text, (const char* text, int length),
      { Module.verimontScreenText(UTF8ToString(text, length)); });
EM_ASYNC_JS(void, verimont_sleep_until_key, (int milliseconds),
            { await Module.verimontSleepUntilKey(milliseconds); });

namespace verimont::platform {
namespace {

// How long the program may run without letting the page paint and take
// events, where it checks for keystrokes without ever waiting.
constexpr std::int64_t kLongestRunMilliseconds = 50;
// The BIOS's beep for a key typed into a full keyboard buffer.
constexpr int kBufferFullFrequencyHz = 880;
constexpr std::chrono::microseconds kBufferFullDuration{100'000};
constexpr std::size_t kCanvasBytes = std::size_t{kWindowPictureWidth} * kWindowPictureHeight * 4;

WebHost* current_host = nullptr;

std::int64_t now_milliseconds()
{
    return static_cast<std::int64_t>(emscripten_get_now());
}

}  // namespace

WebHost::WebHost() : canvas_(kCanvasBytes, 0), opened_at_(now_milliseconds())
{
    for (std::size_t alpha = 3; alpha < canvas_.size(); alpha += 4) {
        canvas_[alpha] = 0xFF;
    }
    last_yield_at_ = opened_at_;
    current_host = this;
}

// The last screen stays on the page without a cursor that no longer blinks.
WebHost::~WebHost()
{
    if (frame_shown_ && shown_phase_.cursor_shown) {
        picture_ = without_cursor_;
        paint();
    }
    current_host = nullptr;
}

WebHost* WebHost::current()
{
    return current_host;
}

bool WebHost::type(const char* key_name, KeyModifiers modifiers)
{
    const KeyBytes key = key_bytes_for_program(key_name, modifiers);
    if (key.count == 0) {
        return false;
    }
    if (!keyboard_.push(key)) {
        tone(kBufferFullFrequencyHz, kBufferFullDuration);
    }
    return true;
}

void WebHost::present(const Display& display)
{
    display_ = &display;
    display_changed_ = true;
    has_blinking_text_ = has_blinking_text(display);
    show_if_due();
}

bool WebHost::key_waiting()
{
    return !keyboard_.empty();
}

std::optional<std::uint8_t> WebHost::read_key()
{
    while (keyboard_.empty()) {
        show_if_due();
        wait(milliseconds_until_blink(now_milliseconds()));
    }
    return keyboard_.pop();
}

void WebHost::tone(int frequency_hz, std::chrono::microseconds duration)
{
    verimont_sound_tone(frequency_hz, std::chrono::duration<double>(duration).count());
}

void WebHost::idle(std::chrono::microseconds budget)
{
    show_if_due();
    const std::int64_t now = now_milliseconds();
    if (budget.count() <= 0 && now - last_yield_at_ < kLongestRunMilliseconds) {
        return;
    }
    std::int64_t wait_for = (budget.count() + 999) / 1000;
    const std::int64_t due = milliseconds_until_blink(now);
    if (due >= 0) {
        wait_for = std::min(wait_for, due);
    }
    wait(wait_for);
}

void WebHost::write_standard_output(std::string_view bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

void WebHost::wait(std::int64_t milliseconds)
{
    verimont_sleep_until_key(static_cast<int>(std::min<std::int64_t>(milliseconds, 60'000)));
    last_yield_at_ = now_milliseconds();
    show_if_due();
}

bool WebHost::cursor_can_show() const
{
    return mode_kind(display_->mode) == ModeKind::text && !cursor_hidden(*display_);
}

BlinkPhase WebHost::visible_phase(std::int64_t now) const
{
    BlinkPhase phase = blink_phase_at(now - opened_at_);
    phase.cursor_shown = phase.cursor_shown && cursor_can_show();
    phase.blinking_text_shown = phase.blinking_text_shown || !has_blinking_text_;
    return phase;
}

std::int64_t WebHost::milliseconds_until_blink(std::int64_t now) const
{
    if (display_ == nullptr) {
        return -1;
    }
    if (cursor_can_show() || has_blinking_text_) {
        return opened_at_ + next_blink_change(now - opened_at_) - now;
    }
    return -1;
}

void WebHost::show_if_due()
{
    if (display_ == nullptr) {
        return;
    }
    const std::int64_t now = now_milliseconds();
    const BlinkPhase phase = visible_phase(now);
    if (!display_changed_ && phase == shown_phase_) {
        return;
    }
    // Painted at once: the page shows the canvas only once the program
    // yields, and painting copies only the rows that changed, so there is
    // no frame to hold back (and the last screen is there when the
    // program ends).
    if (display_changed_) {
        copy_text();
    }
    render(*display_, picture_,
           RenderOptions{.blink_visible = phase.blinking_text_shown,
                         .show_cursor = phase.cursor_shown});
    if (phase.cursor_shown) {
        render(*display_, without_cursor_,
               RenderOptions{.blink_visible = phase.blinking_text_shown});
    }
    paint();
    frame_shown_ = true;
    display_changed_ = false;
    shown_phase_ = phase;
}

void WebHost::copy_text()
{
    std::string text = screen_text(*display_);
    if (text != copied_text_) {
        copied_text_ = std::move(text);
        verimont_copy_text(copied_text_.data(), static_cast<int>(copied_text_.size()));
    }
}

void WebHost::paint()
{
    const int width = picture_.width;
    const int height = picture_.height;
    const bool same_shape = frame_shown_ && width == shown_.width && height == shown_.height;
    int top = kWindowPictureHeight;
    int bottom = 0;
    int last_row = -1;
    bool row_changed = false;
    for (int y = 0; y < kWindowPictureHeight; ++y) {
        const int row = display_row_for_picture_row(y, height);
        if (row != last_row) {
            last_row = row;
            const auto offset = static_cast<std::size_t>(row * width);
            const Rgb* in = &picture_.pixels[offset];
            row_changed =
                !same_shape || std::memcmp(in, &shown_.pixels[offset], sizeof(Rgb) * width) != 0;
        }
        if (!row_changed) {
            continue;
        }
        std::uint8_t* out = &canvas_[static_cast<std::size_t>(y) * kWindowPictureWidth * 4];
        for (int x = 0; x < kWindowPictureWidth; ++x) {
            const Rgb dot = picture_.at(x * width / kWindowPictureWidth, row);
            out[x * 4] = dot.red;
            out[x * 4 + 1] = dot.green;
            out[x * 4 + 2] = dot.blue;
        }
        top = std::min(top, y);
        bottom = y + 1;
    }
    shown_ = picture_;
    if (top < bottom) {
        verimont_paint_rows(canvas_.data(), top, bottom);
    }
}

}  // namespace verimont::platform

// Called by the page for every keydown and keypad tap: 1 when the key went
// to the program (the page then keeps the browser from acting on it). The key's name is
// first written into the buffer that verimont_key_name_buffer gives.
namespace {
char key_name_buffer[32] = {};
}

extern "C" EMSCRIPTEN_KEEPALIVE char* verimont_key_name_buffer()
{
    return key_name_buffer;
}

extern "C" EMSCRIPTEN_KEEPALIVE int verimont_key_down(int shift, int ctrl, int alt)
{
    using verimont::platform::WebHost;
    key_name_buffer[sizeof key_name_buffer - 1] = '\0';
    WebHost* host = WebHost::current();
    return host != nullptr && host->type(key_name_buffer, {shift != 0, ctrl != 0, alt != 0}) ? 1
                                                                                             : 0;
}
