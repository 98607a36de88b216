/*
 * Checks how an operand text is cut into pieces, how one piece is read as a number or as a string,
 * and how a name with an optional subscript leads to an entry of the symbol table. Most cases load
 * a text into the runtime's operand record and then read it back by position, so each load
 * replaces what the one before left there. Complaints go to the machine's output, and comparing
 * that output shows that an expected message appeared or that a lookup stayed silent.
 */
#include <string>
#include <vector>

#include "runtime_fixture.h"

namespace verimont::runtime {
namespace {

using OperandText = RuntimeTest;

// Stops at the first absent operand. An empty operand counts as present, so "A,,B" gives three
// texts and not one.
std::vector<std::string> operands_of(const State& rt)
{
    std::vector<std::string> texts;
    for (int n = 0; n < kMaxOperands && operand_present(rt, n); ++n) {
        texts.emplace_back(operand_text(rt, n));
    }
    return texts;
}

TEST_F(OperandText, SplitsAtCommasOutsideQuotes)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> operands;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"A,,B", {"A", "", "B"}},
        {"A,", {"A", ""}},
        {"S,=,\"a,b\"", {"S", "=", "\"a,b\""}},
        {" 7 , X", {" 7 ", " X"}},
        {"\"a,b,c", {"\"a,b,c"}},  // an unclosed quote runs to the end
        {"4,5,6,0,H,14,799", {"4", "5", "6", "0", "H", "14", "799"}},
    };
    for (const Case& c : cases) {
        load_operands(rt, c.text);
        EXPECT_EQ(operands_of(rt), c.operands) << c.text;
        // Every start past the last operand is absent.
        for (int n = static_cast<int>(c.operands.size()); n < kMaxOperands; ++n) {
            // The cases share one runtime, so a start left over from a longer text would show
            // here: " 7 , X" follows a text of three operands and must leave the third one absent.
            EXPECT_EQ(rt.operands.starts[n], kAbsent) << c.text << " operand " << n;
        }
    }
}

TEST_F(OperandText, KeepsThirtyOperandsAndTheFirst149Characters)
{
    // 40 operands: the first 30 are kept, each cut at its comma.
    std::string many;
    // The numbers 0 to 9 take 2 characters each with their comma and 10 to 39 take 3, 110 in all,
    // so the text stays under 149 and only the operand limit is met.
    for (int n = 0; n < 40; ++n) {
        many += std::to_string(n) + ",";
    }
    load_operands(rt, many.c_str());
    ASSERT_TRUE(operand_present(rt, 29));
    EXPECT_STREQ(operand_text(rt, 29), "29");
    EXPECT_FALSE(operand_present(rt, 30));
    EXPECT_EQ(operand_value(rt, 30), 0);

    // With its quotes the text has 202 characters; the cut keeps the opening quote and 148 of the
    // x's, and the closing quote is lost.
    const std::string long_text = "\"" + std::string(200, 'x') + "\"";
    load_operands(rt, long_text.c_str());
    EXPECT_EQ(std::string(operand_text(rt, 0)), long_text.substr(0, 149));
}

TEST_F(OperandText, ValuesOfNumericLiterals)
{
    struct Case
    {
        const char* text;
        std::int32_t value;
    };
    // After blanks and at most one sign, digits are read up to the first other character, and the
    // result wraps at 32 bits: 4294967297 is 2^32 + 1 and gives 1. A text with no digits there
    // gives 0 without a message.
    const Case cases[] = {
        {"-32000", -32000},
        {"+5", 5},
        {" 7", 7},
        {"7 ", 7},
        {"\t-12", -12},
        {"12AB", 12},
        {"-", 0},
        {"\"5\"", 0},
        {"", 0},
        {"2147483647", 2147483647},
        {"2147483648", -2147483647 - 1},
        {"4294967297", 1},
        {"--5", 0},
        {"5]", 5},
    };
    for (const Case& c : cases) {
        load_operands(rt, c.text);
        EXPECT_EQ(operand_value(rt, 0), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(output(), "");
}

TEST(DecimalConversion, SixteenBitsWrapAround)
{
    // The value wraps modulo 65536: 32768 becomes 32768 - 65536 = -32768, and 65537 becomes 1.
    EXPECT_EQ(decimal_to_int16("32767"), 32767);
    EXPECT_EQ(decimal_to_int16("32768"), -32768);
    EXPECT_EQ(decimal_to_int16("65537"), 1);
    EXPECT_EQ(decimal_to_int16(" -3]"), -3);
    EXPECT_EQ(decimal_to_int16("]"), 0);
}

TEST_F(OperandText, ValueOfAVariableIsItsValueField)
{
    declare_numbers("-32000,32000,X");
    declare_strings("4,DUM2,NULL");
    store_numeric(rt, find_symbol(rt, "X"), 1234);
    // The last two commas make operands 2 and 3, present but empty. NULL's slot begins at 5
    // because DUM2 before it takes 4 characters and a terminator.
    load_operands(rt, "X,NULL,,");
    EXPECT_EQ(operand_value(rt, 0), 1234);
    EXPECT_EQ(operand_value(rt, 1), 5);  // the offset of NULL's slot
    EXPECT_EQ(operand_value(rt, 2), 0);
    EXPECT_EQ(operand_value(rt, 3), 0);
    EXPECT_EQ(operand_value(rt, 4), 0);  // absent
    EXPECT_EQ(output(), "");
}

TEST_F(OperandText, StringsOfLiteralsAndVariables)
{
    declare_strings("10,T,NULL");
    set_text("T", "hello");
    struct Case
    {
        const char* text;
        const char* string;
    };
    const Case cases[] = {
        {"\"Section I\"", "Section I"},
        {"\"abc", "ab"},  // the last character is taken for the closing quote
        {"\"\"", ""},
        {"\"", ""},
        {"\"  \"", "  "},
        {"T", "hello"},
        {"NULL", ""},
    };
    for (const Case& c : cases) {
        load_operands(rt, c.text);
        // The '?' shows whether an empty result is really written: if nothing were stored, the
        // string would still read "?".
        char destination[255] = {'?'};
        operand_string(rt, 0, destination);
        EXPECT_STREQ(destination, c.string) << c.text;
    }
    EXPECT_EQ(output(), "");
}

TEST_F(OperandText, StringIsCutToTheDestination)
{
    load_operands(rt, "\"abcdef\"");
    char destination[5] = {'x', 'x', 'x', 'x', 'x'};
    // The span covers four of the five characters, room for three letters and the terminator; the
    // fifth reveals a write past the span.
    operand_string(rt, 0, std::span<char>(destination, 4));
    EXPECT_STREQ(destination, "abc");
    EXPECT_EQ(destination[4], 'x');
}

TEST_F(OperandText, StringOfANumberLooksUpAVariable)
{
    // A number cannot be given as a string operand.
    load_operands(rt, "5");
    char destination[255] = {'?'};
    operand_string(rt, 0, destination);
    EXPECT_STREQ(destination, "");
    EXPECT_EQ(output(), not_found("5"));
}

TEST_F(OperandText, StringViewPointsIntoTheBufferOrTheSlot)
{
    declare_strings("10,T");
    set_text("T", "hello");
    load_operands(rt, "\"ab\",T,");
    const std::string_view literal = operand_string_view(rt, 0);
    EXPECT_EQ(literal, "ab");
    // The view starts one past the opening quote and is no copy, so it must not be kept across
    // another load of operands.
    EXPECT_EQ(literal.data(), rt.operands.buffer.data() + 1);
    const std::string_view variable = operand_string_view(rt, 1);
    EXPECT_EQ(variable, "hello");
    EXPECT_EQ(variable.data(), string_slot(rt, find_symbol(rt, "T")).data());
    EXPECT_EQ(operand_string_view(rt, 3), "");  // absent
    EXPECT_EQ(output(), "");
}

using FindSymbol = RuntimeTest;

TEST_F(FindSymbol, SubscriptsCountFromTheFirstElement)
{
    declare_numbers("-32000,32000,B,A[4],I,Z");
    store_numeric(rt, find_symbol(rt, "I"), 3);
    EXPECT_EQ(find_symbol(rt, "B"), 0);
    EXPECT_EQ(find_symbol(rt, "A"), 1);
    EXPECT_EQ(find_symbol(rt, "A[2]"), 3);
    EXPECT_EQ(find_symbol(rt, "A[I]"), 4);
    EXPECT_EQ(find_symbol(rt, "I"), 5);
    // Not checked against the array: A[5] is the entry after A's last.
    EXPECT_EQ(find_symbol(rt, "A[5]"), 6);
    EXPECT_EQ(find_symbol(rt, "Z"), 6);
    EXPECT_EQ(output(), "");
}

TEST_F(FindSymbol, SubscriptThatLeavesTheTableDenotesNothing)
{
    declare_numbers("-32000,32000,A[2]");
    // The table holds entries 0 and 1 only, so index 2 is the first one past its end. The name
    // itself is found, which is why no message appears.
    EXPECT_EQ(find_symbol(rt, "A[2]"), kAbsent);
    EXPECT_EQ(find_symbol(rt, "A[-1]"), kAbsent);
    EXPECT_EQ(find_symbol(rt, "A[32767]"), kAbsent);
    EXPECT_EQ(output(), "");
}

TEST_F(FindSymbol, UndeclaredNameIsReportedWithoutItsSubscript)
{
    declare_numbers("-32000,32000,A[3]");
    EXPECT_EQ(find_symbol(rt, "X"), kAbsent);
    EXPECT_EQ(find_symbol(rt, "Q[2]"), kAbsent);
    // An undeclared variable in the brackets is reported and counts as 0.
    EXPECT_EQ(find_symbol(rt, "A[J]"), 0);
    EXPECT_EQ(output(), not_found("X") + not_found("Q") + not_found("J"));
}

TEST_F(FindSymbol, NamesAreCaseSensitiveAndTheFirstDeclarationWins)
{
    declare_numbers("-32000,32000,X,x");
    declare_numbers("-5,5,X");
    EXPECT_EQ(find_symbol(rt, "X"), 0);
    EXPECT_EQ(find_symbol(rt, "x"), 1);
    EXPECT_EQ(find_symbol(rt, "XX"), kAbsent);
}

TEST_F(FindSymbol, LongReferencesAreCutTo29Characters)
{
    declare_numbers("-32000,32000,A[30]");
    // Characters past the 29th are not read: the subscript below reads as 1.
    const std::string reference = "A[" + std::string(26, '0') + "17" + "99";
    // "A[" and the 26 zeros fill 28 places, so the 29th character is the 1 of "17". A limit one
    // higher would give 17, also an element of A, and so be noticed. The subscript is read
    // although its closing bracket is cut off.
    EXPECT_EQ(find_symbol(rt, reference.c_str()), 1);
    const std::string long_name(40, 'Q');
    EXPECT_EQ(find_symbol(rt, long_name.c_str()), kAbsent);
    EXPECT_EQ(output(), not_found(std::string(29, 'Q')));
}

}  // namespace
}  // namespace verimont::runtime
