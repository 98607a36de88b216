// One line of a statement file: `NAME [words] "operand text"`.
//
// NAME is a command, a drawing operation or a directive (".print"); the
// words between it and the operand text are the plain arguments of a
// command or the arguments of a directive. The operand text is everything
// between the first and the last double quote of the line (none: empty), so
// that the quoted literals of the notation inside it stay as they are.
// Blank lines and lines whose first non-blank character is '#' hold nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verimont::runner {

struct StatementLine
{
    bool blank = true;  // nothing to run on this line
    std::string name;
    std::vector<std::string> words;
    std::string operand_text;
    bool has_operand_text = false;
    std::string error;  // empty when the line is well formed
};

StatementLine parse_statement_line(std::string_view line);

}  // namespace verimont::runner
