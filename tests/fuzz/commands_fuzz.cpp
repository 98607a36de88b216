// Operand texts through the runtime's commands: the commands of a statement
// file run one by one over the application's variables, and after each one
// the runtime's fixed storage must still be consistent.
#include <cstddef>
#include <cstdint>

#include "app/declarations.h"
#include "app/statements.h"
#include "fuzz_support.h"
#include "platform/pc.h"
#include "runner/statement_runner.h"
#include "screen/configuration.h"
#include "support/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace verimont;
    const runner::StatementScript script = runner::parse_statements(fuzz::bytes_of(data, size));
    if (!script.error.empty()) {
        return 0;
    }
    testing::Machine machine;
    graphics::State& rt = machine.rt();
    screen::apply_configuration(rt, screen::blank_configuration_record());
    app::declare_variables(rt);
    fuzz::DeclaredSlots slots;
    slots.note(rt);
    bool as_declared = true;
    app::Statements statements(rt);
    for (const runner::Statement& statement : script.statements) {
        // PAUSE is a busy wait by design: on the virtual clock a long one
        // takes real seconds without reaching anything new.
        if (statement.directive != runner::Directive::command ||
            statement.command->name == "PAUSE") {
            continue;
        }
        try {
            statement.command->run(statements, statement.operand_text.c_str(), statement.plain);
        } catch (const platform::InputExhausted&) {
            // An input command found no keys: the statement ends there.
        }
        as_declared = as_declared && slots.unchanged(rt);
        slots.note(rt);
        fuzz::check_runtime_invariants(rt, as_declared);
    }
    return 0;
}
