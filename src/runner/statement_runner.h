// The statement runner: statements of a file run one by one on the real
// runtime, instead of the application, with directives that show what they
// did.
//
//   COMPUT "A,B,+,C"              a command: load the operand text, run it
//   DCLNUM 100 "-5,5,A,B,C"       ... with its plain arguments
//   draw_line "17,50,67,250,1,0"  a drawing operation: the operands' values
//   .print REF ...                REF=value / REF="text" for each variable
//   .result                       result=N (rt.last_result)
//   .value N "text"               value=V, operand N of that text
//   .string N "text"              string="T", operand N of that text
//   .declare                      the application's variable declarations
//   .symbols                      every symbol-table entry, then entries=E pool=P
//   .dump PREFIX                  a screen dump PREFIX.txt/.attr/.png
//
// The whole file is checked before anything runs. Directive output goes to
// the program's standard output, where the runtime's messages go too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/state.h"
#include "runner/command_table.h"

namespace verimont::runner {

enum class Directive
{
    command,
    print,
    result,
    value,
    string,
    declare,
    symbols,
    dump
};

struct Statement
{
    int line = 0;
    Directive directive = Directive::command;
    const Command* command = nullptr;
    PlainArguments plain{};
    int operand = 0;                 // .value and .string: the operand's number
    std::vector<std::string> words;  // .print: the references; .dump: the prefix
    std::string operand_text;
};

struct StatementScript
{
    std::vector<Statement> statements;
    std::string error;  // empty when every line is right; else "LINE: ..." ("FILE:LINE: ...")
};

// The longest line of a statement file: room for an operand text (at most
// 149 characters) many times over, or for a long .print list.
inline constexpr std::size_t kMaxStatementLineBytes = 1024;

// The statements of a statement file's text; an error names the line.
StatementScript parse_statements(std::string_view text);

// What the runner needs of the host besides the PC.
class RunnerHost
{
  public:
    virtual ~RunnerHost() = default;
    // Writes the screen as PREFIX.txt, PREFIX.attr and PREFIX.png.
    virtual void write_screen_dump(const std::string& prefix) = 0;
};

// Runs the statements. With a base name they run between the program's
// start-up (up to its variable declarations) and its shutdown; without one,
// on a configuration decoded from 51 blanks and without frame files. Ends
// the program with status 0 after the last statement (ProgramExit), unless
// a statement ended it before.
[[noreturn]] void run_statements(graphics::State& rt, const StatementScript& script,
                                 RunnerHost& host, bool with_base_name);

}  // namespace verimont::runner
