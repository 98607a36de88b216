/*
 * Declares numeric and string variables and inspects the resulting symbol entries and string pool.
 * Each array element takes an entry of its own, and string entries also reserve consecutive slots
 * in the pool. The later tests push both past their limits, where messages, counters and usable
 * storage follow different rules.
 */
#include <string>

#include "runtime_fixture.h"

namespace verimont::runtime {
namespace {

using Declarations = RuntimeTest;

TEST_F(Declarations, NumericVariablesTakeTheirBoundsAndStartAtZero)
{
    declare_numbers("-32000,32000,GRFROW,A[3],C");
    ASSERT_EQ(rt.symbols.used, 5);
    const Symbol& first = rt.symbols.entries[0];
    EXPECT_STREQ(first.name.data(), "GRFROW");
    EXPECT_EQ(first.low, -32000);
    EXPECT_EQ(first.high, 32000);
    EXPECT_EQ(first.kind, 'N');
    EXPECT_EQ(first.value, 0);
    EXPECT_EQ(first.count, 1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_STREQ(rt.symbols.entries[i].name.data(), "A");
        EXPECT_EQ(rt.symbols.entries[i].count, 3);
    }
    EXPECT_STREQ(rt.symbols.entries[4].name.data(), "C");
    EXPECT_EQ(output(), "");
}

TEST_F(Declarations, BoundsMayComeFromVariablesAndAreNotChecked)
{
    declare_numbers("-32000,32000,LIMIT");
    store_numeric(rt, find_symbol(rt, "LIMIT"), 77);
    declare_numbers("LIMIT,5,Y");
    // LIMIT is read when Y is declared, which leaves the low bound 77 above the high bound 5.
    EXPECT_EQ(entry("Y").low, 77);
    EXPECT_EQ(entry("Y").high, 5);
}

TEST_F(Declarations, StringSlotsFollowOneAnother)
{
    declare_strings("4,DUM2,DUM3,S,KEY,NULL,MODE,S2");
    ASSERT_EQ(rt.symbols.used, 7);
    for (int i = 0; i < 7; ++i) {
        // A slot is one byte longer than the declared length, so length 4 gives offsets 0, 5, 10
        // and so on, and seven slots use 35 bytes. For strings the value field holds this offset.
        EXPECT_EQ(rt.symbols.entries[i].value, 5 * i);
        EXPECT_EQ(rt.symbols.entries[i].high, 4);
        EXPECT_EQ(rt.symbols.entries[i].kind, 'S');
    }
    EXPECT_EQ(rt.pool.used, 35);
    declare_strings("47,T[2]");
    EXPECT_EQ(value("T[1]"), 35 + 48);
    EXPECT_EQ(rt.pool.used, 35 + 2 * 48);
}

TEST_F(Declarations, ACountOfZeroOrAVariableDeclaresNothing)
{
    // K is undeclared, yet no message appears: a name in the brackets of a declaration is not
    // looked up. D shows that the rest of the list is still processed.
    declare_numbers("-1,1,A[0],B[-2],C[K],D");
    declare_strings("4,E[0]");
    ASSERT_EQ(rt.symbols.used, 1);
    EXPECT_STREQ(rt.symbols.entries[0].name.data(), "D");
    EXPECT_EQ(rt.pool.used, 0);
    EXPECT_EQ(output(), "");
}

TEST_F(Declarations, NamesKeepTheirFirstSixCharacters)
{
    declare_numbers("-32000,32000,LONGNAME");
    EXPECT_STREQ(rt.symbols.entries[0].name.data(), "LONGNA");
    // Lookup shortens the name in the same way, so the long and the short spelling reach the same
    // entry.
    EXPECT_EQ(find_symbol(rt, "LONGNAME"), 0);
    EXPECT_EQ(find_symbol(rt, "LONGNA"), 0);
}

TEST_F(Declarations, NegativeStringLengthGivesAnAlwaysEmptyVariable)
{
    declare_strings("-5,NEG");
    declare_strings("4,AFTER");
    EXPECT_EQ(entry("NEG").high, 0);
    // NEG still takes one byte, which puts the next slot at offset 1.
    EXPECT_EQ(value("AFTER"), 1);
    set_text("NEG", "abc");
    EXPECT_EQ(text("NEG"), "");
}

std::string repeated(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

TEST_F(Declarations, NumericMessageWhenAboutToFillThe102ndEntry)
{
    declare_numbers("0,1,A[101]");
    EXPECT_EQ(output(), "");
    // A fills 101 entries silently; B and C become the 102nd and 103rd. Each is reported but
    // declared all the same.
    declare_numbers("0,1,B,C");
    EXPECT_EQ(output(), repeated("DCLNUM ERROR, MAXSYMS=100\r\n", 2));
    EXPECT_EQ(rt.symbols.used, 103);
    EXPECT_EQ(find_symbol(rt, "C"), 102);
}

TEST_F(Declarations, StringMessageAfterFillingThe101stEntry)
{
    declare_strings("1,A[99]");
    declare_strings("1,B");
    EXPECT_EQ(output(), "");
    // C is the 101st entry and already draws the message, one entry earlier than with numbers.
    declare_strings("1,C,D");
    EXPECT_EQ(output(), repeated("DCLSTR ERROR, MAXSYMS=100 STRSIZE=2000\r\n", 2));
}

TEST_F(Declarations, StringMessageForEveryEntryPastThePool)
{
    // 1994 bytes, then two slots of 6 bytes: the pool then holds 2000 and 2006.
    declare_strings("996,A[2]");
    declare_strings("5,C,D");
    EXPECT_EQ(output(), "DCLSTR ERROR, MAXSYMS=100 STRSIZE=2000\r\n");
    EXPECT_EQ(rt.pool.used, 2006);
    // D's slot lies beyond the pool: it reads empty and takes no text.
    set_text("D", "abcde");
    EXPECT_EQ(text("D"), "");
    set_text("C", "abcdefgh");
    EXPECT_EQ(text("C"), "abcde");
}

TEST_F(Declarations, NothingIsWrittenBeyondTheStorage)
{
    // With these limits no message is due; the entries past the table's
    // storage and the slots past the pool are dropped or left empty.
    run(DCLSTR, "30000,A[200]", std::int16_t{1000}, std::int16_t{32767});
    // Two slots of 30001 bytes already exceed 32767, where the pool counter stops instead of
    // wrapping.
    EXPECT_EQ(rt.symbols.used, kSymbolStorage);
    EXPECT_EQ(rt.pool.used, 32767);
    set_text("A[127]", "abc");
    EXPECT_EQ(text("A[127]"), "");
    set_text("A", std::string(3000, 'x').c_str());
    // The declared length is 30000, but the text is cut where the pool's 2000 bytes end, leaving
    // room for 1999 characters and the terminator.
    EXPECT_EQ(text("A"), std::string(1999, 'x'));
    run(DCLNUM, "0,1,N[5]", std::int16_t{1000});
    EXPECT_EQ(rt.symbols.used, kSymbolStorage);
    EXPECT_EQ(find_symbol(rt, "N"), kAbsent);
    EXPECT_EQ(output(), not_found("N"));
}

}  // namespace
}  // namespace verimont::runtime
