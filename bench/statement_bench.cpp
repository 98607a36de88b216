// The cost of one statement of the application script: loading its operand
// text and running its command, over the application's variables. Every
// allocation in this program is counted; the statements must make none.
#include <benchmark/benchmark.h>

#include "app/declarations.h"
#include "runtime/conditions.h"
#include "runtime/numeric_commands.h"
#include "runtime/operands.h"
#include "runtime/string_commands.h"
#include "runtime/variables.h"
#include "support/counting/allocation_count.h"
#include "support/machine.h"

namespace verimont {
namespace {

using graphics::State;

// Runs `statement` once per iteration over freshly declared variables and
// reports the allocations it made per statement.
template <typename Statement>
void measure(benchmark::State& state, Statement statement)
{
    testing::Machine machine;
    graphics::State& rt = machine.rt();
    app::declare_variables(rt);
    runtime::store_numeric(rt, runtime::find_symbol(rt, "X"), 12345);
    runtime::store_text(rt, runtime::find_symbol(rt, "S"), "C");
    const long before = testing::allocation_count();
    for (auto _ : state) {
        statement(rt);
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(testing::allocation_count() - before),
                           benchmark::Counter::kAvgIterations);
}

void Comput(benchmark::State& state)
{
    measure(state, [](graphics::State& rt) {
        runtime::load_operands(rt, "REMAIN,1800,X,100,/,-,60,/,1,+");
        runtime::COMPUT(rt);
    });
}
BENCHMARK(Comput);

void Iftest(benchmark::State& state)
{
    measure(state, [](graphics::State& rt) {
        runtime::load_operands(rt, "S,<,\"A\",|,S,>,\"E\"");
        benchmark::DoNotOptimize(runtime::IFTEST(rt, runtime::kPlainForm));
    });
}
BENCHMARK(Iftest);

void SetstrFivePieces(benchmark::State& state)
{
    measure(state, [](graphics::State& rt) {
        runtime::load_operands(
            rt, "DUMMY,\"Number correct: \",DUM3,\".  Number incorrect: \",DUM2,\".\"");
        runtime::SETSTR(rt);
    });
}
BENCHMARK(SetstrFivePieces);

}  // namespace
}  // namespace verimont

BENCHMARK_MAIN();
