#include "platform/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/edge/standard_streams.h"
#include "platform/pc/letterbox.h"
#include "platform/pc/screen_text.h"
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

WebHost::WebHost()
    : presenter_(PresenterOptions{.frame_milliseconds = 0}, now_milliseconds()),
      canvas_(kCanvasBytes, 0)
{
    for (std::size_t alpha = 3; alpha < canvas_.size(); alpha += 4) {
        canvas_[alpha] = 0xFF;
    }
    last_yield_at_ = now_milliseconds();
    current_host = this;
}

// The last screen stays on the page without a cursor that no longer blinks.
WebHost::~WebHost()
{
    if (const Display* display = presenter_.display()) {
        const auto last = std::make_unique<Picture>();  // 384 KB: kept off the stack
        render(*display, *last);
        paint(*last, 0, last->height);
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
    presenter_.display_changed(display);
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
        wait(milliseconds_until_due(now_milliseconds()));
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
    const std::int64_t due = milliseconds_until_due(now);
    if (due >= 0) {
        wait_for = std::min(wait_for, due);
    }
    wait(wait_for);
}

void WebHost::write_standard_output(std::string_view bytes)
{
    write_standard_output_bytes(stdout, bytes);
}

void WebHost::wait(std::int64_t milliseconds)
{
    verimont_sleep_until_key(static_cast<int>(std::min<std::int64_t>(milliseconds, 60'000)));
    last_yield_at_ = now_milliseconds();
    show_if_due();
}

std::int64_t WebHost::milliseconds_until_due(std::int64_t now) const
{
    return presenter_.until_due(now).value_or(-1);
}

void WebHost::show_if_due()
{
    const bool display_changed = presenter_.change_pending();
    if (const std::optional<PictureArea> changed = presenter_.frame(now_milliseconds())) {
        if (display_changed) {
            copy_text();
        }
        if (!changed->empty()) {
            paint(presenter_.picture(), changed->top, changed->bottom);
        }
    }
}

void WebHost::copy_text()
{
    std::string text = screen_text(*presenter_.display());
    if (text != copied_text_) {
        copied_text_ = std::move(text);
        verimont_copy_text(copied_text_.data(), static_cast<int>(copied_text_.size()));
    }
}

void WebHost::paint(const Picture& picture, int top, int bottom)
{
    const int first = first_picture_row_for_display_row(top, picture.height);
    const int end = first_picture_row_for_display_row(bottom, picture.height);
    for (int y = first; y < end; ++y) {
        const int row = display_row_for_picture_row(y, picture.height);
        std::uint8_t* out = &canvas_[static_cast<std::size_t>(y) * kWindowPictureWidth * 4];
        for (int x = 0; x < kWindowPictureWidth; ++x) {
            const Rgb dot = picture.at(x * picture.width / kWindowPictureWidth, row);
            out[x * 4] = dot.red;
            out[x * 4 + 1] = dot.green;
            out[x * 4 + 2] = dot.blue;
        }
    }
    verimont_paint_rows(canvas_.data(), first, end);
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
