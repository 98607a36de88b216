/*
 * Carries out an already checked script, one statement at a time, on a single runtime state and
 * then ends the program. Commands go through their table entry and one shared Statements object;
 * the printing directives read the same state and write it to standard output, so they show what
 * earlier statements left behind. The configuration or the full start-up has to be in place before
 * the first statement.
 */
#include "runner/statement_runner.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "app/declarations.h"
#include "app/startup.h"
#include "runtime/operands.h"
#include "runtime/variables.h"
#include "screen/configuration.h"
#include "screen/configuration_record.h"

namespace verimont::runner {
namespace {

void write_output(graphics::State& rt, std::string_view text)
{
    rt.pc.write_standard_output(text.data(), static_cast<int>(text.size()));
}

std::string number_text(std::int64_t value)
{
    return std::to_string(value);
}

void print_variables(graphics::State& rt, const std::vector<std::string>& references)
{
    // A reference without a symbol prints no line of its own, and the references after it are
    // still handled.
    for (const std::string& reference : references) {
        std::int16_t index = runtime::find_symbol(rt, reference.c_str());
        const runtime::Symbol* symbol = runtime::symbol_at(rt, index);
        if (symbol == nullptr) {
            continue;  // find_symbol has said so
        }
        std::string value = symbol->kind == 'S'
                                ? "\"" + std::string(runtime::string_text(rt, index)) + "\""
                                : number_text(runtime::numeric_value(rt, index));
        write_output(rt, reference + "=" + value + "\n");
    }
}

void print_symbols(graphics::State& rt)
{
    // The counter is clamped only to keep the loop inside the entries array; the summary line
    // prints it as it stands.
    int used = std::clamp<int>(rt.symbols.used, 0, runtime::kSymbolStorage);
    for (int index = 0; index < used; ++index) {
        const runtime::Symbol& symbol = rt.symbols.entries[index];
        // The name ends at its first NUL, or at the end of the field if there is none, so the
        // search cannot run past the array.
        std::string name(symbol.name.data(),
                         std::find(symbol.name.begin(), symbol.name.end(), '\0'));
        // A kind of 0 would put a NUL character into the output, so it is shown as a question
        // mark.
        char kind = symbol.kind == 0 ? '?' : symbol.kind;
        write_output(rt, number_text(index) + " " + name + " " + kind + " " +
                             number_text(symbol.low) + " " + number_text(symbol.high) + " " +
                             number_text(symbol.value) + " " + number_text(symbol.count) + "\n");
    }
    write_output(rt, "entries=" + number_text(rt.symbols.used) +
                         " pool=" + number_text(rt.pool.used) + "\n");
}

void print_operand_string(graphics::State& rt, const Statement& statement)
{
    // A string operand can be as long as the string pool.
    std::array<char, runtime::kStringPoolBytes + 1> text{};
    // The operand text has to be loaded first, because operand_string picks its operand out of the
    // loaded text.
    runtime::load_operands(rt, statement.operand_text.c_str());
    runtime::operand_string(rt, statement.operand, text);
    write_output(rt, "string=\"" + std::string(text.data()) + "\"\n");
}

void run_statement(app::Statements& statements, const Statement& statement, RunnerHost& host)
{
    graphics::State& rt = statements.rt();
    switch (statement.directive) {
        case Directive::command:
            // The pointer is not null here: check_command refuses a line whose name is not in the
            // table.
            statement.command->run(statements, statement.operand_text.c_str(), statement.plain);
            break;
        case Directive::print:
            print_variables(rt, statement.words);
            break;
        case Directive::result:
            write_output(rt, "result=" + number_text(rt.last_result) + "\n");
            break;
        case Directive::value:
            runtime::load_operands(rt, statement.operand_text.c_str());
            write_output(
                rt, "value=" + number_text(runtime::operand_value(rt, statement.operand)) + "\n");
            break;
        case Directive::string:
            print_operand_string(rt, statement);
            break;
        case Directive::declare:
            app::declare_variables(rt);
            break;
        case Directive::symbols:
            print_symbols(rt);
            break;
        case Directive::dump:
            // The rule for .dump demands exactly one word, so words[0] exists.
            host.write_screen_dump(statement.words[0]);
            break;
    }
}

}  // namespace

void run_statements(graphics::State& rt, const StatementScript& script, RunnerHost& host,
                    bool with_base_name)
{
    if (with_base_name) {
        app::start_up(rt);
    } else {
        screen::apply_configuration(rt, screen::blank_configuration_record());
    }
    // The runner's input commands give their result and nothing more: no
    // function-key step.
    app::Statements statements(rt);
    // Statements share the state, so their order matters: a .result shows the last result stored
    // before it. A statement that ends the program also skips the remaining ones and the shutdown
    // below.
    for (const Statement& statement : script.statements) {
        run_statement(statements, statement, host);
    }
    if (with_base_name) {
        app::shut_down(rt, "0");
    }
    rt.pc.exit_program(0);
    // exit_program never returns; the compiler cannot see that through the
    // virtual call.
    std::abort();
}

}  // namespace verimont::runner
