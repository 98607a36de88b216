/*
 * Checks the decoding of terminal input, where a key may be one byte, a UTF-8 character or an
 * escape sequence, into PC key bytes. decode_terminal_key takes the key at the front of the input
 * and reports how many bytes it used; the caller erases those and calls again. Its second argument
 * tells whether the escape delay has passed: while it is false an unfinished sequence consumes
 * nothing, and once it is true the bytes at hand must be settled as keys.
 */
#include "platform/term/term_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verimont::platform {
namespace {

// Every key of `input`, decoded as the host does once the escape delay
// has passed.
std::vector<int> keys_of(std::string input)
{
    std::vector<int> bytes;
    // The guard bounds the loop at 100 keys, so a decoding error fails the test instead of hanging
    // it.
    for (int guard = 0; !input.empty() && guard < 100; ++guard) {
        const DecodedKey decoded = decode_terminal_key(input, true);
        EXPECT_GT(decoded.consumed, 0) << input;
        bytes.insert(bytes.end(), decoded.key.bytes.begin(),
                     decoded.key.bytes.begin() + decoded.key.count);
        // At least one byte goes even if the decoder consumed none, which the check above has
        // already reported.
        input.erase(0, static_cast<std::size_t>(std::max(decoded.consumed, 1)));
    }
    return bytes;
}

struct SequenceCase
{
    const char* name = "";
    std::string input;
    std::vector<int> bytes;
};

TEST(DecodeTerminalKey, GivesThePcKeyBytes)
{
    // The number after the semicolon is the modifier: 2 is Shift, 3 Alt and 5 Ctrl. A complete
    // sequence without a PC code is consumed whole and gives no bytes, so the 'x' after "\x1B[99~"
    // is still read as a key of its own.
    const std::vector<SequenceCase> cases = {
        {"letter", "a", {'a'}},
        {"Enter", "\r", {13}},
        {"Backspace as DEL", "\x7F", {8}},
        {"Backspace as Ctrl+H", "\x08", {8}},
        {"Tab", "\t", {9}},
        {"Shift+Tab", "\x1B[Z", {0, 15}},
        {"Esc alone", "\x1B", {27}},
        {"Ctrl+A", "\x01", {1}},
        {"CP437 letter", "\xC3\xA9", {0x82}},
        {"CP437 line drawing", "\xE2\x95\x90", {0xCD}},
        {"no CP437 form", "\xE2\x82\xAC", {}},
        {"F1 (SS3)", "\x1BOP", {0, 59}},
        {"F4 (CSI)", "\x1B[S", {0, 62}},
        {"F5", "\x1B[15~", {0, 63}},
        {"F10", "\x1B[21~", {0, 68}},
        {"F11", "\x1B[23~", {0, 133}},
        {"F12", "\x1B[24~", {0, 134}},
        {"Linux console F1", "\x1B[[A", {0, 59}},
        {"Shift+F1", "\x1B[1;2P", {0, 84}},
        {"Ctrl+F10", "\x1B[21;5~", {0, 103}},
        {"Alt+F4", "\x1B[1;3S", {0, 107}},
        {"Shift+F12", "\x1B[24;2~", {0, 136}},
        {"Up", "\x1B[A", {0, 72}},
        {"Up in application mode", "\x1BOA", {0, 72}},
        {"Down", "\x1B[B", {0, 80}},
        {"Right", "\x1B[C", {0, 77}},
        {"Left", "\x1B[D", {0, 75}},
        {"Ctrl+Left", "\x1B[1;5D", {0, 115}},
        {"Ctrl+Up (no PC code)", "\x1B[1;5A", {}},
        {"Home", "\x1B[H", {0, 71}},
        {"Home as 1~", "\x1B[1~", {0, 71}},
        {"End", "\x1B[F", {0, 79}},
        {"End as 4~", "\x1B[4~", {0, 79}},
        {"Ctrl+Home", "\x1B[1;5H", {0, 119}},
        {"PgUp", "\x1B[5~", {0, 73}},
        {"PgDn", "\x1B[6~", {0, 81}},
        {"Ctrl+PgUp", "\x1B[5;5~", {0, 132}},
        {"Ins", "\x1B[2~", {0, 82}},
        {"Del", "\x1B[3~", {0, 83}},
        {"unknown sequence dropped", "\x1B[99~x", {'x'}},
        {"Alt+letter types the letter", "\x1Bq", {'q'}},
        {"Esc then Esc", "\x1B\x1B", {27, 27}},
        {"keys one after another", "\x1B[A\x1BOPz\r", {0, 72, 0, 59, 'z', 13}},
    };
    for (const SequenceCase& c : cases) {
        EXPECT_EQ(keys_of(c.input), c.bytes) << c.name;
    }
}

TEST(DecodeTerminalKey, WaitsForTheRestOfASequenceUntilTheEscapeDelay)
{
    // The last start is two bytes of a three-byte UTF-8 character, so waiting is not limited to
    // input that begins with Esc.
    for (const std::string start : {"\x1B", "\x1B[", "\x1B[1;5", "\x1BO", "\xE2\x95"}) {
        EXPECT_EQ(decode_terminal_key(start, false).consumed, 0) << start.size();
    }
    // Once the delay has passed, an unfinished sequence was Esc and keys.
    EXPECT_EQ(keys_of("\x1B["), (std::vector<int>{27, '['}));
}

TEST(DecodeTerminalKey, DropsAnOverlongSequenceWithoutWaitingForever)
{
    // The digits never reach a final byte, so the decoder must give up by length although the
    // delay has not passed; consuming 0 here would leave the input stuck.
    const std::string endless = "\x1B[" + std::string(40, '1');
    const DecodedKey decoded = decode_terminal_key(endless, false);
    EXPECT_GT(decoded.consumed, 0);
    EXPECT_EQ(decoded.key.count, 0);
}

}  // namespace
}  // namespace verimont::platform
