/*
 * Checks how the words of a command line become either options or an error message. Nearly every
 * test passes its words through parse() and looks at the error first, since the options mean
 * something only when it is empty. Refused words are a table run by one parameterized test, which
 * looks for a piece of the message; accepted words have tests of their own for defaults, values,
 * repeated options and the splitting of the base name from its folder. Drive letters are checked
 * through drive_folder, which combines the mappings with that folder.
 */
#include "platform/shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace verimont::platform {
namespace {

// Taking a vector lets a test write its words as a braced list; the views point at string
// literals, which outlive the call and the result.
CommandLine parse(std::vector<std::string_view> words)
{
    return parse_command_line(words);
}

// Only a piece of the message is kept, so a case fixes what the user must be told and leaves the
// rest of the wording free.
struct ErrorCase
{
    std::vector<std::string_view> words;
    std::string_view error_part;  // a piece of the expected message
};

// Shown by the test's name and in a failure: the words.
void PrintTo(const ErrorCase& c, std::ostream* out)
{
    for (const std::string_view word : c.words) {
        *out << word << ' ';
    }
}

// The fixture is empty because the parameter holds all a case needs; TEST_P requires the class so
// that the table can be attached to it.
class CommandLineErrors : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(CommandLineErrors, NameWhatIsWrong)
{
    // The message is printed on failure, because the search result alone would not show what the
    // parser said.
    CommandLine line = parse(GetParam().words);
    EXPECT_NE(line.error.find(GetParam().error_part), std::string::npos)
        << "message: '" << line.error << "'";
}

// Near misses matter most here. A start time after real@ is refused because only the virtual clock
// takes one, and a date must exist, lie in the allowed years and have two-digit months and days.
// The factor 1e0 equals 1, which is in range, yet is refused for its notation, and 1.5x shows that
// the whole value must be read. An option without its value and one with an empty value get
// different messages.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(
        ErrorCase{{"--colour=red"}, "unknown option --colour=red"},
        ErrorCase{{"-x"}, "unknown option -x"},
        ErrorCase{{"--video=tv"}, "--video takes auto, sdl, term or none"},
        ErrorCase{{"--video"}, "--video needs a value"},
        ErrorCase{{"--keys"}, "--keys needs a value"}, ErrorCase{{"--keys="}, "missing"},
        ErrorCase{{"--help=yes"}, "--help takes no value"},
        ErrorCase{{"--clock=fast"}, "--clock takes real or virtual"},
        ErrorCase{{"--clock=real@1988-01-05T15:04:05"}, "--clock takes real or virtual"},
        ErrorCase{{"--clock=virtual@1988-02-30T10:00:00"}, "YYYY-MM-DDTHH:MM:SS"},
        ErrorCase{{"--clock=virtual@1979-12-31T10:00:00"}, "1980 to 2099"},
        ErrorCase{{"--clock=virtual@1988-01-05T24:00:00"}, "YYYY-MM-DDTHH:MM:SS"},
        ErrorCase{{"--clock=virtual@1988-1-5T10:00:00"}, "YYYY-MM-DDTHH:MM:SS"},
        ErrorCase{{"--clock=virtual1988-01-05T10:00:00"}, "YYYY-MM-DDTHH:MM:SS"},
        ErrorCase{{"--drive=B"}, "--drive=L=DIR"}, ErrorCase{{"--drive=1=pics"}, "--drive=L=DIR"},
        ErrorCase{{"--drive=BB=pics"}, "--drive=L=DIR"},
        ErrorCase{{"--scale=0"}, "--scale takes a whole number from 1 to 8"},
        ErrorCase{{"--scale=9"}, "from 1 to 8"}, ErrorCase{{"--scale=2x"}, "from 1 to 8"},
        ErrorCase{{"data/LONGERNAME"}, "'LONGERNAME' is longer than 8 characters"},
        ErrorCase{{"KW52", "KW53"}, "only one BASENAME"},
        ErrorCase{{"--results="}, "--results takes a folder, or none"},
        ErrorCase{{"--csv"}, "--csv goes with --history"},
        ErrorCase{{"--time-factor=0.5"}, "--time-factor takes a number from 1 to 4"},
        ErrorCase{{"--time-factor=5"}, "from 1 to 4"},
        ErrorCase{{"--time-factor=1e0"}, "from 1 to 4"},
        ErrorCase{{"--time-factor=-2"}, "from 1 to 4"},
        ErrorCase{{"--time-factor=1.5x"}, "from 1 to 4"},
        ErrorCase{{"--time-factor=nan"}, "from 1 to 4"},
        ErrorCase{{"--time-factor=.5"}, "from 1 to 4"}));

TEST(CommandLine, DefaultsWithoutWords)
{
    CommandLine line = parse({});
    ASSERT_EQ(line.error, "");
    const Options& options = line.options;
    EXPECT_EQ(options.video, "auto");
    EXPECT_EQ(options.clock, ClockChoice::real);
    // One check covers all five optional values: a single one that is set makes the whole
    // expression true.
    EXPECT_FALSE(options.key_script || options.printer || options.dump_prefix ||
                 options.trace_folder || options.run_file);
    EXPECT_EQ(options.scale, 0);  // fits the desktop
    EXPECT_FALSE(options.has_base_name);
    EXPECT_EQ(options.base_name, "");
    // With neither a mapping nor a base name, a drive letter falls back to the current folder.
    EXPECT_EQ(drive_folder(options, 'B'), ".");
}

TEST(CommandLine, EveryOptionTakesItsValue)
{
    CommandLine line = parse({"--video=none", "--keys=k.txt", "--clock=virtual", "--drive=b=pics",
                              "--printer=out/prn.txt", "--dump=out/final", "--trace=out/trace",
                              "--run=demo.run", "--scale=3", "--fullscreen", "data/sample/KW52"});
    ASSERT_EQ(line.error, "");
    const Options& options = line.options;
    EXPECT_EQ(options.video, "none");
    EXPECT_EQ(*options.key_script, "k.txt");
    // No start is given after virtual, so the clock keeps its default, of which the next two
    // checks sample the year 1988 and the second 5.
    EXPECT_EQ(options.clock, ClockChoice::simulated);
    EXPECT_EQ(options.clock_start.date.year, 1988);
    EXPECT_EQ(options.clock_start.time.second, 5);
    EXPECT_EQ(*options.printer, "out/prn.txt");
    EXPECT_EQ(*options.dump_prefix, "out/final");
    EXPECT_EQ(*options.trace_folder, "out/trace");
    EXPECT_EQ(*options.run_file, "demo.run");
    EXPECT_EQ(options.scale, 3);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.has_base_name);
    // The word is split at its last slash, so data/sample/KW52 gives this name and the folder
    // data/sample.
    EXPECT_EQ(options.base_name, "KW52");
    EXPECT_EQ(options.data_folder, "data/sample");
}

// The folder of BASENAME is the fallback for letters without a --drive, wherever the words stand:
// here one mapping comes before it and two after. Letters match in either case, both in the option
// and in the lookup.
TEST(CommandLine, BaseNameFolderServesEveryUnmappedDrive)
{
    CommandLine line = parse({"--drive=C=/mnt/c", "data/KW52", "--drive=b=pics", "--drive=B=art"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(drive_folder(line.options, 'A'), "data");
    EXPECT_EQ(drive_folder(line.options, 'b'), "art");  // the last mapping of a letter counts
    EXPECT_EQ(drive_folder(line.options, 'C'), "/mnt/c");
    EXPECT_EQ(drive_folder(line.options, 'Z'), "data");
}

TEST(CommandLine, BaseNameShapes)
{
    struct Case
    {
        std::string_view word;
        std::string_view base_name;
        std::string_view folder;
    };
    // Eight characters is the longest name accepted, and the case is kept as typed. A word ending
    // in a slash names only a folder and leaves the base name empty.
    for (Case c : {Case{"KW52", "KW52", "."}, Case{"ABCDEFGH", "ABCDEFGH", "."},
                   Case{"/srv/data/kw52", "kw52", "/srv/data"}, Case{"data/", "", "data"}}) {
        CommandLine line = parse({c.word});
        ASSERT_EQ(line.error, "") << c.word;
        EXPECT_EQ(line.options.base_name, c.base_name) << c.word;
        EXPECT_EQ(line.options.data_folder, c.folder) << c.word;
    }
}

// After the bare double dash a leading dash has no special meaning; without it such a word would
// be taken for an option, as -x is in the error table.
TEST(CommandLine, DoubleDashEndsTheOptions)
{
    CommandLine line = parse({"--video=none", "--", "-odd"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.options.base_name, "-odd");
}

TEST(CommandLine, VirtualClockStartsWhereAsked)
{
    // The day exists because 2000 is divisible by 400 and so is a leap year, unlike other century
    // years such as 2100.
    CommandLine line = parse({"--clock=virtual@2000-02-29T23:59:58"});
    ASSERT_EQ(line.error, "");
    const DateTime& start = line.options.clock_start;
    EXPECT_EQ(start.date.year, 2000);
    EXPECT_EQ(start.date.month, 2);
    EXPECT_EQ(start.date.day, 29);
    EXPECT_EQ(start.time.hour, 23);
    EXPECT_EQ(start.time.minute, 59);
    EXPECT_EQ(start.time.second, 58);
}

// A later word replaces the earlier one without an error, even when it only restores the default.
TEST(CommandLine, LastOfARepeatedOptionCounts)
{
    CommandLine line = parse({"--clock=virtual", "--clock=real", "--video=none", "--video=auto"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.options.clock, ClockChoice::real);
    EXPECT_EQ(line.options.video, "auto");
}

TEST(CommandLine, ResultsHistoryAndExtendedTime)
{
    // The --csv option is accepted here because --history is also given; alone it is an error.
    CommandLine line = parse(
        {"--results=kept", "--history", "--csv", "--time-factor=1.25", "--visual-bell", "KW52"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.options.results, ResultsChoice::folder);
    EXPECT_EQ(line.options.results_folder, "kept");
    EXPECT_TRUE(line.options.history);
    EXPECT_TRUE(line.options.csv);
    EXPECT_DOUBLE_EQ(line.options.time_factor, 1.25);
    EXPECT_TRUE(line.options.visual_bell);
    // Three outcomes are kept apart: automatic when nothing is said, none when results are turned
    // off, and folder when one is named.
    EXPECT_EQ(parse({}).options.results, ResultsChoice::automatic);
    EXPECT_EQ(parse({"--results=none"}).options.results, ResultsChoice::none);
}

TEST(CommandLine, HelpAndVersion)
{
    // Neither option ends the parsing, so both flags are set from one line and the caller can
    // decide which to act on.
    CommandLine line = parse({"--help", "--version"});
    ASSERT_EQ(line.error, "");
    EXPECT_TRUE(line.options.help);
    EXPECT_TRUE(line.options.version);
    EXPECT_NE(usage_text().find("Usage: verimont [OPTIONS] [BASENAME]"), std::string::npos);
}

}  // namespace
}  // namespace verimont::platform
