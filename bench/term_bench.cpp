// The terminal's picture of a graphics screen: every character cell read
// against the font, the rest in braille, as each frame is composed.
#include <benchmark/benchmark.h>

#include "platform/pc/render.h"
#include "platform/pc/video_bios.h"
#include "platform/term/term_screen.h"

namespace {

using namespace verimont::platform;

// Mode 6 with `text_rows` rows of characters written, and the other rows
// crossed by slanted lines, so that no cell there is a glyph and each one
// goes through every way of reading it.
void compose(benchmark::State& state)
{
    const int text_rows = static_cast<int>(state.range(0));
    Display display;
    set_video_mode(display, 6);
    for (int row = 0; row < text_rows; ++row) {
        set_cursor_position(display, row, 0);
        for (int column = 0; column < 80; ++column) {
            set_cursor_position(display, row, column);
            write_character(display, static_cast<std::uint8_t>('!' + (row + column) % 90), 1, 1);
        }
    }
    for (int y = text_rows * 8; y < kDotRows; ++y) {
        for (int x = y % 5; x < 640; x += 5) {
            write_dot(display, y, x, 1);
        }
    }
    Picture picture;
    render(display, picture);
    TermScreen screen;
    for (auto _ : state) {
        compose_term_screen(display, picture, state.range(1) != 0, screen);
        benchmark::DoNotOptimize(screen);
    }
}
BENCHMARK(compose)
    ->ArgNames({"text_rows", "large"})
    ->Args({25, 0})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
