// Reading and checking a statement file for the statement runner.
#include <charconv>

#include "runner/statement_line.h"
#include "runner/statement_runner.h"
#include "runtime/records.h"

namespace verimont::runner {
namespace {

// What a directive accepts: a word count from least_words to most_words, both included, and an
// operand text only if takes_operand_text is set. most_words also selects the wording of the error
// for a wrong count.
struct DirectiveRule
{
    std::string_view name;
    Directive directive = Directive::command;
    int least_words = 0;
    int most_words = 0;
    bool takes_operand_text = false;
};

// A line of at most 1024 bytes has no room for 1000 separated words, so .print fails its count
// only when it has none, which is what its message says.
constexpr DirectiveRule kDirectives[] = {
    {".print", Directive::print, 1, 1000, false},  {".result", Directive::result, 0, 0, false},
    {".value", Directive::value, 1, 1, true},      {".string", Directive::string, 1, 1, true},
    {".declare", Directive::declare, 0, 0, false}, {".symbols", Directive::symbols, 0, 0, false},
    {".dump", Directive::dump, 1, 1, false},
};

// Succeeds only if the whole text is one decimal number that fits Number. "12x" fails because
// reading stops before the end, and "40000" fails for a 16-bit value because from_chars reports it
// out of range. A leading minus is accepted, a leading plus is not.
template <typename Number>
bool parse_number(std::string_view text, Number& value)
{
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc{} && stop == end;
}

std::string check_directive(const StatementLine& line, Statement& statement)
{
    for (const DirectiveRule& rule : kDirectives) {
        if (rule.name != line.name) {
            continue;
        }
        int words = static_cast<int>(line.words.size());
        if (words < rule.least_words || words > rule.most_words) {
            return line.name + (rule.most_words == 0   ? " takes no arguments"
                                : rule.most_words == 1 ? " takes one argument"
                                                       : " needs at least one argument");
        }
        if (line.has_operand_text && !rule.takes_operand_text) {
            return line.name + " takes no operand text";
        }
        statement.directive = rule.directive;
        statement.words = line.words;
        bool numbered = rule.directive == Directive::value || rule.directive == Directive::string;
        // words[0] is present because both numbered directives require one word, checked above.
        // The number is parsed before its range is tested, so the tests see a real value.
        if (numbered && (!parse_number(line.words[0], statement.operand) || statement.operand < 0 ||
                         statement.operand >= runtime::kMaxOperands)) {
            return line.name + " takes an operand number from 0 to " +
                   std::to_string(runtime::kMaxOperands - 1) + ", not `" + line.words[0] + "`";
        }
        return "";
    }
    return "unknown directive `" + line.name + "`";
}

std::string check_command(const StatementLine& line, Statement& statement)
{
    statement.command = find_command(line.name);
    if (statement.command == nullptr) {
        return "unknown command `" + line.name + "`";
    }
    int expected = statement.command->plain_arguments;
    if (static_cast<int>(line.words.size()) != expected) {
        return line.name + " takes " + std::to_string(expected) + " plain argument" +
               (expected == 1 ? "" : "s") + " before its operand text";
    }
    // The words fill `plain` in the order written. The count is at most kMaxPlainArguments,
    // asserted where the table is built, so the index stays inside the array.
    for (int n = 0; n < expected; ++n) {
        if (!parse_number(line.words[n], statement.plain[n])) {
            return line.name + ": the plain argument `" + line.words[n] +
                   "` is not a whole number from -32768 to 32767";
        }
    }
    return "";
}

std::string check_line(const StatementLine& line, Statement& statement)
{
    // One byte of the operand buffer is left for the closing NUL, so a text of exactly
    // kOperandBufferBytes characters is already too long. The check covers commands and directives
    // alike.
    if (static_cast<int>(line.operand_text.size()) >= runtime::kOperandBufferBytes) {
        return "the operand text is longer than " +
               std::to_string(runtime::kOperandBufferBytes - 1) + " characters";
    }
    statement.operand_text = line.operand_text;
    // An empty name is harmless here: name[0] of an empty string is NUL, so the line goes to
    // check_command and is refused as unknown.
    return line.name[0] == '.' ? check_directive(line, statement) : check_command(line, statement);
}

}  // namespace

// The result is all or nothing: the first wrong line clears the statements gathered so far and
// returns with the error, so a caller never holds half a script.
StatementScript parse_statements(std::string_view text)
{
    StatementScript script;
    int line_number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        ++line_number;
        std::size_t end = text.find('\n', at);
        // A last line without a newline ends at the end of the text. For "A\nB" the first line
        // ends at 1 and the next starts at 2; the second ends at 3, which moves `at` to 4 and
        // stops the loop.
        end = end == std::string_view::npos ? text.size() : end;
        if (end - at > kMaxStatementLineBytes) {
            script.statements.clear();
            script.error = std::to_string(line_number) + ": line longer than " +
                           std::to_string(kMaxStatementLineBytes) + " characters";
            return script;
        }
        StatementLine line = parse_statement_line(text.substr(at, end - at));
        at = end + 1;
        // Blank lines are skipped only after being counted, so the numbers in errors match the
        // file.
        if (line.blank) {
            continue;
        }
        Statement statement;
        statement.line = line_number;
        std::string error = line.error.empty() ? check_line(line, statement) : line.error;
        if (!error.empty()) {
            script.statements.clear();
            script.error = std::to_string(line_number) + ": " + error;
            return script;
        }
        script.statements.push_back(std::move(statement));
    }
    return script;
}

}  // namespace verimont::runner
