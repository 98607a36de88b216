// Graphics timings: FILL of a large ellipse and PICTUR of a full-screen
// compressed image, on the emulated PC of the test machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "graphics/graphics.h"
#include "graphics/operand_calls.h"
#include "runtime/operands.h"
#include "support/machine.h"

namespace {

using verimont::testing::Machine;
namespace graphics = verimont::graphics;
namespace runtime = verimont::runtime;

void run(Machine& machine, void (*command)(graphics::State&), const char* operands)
{
    runtime::load_operands(machine.rt(), operands);
    command(machine.rt());
}

// The ellipse of radius 180 in mode 6: 361 columns by 145 rows.
void BM_FillEllipseRadius180(benchmark::State& state)
{
    Machine machine;
    for (auto _ : state) {
        state.PauseTiming();
        run(machine, graphics::SCREEN, "6");
        runtime::load_operands(machine.rt(), "100,320,180,1");
        graphics::call_with_operand_values(machine.rt(), graphics::draw_circle);
        state.ResumeTiming();
        run(machine, graphics::FILL, "100,320,1");
    }
}
BENCHMARK(BM_FillEllipseRadius180)->Unit(benchmark::kMicrosecond);

// A compressed image that expands to the whole 16384 bytes, in runs of
// state.range(0) bytes (1: every byte its own pair, a 32 KiB file).
void BM_PicturCompressedFullScreen(benchmark::State& state)
{
    Machine machine;
    const int run_bytes = static_cast<int>(state.range(0));
    std::string file;
    for (int expanded = 0, value = 0; expanded < 16384; expanded += run_bytes, ++value) {
        file += static_cast<char>(value * 37);
        file += static_cast<char>(std::min(run_bytes, 16384 - expanded));
    }
    machine.write_file("QEX34.CMP", file);
    run(machine, graphics::SCREEN, "4");
    for (auto _ : state) {
        run(machine, graphics::PICTUR, "\"B:QEX34.CMP\",C");
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_PicturCompressedFullScreen)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
