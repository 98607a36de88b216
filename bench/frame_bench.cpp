// The cost of reading a full 1920-character frame (24 lines of 78 characters
// and CR LF) through the index into the frame buffer, and of showing it on
// the whole screen with DISPLY, which reads the frame itself.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "frames/frames.h"
#include "runtime/operands.h"
#include "screen/text_display.h"
#include "support/machine.h"

namespace {

using verimont::testing::Machine;

constexpr int kFrameLines = 24;
constexpr int kLineCharacters = 78;

std::string full_screen_frame()
{
    std::string text;
    for (int line = 0; line < kFrameLines; ++line) {
        for (int column = 0; column < kLineCharacters; ++column) {
            text += static_cast<char>('A' + (line + column) % 26);
        }
        text += "\r\n";
    }
    return text;
}

// A machine with frame 1 holding the full-screen text, its files open.
void open_full_screen_frame(Machine& machine)
{
    verimont::graphics::State& rt = machine.rt();
    std::strcpy(rt.base_name.data(), "KW52");
    rt.frame_file.terminator = '~';
    rt.config.highlight_char = '^';
    machine.write_file("KW52.FRM", "header~" + full_screen_frame() + "~");
    machine.write_file("KW52.IND", "     -1\r\n      7\r\n");
    verimont::frames::open_frame_files(rt);
}

void BM_LoadFrame1920(benchmark::State& state)
{
    Machine machine;
    open_full_screen_frame(machine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(verimont::frames::load_frame(machine.rt(), 1));
    }
    if (std::strlen(machine.rt().frame_file.buffer.data()) != kFrameLines * (kLineCharacters + 2)) {
        state.SkipWithError("the frame was not read whole");
    }
}
BENCHMARK(BM_LoadFrame1920);

// DISPLY "0,0,7,0,H,15,1": the frame loaded and shown from row 0, column 0.
void BM_DisplayFullScreenFrame(benchmark::State& state)
{
    Machine machine;
    open_full_screen_frame(machine);
    verimont::graphics::State& rt = machine.rt();
    rt.config.display_kind = 'C';
    for (auto _ : state) {
        verimont::runtime::load_operands(rt, "0,0,7,0,H,15,1");
        verimont::screen::DISPLY(rt);
    }
    if (machine.char_at(23, 77) != 'A' + (23 + 77) % 26) {
        state.SkipWithError("the frame was not shown whole");
    }
}
BENCHMARK(BM_DisplayFullScreenFrame);

}  // namespace
