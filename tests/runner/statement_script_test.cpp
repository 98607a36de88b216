/*
 * Checks how script text becomes statements, first for single lines and then for whole scripts. A
 * line is split into a name, plain words and a quoted operand text; a script then ties each name
 * to a command or directive, checks its arguments and records its line number. Nothing is executed
 * here: the tests inspect the parsed records and the error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runner/statement_line.h"
#include "runner/statement_runner.h"

namespace verimont::runner {
namespace {

TEST(StatementLine, OperandTextRunsFromTheFirstToTheLastQuote)
{
    // Quotes inside the operand text need no escaping, because only the outermost pair delimits
    // it. Here that pair is stripped and \"P\",MODE remains, with its own quotes.
    StatementLine line = parse_statement_line(R"(  SETSTR ""P",MODE"  )");
    EXPECT_EQ(line.error, "");
    EXPECT_FALSE(line.blank);
    EXPECT_EQ(line.name, "SETSTR");
    EXPECT_TRUE(line.words.empty());
    EXPECT_EQ(line.operand_text, R"("P",MODE)");
}

TEST(StatementLine, WordsBeforeTheOperandText)
{
    // Tabs separate words just as spaces do, and the carriage return of a CRLF line end does not
    // count as text after the closing quote.
    StatementLine line = parse_statement_line("DCLSTR 100\t2000 \"4,S\"\r");
    EXPECT_EQ(line.name, "DCLSTR");
    EXPECT_EQ(line.words, (std::vector<std::string>{"100", "2000"}));
    EXPECT_EQ(line.operand_text, "4,S");

    line = parse_statement_line(".print A A[2] S");
    EXPECT_EQ(line.words, (std::vector<std::string>{"A", "A[2]", "S"}));
    EXPECT_FALSE(line.has_operand_text);

    // An empty pair of quotes still counts as operand text. The flag, not the emptiness of the
    // string, tells this line from one without quotes.
    line = parse_statement_line("GETTIM \"\"");
    EXPECT_TRUE(line.has_operand_text);
    EXPECT_EQ(line.operand_text, "");
}

TEST(StatementLine, BlankAndCommentLinesHoldNothing)
{
    // The last text shows that an indented # also starts a comment, and that the quotes behind it
    // are not examined.
    for (std::string_view text : {"", "   \t\r", "# a comment", "  #COMPUT \"1,2,+,A\""}) {
        StatementLine line = parse_statement_line(text);
        EXPECT_TRUE(line.blank) << text;
        EXPECT_EQ(line.error, "") << text;
    }
}

TEST(StatementScript, ChecksEveryLineBeforeAnythingRuns)
{
    struct Case
    {
        // Owns its characters because two cases are built by concatenation; the error can be a
        // view since each one is a string literal.
        std::string text;
        std::string_view error;
    };
    const Case cases[] = {
        {"SETNUM \"1,X\"\nNOSUCH \"1\"", "2: unknown command `NOSUCH`"},
        {"setnum \"1,X\"", "1: unknown command `setnum`"},
        {"\n\n.peek X", "3: unknown directive `.peek`"},
        {"COMPUT \"1,2,+,A", "1: the operand text has no closing double quote"},
        {"COMPUT \"1,2,+,A\" junk", "1: nothing may follow the operand text's closing"},
        {"\"1,2,+,A\"", "1: the line has no command name before its operand text"},
        {"DCLNUM \"0,9,A\"", "1: DCLNUM takes 1 plain argument before its operand text"},
        {"DCLSTR 100 \"4,S\"", "1: DCLSTR takes 2 plain arguments"},
        {"COMPUT 5 \"1,A\"", "1: COMPUT takes 0 plain arguments"},
        {"IFTEST x \"A,=,0\"", "1: IFTEST: the plain argument `x` is not a whole number"},
        {"DCLNUM 40000 \"0,9,A\"", "1: DCLNUM: the plain argument `40000`"},
        {".print", "1: .print needs at least one argument"},
        {".print A \"B\"", "1: .print takes no operand text"},
        {".result now", "1: .result takes no arguments"},
        {".value \"1,2\"", "1: .value takes one argument"},
        {".value 30 \"1\"", "1: .value takes an operand number from 0 to 29, not `30`"},
        {".string -1 \"1\"", "1: .string takes an operand number from 0 to 29, not `-1`"},
        {".dump", "1: .dump takes one argument"},
        {"SETSTR \"" + std::string(150, 'A') + "\"", "1: the operand text is longer than 149"},
        {"SETNUM \"1,X\"\n.print " + std::string(1100, 'A'), "2: line longer than 1024 characters"},
    };
    for (const Case& c : cases) {
        StatementScript script = parse_statements(c.text);
        // Only the beginning is compared, so an expected text may stop before the end of the
        // message.
        EXPECT_EQ(script.error.substr(0, c.error.size()), c.error) << c.text;
        EXPECT_TRUE(script.statements.empty()) << c.text;
    }
}

TEST(StatementScript, StatementsKeepTheirLinesAndArguments)
{
    StatementScript script = parse_statements(
        "# declarations\n"
        "DCLNUM 100 \"-5,5,A\"\n"
        "\n"
        "IFTEST 2 \"A,=,0\"\n"
        ".result\n"
        ".string 1 \"\"X\",\"Y\"\"\n"
        ".dump out/screen\n"
        "SETSTR \"" +
        std::string(149, 'A') + "\"\n");
    ASSERT_EQ(script.error, "");
    // Six statements come from eight lines, as the comment and the blank line yield none. The
    // sixth has exactly 149 operand characters, the longest accepted. Being fatal, the check also
    // protects the indexing below.
    ASSERT_EQ(script.statements.size(), 6U);
    const Statement& declare = script.statements[0];
    EXPECT_EQ(declare.line, 2);
    EXPECT_EQ(declare.directive, Directive::command);
    EXPECT_EQ(declare.command->name, "DCLNUM");
    EXPECT_EQ(declare.plain[0], 100);
    EXPECT_EQ(declare.operand_text, "-5,5,A");
    EXPECT_EQ(script.statements[1].line, 4);
    EXPECT_EQ(script.statements[1].plain[0], 2);
    EXPECT_EQ(script.statements[2].directive, Directive::result);
    EXPECT_EQ(script.statements[3].directive, Directive::string);
    EXPECT_EQ(script.statements[3].operand, 1);
    EXPECT_EQ(script.statements[3].operand_text, "\"X\",\"Y\"");
    EXPECT_EQ(script.statements[4].words, (std::vector<std::string>{"out/screen"}));
}

}  // namespace
}  // namespace verimont::runner
