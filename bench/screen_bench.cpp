// Text display timings: DISPLY of the largest text (1920 characters, 24
// lines of 80) in text mode and in mode 6, where every character is drawn
// dot by dot; INPSTR of a full 80-character entry.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/operands.h"
#include "screen/input_commands.h"
#include "screen/text_display.h"
#include "support/machine.h"

namespace {

using verimont::testing::Machine;
namespace runtime = verimont::runtime;
namespace screen = verimont::screen;

// A string variable S of 1990 characters holding 24 highlighted lines.
void declare_full_text(Machine& machine)
{
    screen::State& rt = machine.rt();
    rt.config.display_kind = 'C';
    rt.config.highlight_char = '^';
    std::string text;
    while (text.size() < 1920) {
        text += "^Word^ text, more text. ";
    }
    runtime::Symbol& symbol = rt.symbols.entries[0];
    symbol.name = {'S'};
    symbol.kind = 'S';
    symbol.high = 1990;
    symbol.count = 1;
    text.copy(rt.pool.bytes.data(), 1920);
    rt.symbols.used = 1;
}

void BM_DisplyFullScreenText(benchmark::State& state)
{
    Machine machine;
    declare_full_text(machine);
    if (state.range(0) != 3) {
        machine.pc().set_video_mode(static_cast<int>(state.range(0)));
    }
    for (auto _ : state) {
        runtime::load_operands(machine.rt(), "0,0,7,1,H,1,S");
        screen::DISPLY(machine.rt());
    }
}
BENCHMARK(BM_DisplyFullScreenText)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_InpstrEightyCharacters(benchmark::State& state)
{
    Machine machine;
    declare_full_text(machine);
    for (auto _ : state) {
        state.PauseTiming();
        machine.type(std::string(80, 'q'));
        state.ResumeTiming();
        runtime::load_operands(machine.rt(), "S,Y,7,0,U,N");
        screen::INPSTR(machine.rt());
    }
}
BENCHMARK(BM_InpstrEightyCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
