/*
 * Runs the string commands as statements and checks their effect on variables laid out side by
 * side in one pool. SetUp declares the same variables before each test, so lengths quoted in the
 * cases come from there. Results are read in two ways: as text up to the first NUL, and as the raw
 * slot, because a command can leave or place bytes beyond the visible text. Messages are compared
 * through the machine's output, which must stay empty where a command is expected to say nothing.
 */
#include <algorithm>
#include <string>

#include "runtime/numeric_commands.h"
#include "runtime/string_commands.h"
#include "runtime_fixture.h"

namespace verimont::runtime {
namespace {

class StringCommands : public RuntimeTest
{
  protected:
    void SetUp() override
    {
        // The leading number is the declared length, and the slot has one byte more for the NUL,
        // so S with length 4 owns five bytes. NULL is an ordinary variable name here, and it stays
        // empty.
        declare_strings("4,S,S2,NULL,X");
        declare_strings("10,T");
        declare_strings("47,TEMPAR");
        declare_strings("200,RESPAR");
        declare_strings("4,AFTER");
        declare_numbers("-32000,32000,ITEM,N");
    }
    // The slot of a string variable, all its bytes.
    std::string slot(const char* name)
    {
        const std::span<char> bytes = string_slot(rt, find_symbol(rt, name));
        return std::string(bytes.data(), bytes.size());
    }
    // Stores directly, without a command, so a case can give N values outside its declared -32000
    // to 32000.
    void set(const char* name, std::int32_t v) { store_numeric(rt, find_symbol(rt, name), v); }
};

TEST_F(StringCommands, SetstrConcatenatesPieces)
{
    run(SETSTR, "S,\"A\"");
    EXPECT_EQ(text("S"), "A");
    run(SETSTR, "S2,S");
    EXPECT_EQ(text("S2"), "A");
    // The pieces add up to 2 + 1 + 0 + 0 + 7 = 10 characters; the empty variable and the empty
    // literal add nothing.
    run(SETSTR, "T,\"ab\",S,NULL,\"\",\"cdefghi\"");
    EXPECT_EQ(text("T"), "abAcdefghi");  // exactly the declared length
    // With no pieces at all, the target becomes empty.
    run(SETSTR, "T");
    EXPECT_EQ(text("T"), "");
    EXPECT_EQ(output(), "");
}

TEST_F(StringCommands, SetstrKeepsThePiecesThatFit)
{
    // "abc" takes 3 of the 4 characters. "defgh" would bring the total to 8, so it is dropped
    // whole instead of being cut to one letter.
    run(SETSTR, "S,\"abc\",\"defgh\"");
    EXPECT_EQ(text("S"), "abc");
    EXPECT_EQ(output(), "\r\nSETSTR ERROR, Exceeds maximum length, S");
    EXPECT_EQ(slot("AFTER"), std::string(5, '\0'));
}

TEST_F(StringCommands, SetstrPieceNamingItsTargetReadsItAsItStands)
{
    set_text("T", "xyz");
    // The first piece overwrites the start of "xyz", leaving "abz" in the slot. The second piece
    // then reads T as "abz" and appends it, which gives "ababz".
    run(SETSTR, "T,\"ab\",T");
    EXPECT_EQ(text("T"), "ababz");
}

TEST_F(StringCommands, SubstrCopiesSlotPositions)
{
    set_text("TEMPAR", "ABCDE");
    // Positions count from 1 and both ends are included, so 3,3 is the single letter C.
    run(SUBSTR, "S,TEMPAR,3,3");
    EXPECT_EQ(text("S"), "C");
    run(SUBSTR, "S,TEMPAR,2,5");
    EXPECT_EQ(text("S"), "BCDE");
    // A NUL within the range ends the text, and the rest of the range is NUL.
    run(SUBSTR, "T,TEMPAR,4,8");
    EXPECT_EQ(slot("T"), std::string("DE\0\0\0\0", 6) + slot("T").substr(6));
    set_text("TEMPAR", "AB");
    run(SUBSTR, "S,TEMPAR,3,3");
    EXPECT_EQ(text("S"), "");
    EXPECT_EQ(output(), "");
}

TEST_F(StringCommands, SubstrRejectsBadRanges)
{
    set_text("S", "keep");
    set_text("X", "zz");
    // The end 4 lies before the start 5, and the range 1 to 5 needs five characters where S holds
    // four. Either way the target keeps its old text and the message names it.
    run(SUBSTR, "X,T,5,4");
    run(SUBSTR, "S,TEMPAR,1,5");
    EXPECT_EQ(text("X"), "zz");
    EXPECT_EQ(text("S"), "keep");
    EXPECT_EQ(output(),
              "\r\nSUBSTR ERROR, End position < Start position, X"
              "\r\nSUBSTR ERROR, Exceeds maximum length, S");
}

TEST_F(StringCommands, PutstrAndSubstrReachPositionsBeyondTheText)
{
    // RESPAR never written: text past its end stays in the slot.
    set_text("TEMPAR", std::string(38, ' ').c_str());
    // The 38 blanks land on positions 31 to 68 while positions 1 to 30 stay NUL, so the text reads
    // as empty although the bytes are there.
    run(PUTSTR, "RESPAR,TEMPAR,31");
    EXPECT_EQ(text("RESPAR"), "");
    run(SUBSTR, "TEMPAR,RESPAR,31,68");
    EXPECT_EQ(text("TEMPAR"), std::string(38, ' '));
}

TEST_F(StringCommands, PutstrOverwritesWithoutATerminator)
{
    struct Case
    {
        const char* before;
        const char* text;
        const char* after;
    };
    const Case cases[] = {
        {"wxyz", "T,\"BC\",2", "wBCz"},
        {"w", "T,\"BC\",2", "wBC"},
        {"abc", "T,\"Z\",1", "Zbc"},
        {"ab", "T,\"Z\",5", "ab"},
        {"abc", "T,S,1", "kec"},
        {"abc", "T,T,2", "aabc"},  // the piece is a copy taken before writing
    };
    set_text("S", "ke");
    for (const Case& c : cases) {
        const std::span<char> t = string_slot(rt, find_symbol(rt, "T"));
        // Because PUTSTR adds no terminator, bytes left by the previous case could show up after
        // the new text; clearing the slot keeps the cases independent.
        std::fill(t.begin(), t.end(), '\0');
        set_text("T", c.before);
        run(PUTSTR, c.text);
        EXPECT_EQ(text("T"), c.after) << c.before << " " << c.text;
    }
    run(PUTSTR, "TEMPAR,S,ITEM,ITEM");  // a fourth operand is not read
    EXPECT_EQ(output(), "");
}

TEST_F(StringCommands, PositionsOutsideTheSlotAreNeverTouched)
{
    set_text("X", "abcd");
    set_text("AFTER", "wxyz");
    const std::string respar_before = slot("RESPAR");
    // Positions 3 and 4 take "12", and the other four characters fall past the declared length and
    // are dropped.
    run(PUTSTR, "X,\"123456\",3");
    EXPECT_EQ(text("X"), "ab12");
    // The six characters map to positions -2 to 3, so "123" is lost and "456" lands on 1 to 3.
    // Position 4 keeps its 2.
    run(PUTSTR, "X,\"123456\",-2");
    EXPECT_EQ(text("X"), "4562");
    run(PUTSTR, "X,\"PQ\",-32768");
    EXPECT_EQ(slot("X"), std::string("4562\0", 5));
    // Source positions outside the slot read as NUL.
    run(SUBSTR, "S,X,4,6");
    EXPECT_EQ(text("S"), "2");
    // Position -1 reads as NUL and ends the copy at once, so the 4 at position 1 is not carried
    // over and the target is filled with NUL.
    run(SUBSTR, "S,X,-1,1");
    EXPECT_EQ(slot("S"), std::string("\0\0\0\0\0", 5));
    EXPECT_EQ(slot("RESPAR"), respar_before);
    EXPECT_EQ(text("AFTER"), "wxyz");
}

TEST_F(StringCommands, StrnumConvertsTheText)
{
    struct Case
    {
        const char* s;
        std::int32_t value;
    };
    const Case cases[] = {{" 12A", 12}, {"", 0}, {"-7", -7}, {"+40", 40}, {"x1", 0}};
    for (const Case& c : cases) {
        set_text("S", c.s);
        run(STRNUM, "ITEM,S");
        EXPECT_EQ(value("ITEM"), c.value) << c.s;
    }
    set_text("T", "99999");
    run(STRNUM, "ITEM,T");  // no range test
    EXPECT_EQ(value("ITEM"), 99999);
}

TEST_F(StringCommands, NumstrWritesTheNumberText)
{
    struct Case
    {
        std::int32_t value;
        const char* text;
    };
    // The smallest value is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    const Case cases[] = {{0, "0"},
                          {-45, "-45"},
                          {100, "100"},
                          {2147483647, "2147483647"},
                          {-2147483647 - 1, "-2147483648"}};
    for (const Case& c : cases) {
        set("N", c.value);
        run(NUMSTR, "TEMPAR,N");
        EXPECT_EQ(text("TEMPAR"), c.text) << c.value;
    }
    // A variable shorter than the number text keeps its first characters.
    set("N", -12345);
    run(NUMSTR, "S,N");
    EXPECT_EQ(text("S"), "-123");
    EXPECT_EQ(text("S2"), "");
}

TEST_F(StringCommands, UndeclaredOrNumericTargetsTakeNothing)
{
    // Comparing the whole pool shows that no string variable changed, whichever one a wrong lookup
    // might have hit. The undeclared name gives a message each time, while the numeric target is
    // refused silently.
    const std::string pool_before(rt.pool.bytes.data(), rt.pool.bytes.size());
    run(SETSTR, "NOPE,\"abc\"");
    run(SETSTR, "ITEM,\"abc\"");
    run(SUBSTR, "NOPE,T,1,2");
    run(PUTSTR, "ITEM,\"abc\",1");
    run(NUMSTR, "NOPE,ITEM");
    EXPECT_EQ(std::string(rt.pool.bytes.data(), rt.pool.bytes.size()), pool_before);
    EXPECT_EQ(value("ITEM"), 0);
    EXPECT_EQ(output(), not_found("NOPE") + not_found("NOPE") + not_found("NOPE"));
}

}  // namespace
}  // namespace verimont::runtime
