/*
 * Checks how script text becomes a list of key, wait and snapshot items, and which message comes
 * back when it cannot. Good scripts are mostly flattened by steps() into strings, so that one
 * comparison covers both the items and their order. Bad ones are judged by the error text, which
 * carries the line number and the token, and by an empty item list. The last test goes through
 * real files, where the file name is put before the message.
 */
#include "platform/shell/key_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace verimont::platform {
namespace {

// The key bytes of a script, with its waits and snapshots written in as
// "W<hundredths>" and "S<name>" so that their places among the keys show.
std::vector<std::string> steps(std::string_view text)
{
    KeyScript script = parse_key_script(text);
    // An unexpected error fails the test but does not stop it; the text is printed to tell which
    // script of a table was at fault.
    EXPECT_EQ(script.error, "") << text;
    std::vector<std::string> result;
    for (const KeyScriptItem& item : script.items) {
        switch (item.action) {
            case KeyScriptAction::key:
                result.push_back(std::to_string(item.byte));
                break;
            case KeyScriptAction::wait:
                result.push_back("W" + std::to_string(item.wait_hundredths));
                break;
            case KeyScriptAction::snap:
                // The item holds only an index into snap_names; at() throws on an index out of
                // range, which fails the test.
                result.push_back("S" + script.snap_names.at(item.snap));
                break;
        }
    }
    return result;
}

using Steps = std::vector<std::string>;

TEST(KeyScript, EveryKeyTokenGivesItsBytes)
{
    struct Case
    {
        std::string_view token;
        Steps bytes;
    };
    // Keys without a character give two bytes, 0 and then a code, so F1 is 0, 59. A bare number
    // from 0 to 255 is one raw byte, with leading zeros allowed, and stays decimal: 007 is 7.
    // Inside quotes a space or # is ordinary text, and empty quotes give no bytes.
    const Case cases[] = {
        {"ENTER", {"13"}},
        {"SPACE", {"32"}},
        {"BS", {"8"}},
        {"ESC", {"27"}},
        {"TAB", {"9"}},
        {"F1", {"0", "59"}},
        {"F2", {"0", "60"}},
        {"F3", {"0", "61"}},
        {"F4", {"0", "62"}},
        {"F5", {"0", "63"}},
        {"F6", {"0", "64"}},
        {"F7", {"0", "65"}},
        {"F8", {"0", "66"}},
        {"F9", {"0", "67"}},
        {"F10", {"0", "68"}},
        {"PGUP", {"0", "73"}},
        {"PGDN", {"0", "81"}},
        {"HOME", {"0", "71"}},
        {"END", {"0", "79"}},
        {"UP", {"0", "72"}},
        {"DOWN", {"0", "80"}},
        {"LEFT", {"0", "75"}},
        {"RIGHT", {"0", "77"}},
        {"INS", {"0", "82"}},
        {"DEL", {"0", "83"}},
        {"0", {"0"}},
        {"255", {"255"}},
        {"007", {"7"}},
        {"\"Ab 1\"", {"65", "98", "32", "49"}},
        {"\"\"", {}},
        {"\"#x\"", {"35", "120"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(steps(c.token), c.bytes) << c.token;
    }
}

TEST(KeyScript, WaitsAndSnapshotsKeepTheirPlaceAmongTheKeys)
{
    // Waits are kept in hundredths of a second: 90s is 9000, 25m is 25 * 60 * 100 = 150000, and
    // 150cs is 150. The last WAIT has its time on the next line, since a line end separates tokens
    // just as a space does.
    EXPECT_EQ(steps("\"2\" ENTER  # the timed test\n"
                    "WAIT 90s SNAP sheet\n"
                    "WAIT 25m WAIT\n150cs F4\n"),
              (Steps{"50", "13", "W9000", "Ssheet", "W150000", "W150", "0", "62"}));
}

TEST(KeyScript, CommentsAndBlankLinesGiveNothing)
{
    EXPECT_EQ(steps("# nothing but comments\n\n   # and blanks\t\r\n"), Steps{});
    EXPECT_EQ(steps("ENTER# straight after a token\nESC"), (Steps{"13", "27"}));
}

TEST(KeyScript, ErrorsNameTheLineAndTheToken)
{
    struct Case
    {
        std::string_view text;
        std::string_view error;
    };
    const Case cases[] = {
        {"ENTER\n\nenter", "3: unknown key `enter`"},
        {"256", "1: unknown key `256`"},
        {"-1", "1: unknown key `-1`"},
        {"F11", "1: unknown key `F11`"},
        {"ENTER\n\"abc\nESC", "2: text without its closing quote `\"abc`"},
        {"\"a\"b", "1: a space must follow the closing quote of `\"a\"b`"},
        {"WAIT 90", "1: WAIT takes a time like 90s, 25m or 150cs: `90`"},
        {"WAIT 1h", "1: WAIT takes a time like 90s, 25m or 150cs: `1h`"},
        {"WAIT s", "1: WAIT takes a time like 90s, 25m or 150cs: `s`"},
        {"WAIT -5s", "1: WAIT takes a time like 90s, 25m or 150cs: `-5s`"},
        {"WAIT 99999999999999999999m", "1: WAIT takes a time"},
        {"ENTER\nWAIT", "2: missing operand after `WAIT`"},
        {"SNAP", "1: missing operand after `SNAP`"},
    };
    for (const Case& c : cases) {
        KeyScript script = parse_key_script(c.text);
        // Only the start is compared, so an expected text may stop early, as the one for the
        // oversized time does.
        EXPECT_EQ(script.error.substr(0, c.error.size()), c.error) << c.text;
        // Keys read before the error are dropped too: the ENTER ahead of a bad token must not be
        // left to play.
        EXPECT_TRUE(script.items.empty()) << c.text;
    }
}

TEST(KeyScript, LinesAreUnboundedButTokensAreBoundedByWhatAnInputCanUse)
{
    std::string one_line;
    for (int k = 0; k < 400; ++k) {
        one_line += "ENTER ";
    }
    EXPECT_EQ(parse_key_script(one_line).items.size(), 400U);
    EXPECT_EQ(parse_key_script("# " + std::string(5000, '#') + "\nENTER").items.size(), 1U);
    // The limit of 80 counts the characters between the quotes, so this token of 82 characters
    // still passes.
    const std::string longest = "\"" + std::string(80, 'a') + "\"";
    EXPECT_EQ(parse_key_script(longest).items.size(), 80U);

    const std::string long_text = "ENTER\n\"" + std::string(81, 'a') + "\"\n";
    // The message shows the first 40 characters of the token. Here the opening quote is one of
    // them, which leaves 39 letters.
    EXPECT_EQ(parse_key_script(long_text).error,
              "2: text longer than 80 characters `\"" + std::string(39, 'a') + "...`");
    const std::string long_word = "SNAP " + std::string(256, 'n');
    EXPECT_EQ(parse_key_script(long_word).error,
              "1: token longer than 255 characters `" + std::string(40, 'n') + "...`");
    EXPECT_TRUE(parse_key_script(long_word).items.empty());
}

TEST(KeyScript, FileErrorsNameTheFile)
{
    // The random number keeps runs at the same time from sharing a folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("verimont_key_script_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / "keys.txt";
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // script is loaded.
    std::ofstream(file) << "ENTER\nF4 NOKEY\n";

    KeyScript script = load_key_script(file);
    EXPECT_EQ(script.error, file.string() + ":2: unknown key `NOKEY`");

    // Opening the file again this way empties it first, so the bad line is gone.
    std::ofstream(file) << "\"1\" ENTER\n";
    EXPECT_EQ(load_key_script(file).items.size(), 2U);
    // A folder opens as a stream but cannot be read.
    EXPECT_EQ(load_key_script(folder).error, folder.string() + ": cannot be read");

    std::filesystem::remove_all(folder);
    // A file that does not exist gives the same message as a folder.
    EXPECT_EQ(load_key_script(file).error, file.string() + ": cannot be read");
}

}  // namespace
}  // namespace verimont::platform
