/*
 * Drives the commands that wait for the keyboard: one that takes a single key, one that reads a
 * number and one that reads a text. A case declares its variables, scripts the keys, runs the
 * command, and then compares the stored value, the result, the beeps, the cursor and the input
 * row, row 23. An extended key is scripted as a zero byte followed by its code, and a bound
 * function key can end a command with a negative result. Where the state in the middle of an entry
 * matters, the script is left too short and the screen is examined after the input has run out.
 */
#include <string>

#include "platform/pc.h"
#include "screen/input_commands.h"
#include "screen/key_source.h"
#include "screen_fixture.h"

namespace verimont::screen::test {
namespace {

using namespace std::string_literals;

// Start-up binds F10 and F4; every case here runs after it.
class InputTest : public ScreenTest
{
  protected:
    InputTest()
    {
        // Code 68 is the character 'D' and 62 is '>', so the scripts below write F10 as "\0D" and
        // F4 as "\0>". Their escapes come back as -10 and -4.
        bind_key(rt, kF10Slot, 68);
        bind_key(rt, kF4Slot, 62);
    }

    // Runs an input command that is expected to wait for more keys than
    // were typed: it ends when scripted input runs out.
    template <typename Command>
    void run_until_keys_run_out(Command command, const char* operand_text)
    {
        EXPECT_THROW(run(command, operand_text), platform::InputExhausted);
    }

    // Looks at the start line alone; the end line may have any value.
    bool cursor_hidden() const { return machine.cursor_start_line() == kHiddenCursorStartLine; }

    static constexpr int kHiddenCursorStartLine = 32;
};

// --- WAITKY ---

struct WaitCase
{
    const char* operands;
    // A std::string because scripts contain zero bytes, at which a C string would end; the
    // literals carry the s suffix for the same reason.
    std::string keys;
    std::int32_t stored;  // X before the command is 55
    int beeps;
    // 0 when a key was accepted, or minus the number of the function key that escaped.
    std::int16_t result;
};

// Shown by the test's name and in a failure: the operands and the keys.
void PrintTo(const WaitCase& c, std::ostream* out)
{
    *out << c.operands << " on " << ::testing::PrintToString(c.keys);
}

class WaitkyTest : public InputTest, public ::testing::WithParamInterface<WaitCase>
{
};

TEST_P(WaitkyTest, AcceptsTheKeysOfItsKind)
{
    const WaitCase& given = GetParam();
    const std::int16_t x = declare_number("X", 55);
    machine.type(given.keys);
    // The result is checked twice, as the command's return value and as the runtime's last_result,
    // since both must carry it.
    EXPECT_EQ(run(WAITKY, given.operands), given.result);
    EXPECT_EQ(rt.last_result, given.result);
    EXPECT_EQ(number(x), given.stored);
    EXPECT_EQ(beeps(), given.beeps);
}

// X starts at 55, so a stored 55 means that the variable was left alone, as kinds 1, 2 and 9 do
// after taking a key. A refused key costs one beep and the wait goes on: under kind 4, "ny" beeps
// for the n and stores 1 for the y. An extended key counts as one key although it is two bytes, so
// "\xC8\0\xF6z" gives two beeps before the z is stored.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WaitkyTest,
    ::testing::Values(WaitCase{"0,X,Y", "a \r"s, 0, 2, 0}, WaitCase{"3,X,Y", "x "s, 0, 1, 0},
                      WaitCase{"3,X,Y", "\r"s, 1, 0, 0}, WaitCase{"4,X,Y", "ny"s, 1, 1, 0},
                      WaitCase{"4,X,Y", "\r"s, 0, 0, 0}, WaitCase{"5,X,Y", "\x1b"s, 1, 0, 0},
                      WaitCase{"5,X,Y", "\rD"s, 0, 1, 0},
                      // Escapes off: F10's code 68 is the "D" answer.
                      WaitCase{"5,X,N", "\0D"s, 0, 0, 0}, WaitCase{"6,X,N", "\0;"s, 59, 0, 0},
                      WaitCase{"6,X,Y", "a"s, 'a', 0, 0},
                      // Keys of 128 and above are refused.
                      WaitCase{"6,X,Y", "\xC8\0\xF6z"s, 'z', 2, 0},
                      WaitCase{"1,X,Y", "q"s, 55, 0, 0}, WaitCase{"2,X,Y", "\0;"s, 55, 0, 0},
                      WaitCase{"9,X,Y", "q"s, 55, 0, 0},
                      // A bound function key escapes only with escapes on.
                      WaitCase{"0,X,Y", "\0D"s, 55, 0, -10}, WaitCase{"0,X,N", "\0D\r"s, 0, 1, 0},
                      WaitCase{"3,X,Y", "\0>"s, 55, 0, -4}));

TEST_F(InputTest, WaitkyStoresEveryRawByteAndHidesTheCursorOnEscape)
{
    const std::int16_t raw = declare_number("R", 0);
    declare_number("X", 0);
    machine.type("b\r");
    run(WAITKY, "0,X,Y,R");
    // The refused b was the first key, so R must hold the byte of the last one, Enter, which is
    // 13.
    EXPECT_EQ(number(raw), 13);
    // Gives the cursor a visible shape first, so that the hidden one found below must come from
    // the escape.
    rt.pc.set_cursor_type(7, 7);
    machine.type("\0D"s);
    EXPECT_EQ(run(WAITKY, "0,X,Y,R"), -10);
    // For an extended key the raw variable receives the leading zero byte, not the code 68.
    EXPECT_EQ(number(raw), 0);
    EXPECT_TRUE(cursor_hidden());
}

TEST_F(InputTest, WaitkyNeverWritesIntoAStringVariable)
{
    const std::int16_t s = declare_string("S", 3, "abc");
    machine.type("z");
    run(WAITKY, "6,S,Y");
    EXPECT_EQ(text(s), "abc");
}

// --- show_input_error and the input field ---

TEST_F(InputTest, InvalidResponseFillsColumns44To59AndClearsTheRestOfTheRow)
{
    // Filling the screen with x makes untouched cells distinguishable from blanked ones, here and
    // in the cases below.
    fill_screen('x', 0x07);
    show_input_error(rt, "INVALID RESPONSE", 0x1F);
    // The row adds up as 44 untouched cells, 16 of message and 20 blanks. The message's attribute
    // reaches to the last column.
    EXPECT_EQ(cells(23, 0, 80), std::string(44, 'x') + "INVALID RESPONSE" + std::string(20, ' '));
    EXPECT_EQ(machine.attribute_at(23, 43), 0x07);
    EXPECT_EQ(machine.attribute_at(23, 44), 0x1F);
    EXPECT_EQ(machine.attribute_at(23, 79), 0x1F);
    EXPECT_EQ(beeps(), 1);
    clear_input_field(rt, 0x70, 40);
    EXPECT_EQ(cells(23, 0, 41), std::string(40, ' ') + "x");
    EXPECT_EQ(machine.attribute_at(23, 39), 0x70);
}

// --- INPNUM ---

TEST_F(InputTest, InpnumOutOfBoundsShowsInvalidResponseAndStartsAgain)
{
    declare_number("X", 55);
    machine.type("3\r");
    run_until_keys_run_out(INPNUM, "1,0,2,X,Y,7,0,Y");
    // The refused digit stays on the row beside the message until another key is typed.
    EXPECT_EQ(cells(23, 0, 1), "3");
    EXPECT_EQ(cells(23, 44, 16), "INVALID RESPONSE");
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(machine.cursor_column(), 0);  // waiting in column 0 again
}

TEST_F(InputTest, InpnumNextKeyAfterInvalidResponseBlanksTheWholeRow)
{
    declare_number("X", 55);
    fill_screen('x', 0x07);
    machine.type("3\ra");
    run_until_keys_run_out(INPNUM, "1,0,2,X,Y,7,0,Y");
    // The refused letter still blanks from column 0: digits and message go.
    EXPECT_EQ(cells(23, 0, 80), std::string(80, ' '));
    // One beep is for the 3, which is above the bound of 2, and one for the letter.
    EXPECT_EQ(beeps(), 2);
}

TEST_F(InputTest, InpnumWalkThroughFieldFullBackspaceAndAcceptance)
{
    const std::int16_t x = declare_number("X", 55);
    fill_screen('x', 0x07);
    // 3 is out of bounds, the 2 after 1 finds the field full, Backspace
    // takes the 1 back.
    machine.type("3\r12\b2\r");
    EXPECT_EQ(run(INPNUM, "1,0,2,X,Y,7,0,Y"), 0);
    EXPECT_EQ(number(x), 2);
    EXPECT_EQ(beeps(), 2);
    EXPECT_TRUE(cursor_hidden());
    // Acceptance blanks the first 40 columns, the part of the row that belongs to the input field.
    EXPECT_EQ(cells(23, 0, 40), std::string(40, ' '));
    EXPECT_EQ(machine.attribute_at(23, 0), 0x07);
}

// The script is written as two adjacent literals because a 1 directly after \xF6 would be read as
// a further digit of the hexadecimal escape.
TEST_F(InputTest, InpnumRefusesEmptyEnterLettersAndHighBytes)
{
    const std::int16_t x = declare_number("X", 55);
    // 246 as a signed byte is -10: it must not pass for F10.
    machine.type(
        "\ra\xF6\0\xF6"
        "1\r"s);
    EXPECT_EQ(run(INPNUM, "1,0,2,X,Y,7,0,Y"), 0);
    EXPECT_EQ(number(x), 1);
    // The beeps are for Enter on an empty field, the letter, the byte 246, and the extended key
    // with code 246, whose two bytes count once.
    EXPECT_EQ(beeps(), 4);
}

TEST_F(InputTest, InpnumFunctionKeyEscapesOnlyWithEscapesOn)
{
    const std::int16_t x = declare_number("X", 55);
    machine.type("1\0D"s);
    EXPECT_EQ(run(INPNUM, "1,0,2,X,Y,7,0,Y"), -10);
    EXPECT_EQ(rt.last_result, -10);
    // The 1 typed before F10 is dropped: an escape stores nothing, whatever has been entered so
    // far.
    EXPECT_EQ(number(x), 55);
    EXPECT_TRUE(cursor_hidden());
    machine.type(
        "\0D"
        "1\r"s);
    EXPECT_EQ(run(INPNUM, "1,0,2,X,Y,7,0,N"), 0);
    EXPECT_EQ(number(x), 1);
    // With escapes off, F10 is refused like any other wrong key, and the entry goes on to the 1.
    EXPECT_EQ(beeps(), 1);
}

TEST_F(InputTest, InpnumSingleKeyModeTakesOneKeyWithinTheCharacterRange)
{
    const std::int16_t x = declare_number("X", 55);
    // A first operand of 0 selects single-key mode. With bounds 1 to 6 the keys 7, 0 and Enter are
    // refused with a beep each, and the 3 is stored at once without Enter.
    machine.type("70\r3");
    EXPECT_EQ(run(INPNUM, "0,1,6,X,Y,7,0,Y"), 0);
    EXPECT_EQ(number(x), 3);
    EXPECT_EQ(beeps(), 3);
    // Even with echo on, a key in single-key mode is neither echoed nor
    // blanks the row.
    fill_screen('x', 0x07);
    // Both keys lie above the bound of 4, so the command is still waiting when the script ends and
    // X keeps its 3.
    machine.type("75");
    run_until_keys_run_out(INPNUM, "0,1,4,X,Y,7,0,Y");
    EXPECT_EQ(cells(23, 0, 80), std::string(80, 'x'));
    EXPECT_EQ(number(x), 3);
}

TEST_F(InputTest, InpnumSixDigitsEndTheEntryByThemselves)
{
    const std::int16_t x = declare_number("X", 55);
    // No Enter is scripted: if the command waited for one after the sixth digit, the input would
    // run out and the test would fail.
    machine.type("123456");
    run(INPNUM, "6,0,999999,X,Y,7,0,Y");
    EXPECT_EQ(number(x), 123456);
}

TEST_F(InputTest, InpnumEchoesInItsColoursUnderTheInputCursor)
{
    declare_number("X", 55);
    rt.input_cursor_end_line = 5;
    machine.type("4");
    // The colours 14 and 1 combine to 1 * 16 + 14 = 0x1E, the foreground in the low four bits and
    // the background above it.
    run_until_keys_run_out(INPNUM, "1,0,9,X,Y,14,1,Y");
    EXPECT_EQ(machine.char_at(23, 0), '4');
    EXPECT_EQ(machine.attribute_at(23, 0), 0x1E);
    EXPECT_EQ(machine.attribute_at(23, 79), 0x1E);  // the rest of the row blanked
    EXPECT_EQ(machine.cursor_start_line(), 7);
    // The end line is the one set in the runtime above, while the start line is 7.
    EXPECT_EQ(machine.cursor_end_line(), 5);
    EXPECT_EQ(machine.cursor_column(), 1);

    // With display kind 'M' the same colour operands have no effect and the digit appears in 0x07.
    rt.config.display_kind = 'M';
    machine.type("\b4");
    run_until_keys_run_out(INPNUM, "1,0,9,X,Y,14,1,Y");
    EXPECT_EQ(machine.attribute_at(23, 0), 0x07);
}

TEST_F(InputTest, InpnumWithoutEchoLeavesTheRowAlone)
{
    const std::int16_t x = declare_number("X", 55);
    fill_screen('x', 0x07);
    rt.pc.set_cursor_type(32, 13);
    machine.type("5\r");
    // The fifth operand turns echo off, and with it the blanking of the row at acceptance.
    run(INPNUM, "1,0,9,X,N,7,0,Y");
    EXPECT_EQ(number(x), 5);
    EXPECT_EQ(cells(23, 0, 80), std::string(80, 'x'));
}

TEST_F(InputTest, InpnumNeverWritesIntoAStringVariable)
{
    const std::int16_t s = declare_string("S", 3, "abc");
    machine.type("5\r");
    run(INPNUM, "1,0,9,S,Y,7,0,Y");
    // The number is entered and accepted as usual; only the store is left out because the target
    // is a string.
    EXPECT_EQ(text(s), "abc");
}

// --- INPSTR ---

struct TextCase
{
    const char* operands;
    std::string keys;
    const char* stored;  // S, 4 characters long, holds "zz" before
    int beeps;
};

// Shown by the test's name and in a failure: the operands and the keys.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.operands << " on " << ::testing::PrintToString(c.keys);
}

class InpstrTest : public InputTest, public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(InpstrTest, ReadsTheTextIntoTheVariable)
{
    const TextCase& given = GetParam();
    // The old text "zz" lets an emptied variable be told from one that was never written.
    const std::int16_t s = declare_string("S", 4, "zz");
    machine.type(given.keys);
    EXPECT_EQ(run(INPSTR, given.operands), 0);
    EXPECT_EQ(text(s), given.stored);
    EXPECT_EQ(beeps(), given.beeps);
}

// The fifth operand sets the case: U stores capitals, L small letters, and N keeps what was typed.
// In "abcd\bx" the Backspace makes room for the x, while in "\bab\b\bc" the first one finds
// nothing to erase and beeps. The 8 beeps of the long script are four punctuation marks, two
// single bytes and two extended keys of two bytes each.
INSTANTIATE_TEST_SUITE_P(Entries, InpstrTest,
                         ::testing::Values(
                             // A space as the first key is the whole entry; Enter alone empties.
                             TextCase{"S,Y,7,0,U,Y", " "s, " ", 0},
                             TextCase{"S,Y,7,0,U,Y", "\r"s, "", 0},
                             TextCase{"S,Y,7,0,U,Y", "a b\r"s, "A B", 0},
                             // Past the declared length only Backspace and Enter work.
                             TextCase{"S,Y,7,0,U,Y", "abcde\r"s, "ABCD", 1},
                             TextCase{"S,Y,7,0,U,Y", "abcd\bx\r"s, "ABCX", 0},
                             TextCase{"S,Y,7,0,L,Y", "AbC\r"s, "abc", 0},
                             TextCase{"S,Y,7,0,N,Y", "AbC\r"s, "AbC", 0},
                             TextCase{"S,Y,7,0,U,Y", "\bab\b\bc\r"s, "C", 1},
                             // Refused: "{", "|", "}", "~", control characters, bytes above 127,
                             // extended keys.
                             TextCase{"S,Y,7,0,U,Y", "{|}~\x01\xC8\0\xF6\0;q\r"s, "Q", 8},
                             TextCase{"S,Y,7,0,U,N", "\0;q\r"s, "Q", 1}));

TEST_F(InputTest, InpstrEchoesUnderTheCursorAndKeepsPromptsFromColumn40)
{
    declare_string("S", 10);
    // Places a prompt character at column 50, outside the first 40 columns, to show that neither
    // echo nor the final blanking reaches it.
    rt.pc.set_cursor_position(23, 50);
    rt.pc.write_character('P', 0x07, 1);
    machine.type("abc\b");
    run_until_keys_run_out(INPSTR, "S,Y,4,7,U,Y");
    EXPECT_EQ(cells(23, 0, 3), "AB ");  // Backspace blanked the C
    // Foreground 4 and background 7 give 7 * 16 + 4 = 0x74.
    EXPECT_EQ(machine.attribute_at(23, 0), 0x74);
    EXPECT_EQ(machine.cursor_column(), 2);
    EXPECT_EQ(machine.cursor_start_line(), 7);
    machine.type("\r");
    run(INPSTR, "S,Y,4,7,U,Y");
    EXPECT_EQ(cells(23, 0, 2), "  ");
    EXPECT_EQ(machine.char_at(23, 50), 'P');
    EXPECT_TRUE(cursor_hidden());
}

TEST_F(InputTest, InpstrIntoAnEightyCharacterVariableEndsByItself)
{
    const std::int16_t s = declare_string("S", 80);
    // There is no Enter here either; the eightieth character must end the entry, or the script
    // would run out.
    machine.type(std::string(80, 'q'));
    run(INPSTR, "S,Y,7,0,U,Y");
    EXPECT_EQ(text(s), std::string(80, 'Q'));
}

TEST_F(InputTest, InpstrEscapeKeepsTheVariable)
{
    const std::int16_t s = declare_string("S", 4, "zz");
    machine.type("ab\0>"s);
    EXPECT_EQ(run(INPSTR, "S,Y,7,0,U,Y"), -4);
    EXPECT_EQ(text(s), "zz");
    EXPECT_TRUE(cursor_hidden());
}

TEST_F(InputTest, InpstrIntoANumericVariableStoresNothing)
{
    const std::int16_t x = declare_number("X", 55);
    machine.type("a\r");
    run(INPSTR, "X,Y,7,0,U,Y");
    EXPECT_EQ(number(x), 55);
    // The letter is refused with a beep, then Enter ends the command and the number stays as it
    // was.
    EXPECT_EQ(beeps(), 1);
}

// --- Key modes ---

TEST_F(InputTest, KeyLoggingWritesEnterAndTheExtendedKeyBytes)
{
    rt.config.key_mode = 'L';
    declare_number("X", 55);
    machine.type("1\r\0D"s);
    run(INPNUM, "1,0,2,X,Y,7,0,Y");
    run(WAITKY, "0,X,Y");
    // The log holds the digit, Enter, and both bytes of F10. The s suffix keeps the zero byte in
    // the comparison.
    EXPECT_EQ(machine.output(), "1\r\0D"s);
}

TEST_F(InputTest, DemonstrationModeWaitsBeforeAndAfterEntriesAndClicksEveryByte)
{
    rt.config.key_mode = 'D';
    rt.config.demo_delay = 40;
    declare_number("X", 55);
    declare_string("S", 4);
    // Returns the hundredths of a second a command took. The keys are scripted before the clock is
    // read, so only the command itself is timed.
    const auto elapsed = [&](auto command, const char* operands, const std::string& keys) {
        machine.type(keys);
        const int before = hundredths_now();
        run(command, operands);
        return hundredths_now() - before;
    };
    // 40 before every input, 20 more after INPNUM and INPSTR, also after an escape.
    const int waitky = elapsed(WAITKY, "0,X,Y", "\r");
    // The upper limits in this test allow less than 10 hundredths beyond the expected waits, so an
    // extra delay of 20 would be caught.
    EXPECT_GE(waitky, 40);
    EXPECT_LT(waitky, 50);
    const int inpnum = elapsed(INPNUM, "1,0,2,X,Y,7,0,Y", "1\r");
    EXPECT_GE(inpnum, 60);
    EXPECT_LT(inpnum, 70);
    const int escaped = elapsed(INPSTR, "S,Y,7,0,U,Y", "\0D"s);
    EXPECT_GE(escaped, 60);
    EXPECT_LT(escaped, 70);
    // One click for each byte read: 1 for Enter, 2 for "1\r" and 2 for the zero byte and code of
    // F10.
    EXPECT_EQ(beeps("beep 1350 5"), 5);
}

TEST_F(InputTest, TypeAheadIsDiscardedOnlyWhenConfiguredN)
{
    const std::int16_t x = declare_number("X", 55);
    rt.config.type_ahead = 'N';
    machine.type_at_keyboard("5");
    machine.type("1\r");
    run(INPNUM, "2,0,99,X,Y,7,0,Y");
    // The 5 was waiting at the keyboard before the command started and is thrown away, which
    // leaves 1.
    EXPECT_EQ(number(x), 1);
    // The setting is compared with its case: a small n does not discard, so the waiting 5 is
    // followed by the 1 and gives 51.
    rt.config.type_ahead = 'n';
    machine.type_at_keyboard("5");
    machine.type("1\r");
    run(INPNUM, "2,0,99,X,Y,7,0,Y");
    EXPECT_EQ(number(x), 51);
}

}  // namespace
}  // namespace verimont::screen::test
