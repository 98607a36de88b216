/*
 * Splits one statement line around its outermost double quotes: the words before them become name
 * and arguments, the text between them is taken over unchanged. Lines with nothing to run return
 * early with blank still true. A malformed line returns with blank false and error set, before
 * name and words are filled in, so callers need to look at error first.
 */
#include "runner/statement_line.h"

namespace verimont::runner {
namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Splits at blanks.
std::vector<std::string> split_words(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (is_blank(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !is_blank(text[end])) {
            ++end;
        }
        words.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

bool only_blanks(std::string_view text)
{
    for (char c : text) {
        if (!is_blank(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

StatementLine parse_statement_line(std::string_view line)
{
    StatementLine statement;
    std::size_t first_quote = line.find('"');
    std::size_t last_quote = line.rfind('"');
    // Without a quote first_quote is npos, and substr then takes the whole line.
    std::vector<std::string> words = split_words(line.substr(0, first_quote));
    if (words.empty() && first_quote == std::string_view::npos) {
        return statement;
    }
    // Tested before the quotes, so a comment may contain unbalanced ones. Words are never empty,
    // so [0] exists.
    if (!words.empty() && words.front()[0] == '#') {
        return statement;
    }
    statement.blank = false;
    if (words.empty()) {
        statement.error = "the line has no command name before its operand text";
        return statement;
    }
    if (first_quote != std::string_view::npos) {
        if (first_quote == last_quote) {
            statement.error = "the operand text has no closing double quote";
            return statement;
        }
        if (!only_blanks(line.substr(last_quote + 1))) {
            statement.error = "nothing may follow the operand text's closing double quote";
            return statement;
        }
        statement.has_operand_text = true;
        // For X "a "b"" the quotes found are at 2 and 8, which gives the five characters a "b"
        // with the inner quotes kept.
        statement.operand_text = line.substr(first_quote + 1, last_quote - first_quote - 1);
    }
    statement.name = words.front();
    statement.words.assign(words.begin() + 1, words.end());
    return statement;
}

}  // namespace verimont::runner
