// Statement files: any text either parses into statements that name known
// commands and directives, in line order, or is refused with an error that
// names its line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "runner/command_table.h"
#include "runner/statement_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace verimont;
    const runner::StatementScript script = runner::parse_statements(fuzz::bytes_of(data, size));
    if (!script.error.empty()) {
        fuzz::check(script.error.find(": ") != std::string::npos, "an error names its line");
        return 0;
    }
    int line = 0;
    for (const runner::Statement& statement : script.statements) {
        fuzz::check(statement.line > line, "statements in line order");
        line = statement.line;
        if (statement.directive == runner::Directive::command) {
            fuzz::check(statement.command != nullptr &&
                            runner::find_command(statement.command->name) == statement.command,
                        "a command statement names a command of the table");
        }
        fuzz::check(statement.operand_text.find('\n') == std::string::npos,
                    "an operand text lies on its line");
    }
    return 0;
}
