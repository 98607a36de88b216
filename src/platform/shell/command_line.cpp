/*
 * Turns the words of the command line into an Options record, or into the text of the first error.
 * parse_command_line() tells options from the base name; handle_option() looks an option up in
 * kOptionRules, checks whether a value belongs to it and calls the rule's handler, which checks
 * the value and stores it. Throughout the parsing an empty string means success. Rules between
 * options are checked after the last word, so their order does not matter. The remaining functions
 * answer questions about finished options and supply the texts to print.
 */
#include "platform/shell/command_line.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/shell/front_ends.h"
#include "platform/shell/version.h"

namespace verimont::platform {
namespace {

// A handler gives an error text, or "" when the value is right.
using OptionHandler = std::string (*)(Options&, std::string_view value);

// One row of the option table. `takes_value` works both ways: handle_option() demands a '=' where
// it is true and refuses one where it is false.
struct OptionRule
{
    std::string_view name;  // without the leading "--"
    bool takes_value = false;
    OptionHandler handle = nullptr;
};

// The whole text must be the number: from_chars skips no spaces and takes no '+', and the
// comparison with `end` refuses trailing characters. `value` may be changed even on failure ("3x"
// stores 3), so callers must test the result first.
bool parse_int(std::string_view text, int& value)
{
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc{} && stop == end;
}

std::string handle_video(Options& options, std::string_view value)
{
    if (value != kAutomaticVideo && find_front_end(value) == nullptr) {
        return "--video takes " + front_end_choices();
    }
    options.video = value;
    return "";
}

// Plain "virtual" starts at kVirtualClockStart; what follows the word must be '@' and a moment.
// "virtually" passes the prefix test but leaves "ly", which is refused for want of the '@'. The
// moment is parsed into a local, so a refused value leaves the options as they were.
std::string handle_clock(Options& options, std::string_view value)
{
    constexpr std::string_view kSimulated = "virtual";
    if (value == "real") {
        options.clock = ClockChoice::real;
        return "";
    }
    if (value.substr(0, kSimulated.size()) != kSimulated) {
        return "--clock takes real or virtual[@YYYY-MM-DDTHH:MM:SS]";
    }
    std::string_view start = value.substr(kSimulated.size());
    DateTime moment = kVirtualClockStart;
    if (!start.empty() && (start[0] != '@' || !parse_date_time(start.substr(1), moment))) {
        return "--clock=virtual@ takes a date and time YYYY-MM-DDTHH:MM:SS from 1980 to 2099";
    }
    options.clock = ClockChoice::simulated;
    options.clock_start = moment;
    return "";
}

// For "c=data" the letter becomes 'C', the folder is the text from position 2, and it lands in
// `drives[2]`. The length test refuses "C=" without a folder and also guards the read of
// `value[1]`. Giving a letter again replaces its folder.
std::string handle_drive(Options& options, std::string_view value)
{
    char letter = value.empty() ? '\0' : value[0];
    if (letter >= 'a' && letter <= 'z') {
        letter = static_cast<char>(letter - 'a' + 'A');
    }
    if (value.size() < 3 || letter < 'A' || letter > 'Z' || value[1] != '=') {
        return "--drive takes a drive letter and a folder: --drive=L=DIR";
    }
    options.drives[letter - 'A'] = std::filesystem::path(value.substr(2));
    return "";
}

std::string handle_scale(Options& options, std::string_view value)
{
    int scale = 0;
    // 0 is refused: the size that fits the screen is had by leaving the option out.
    if (!parse_int(value, scale) || scale < 1 || scale > kMaxScale) {
        return "--scale takes a whole number from 1 to " + std::to_string(kMaxScale);
    }
    options.scale = scale;
    return "";
}

std::string handle_results(Options& options, std::string_view value)
{
    if (value.empty()) {
        return "--results takes a folder, or none";
    }
    // The word is reserved; a folder of that name has to be written as "./none".
    if (value == "none") {
        options.results = ResultsChoice::none;
    } else {
        options.results = ResultsChoice::folder;
        options.results_folder = std::filesystem::path(value);
    }
    return "";
}

std::string handle_time_factor(Options& options, std::string_view value)
{
    const std::optional<double> factor = parse_time_factor(value);
    if (!factor) {
        return "--time-factor takes a number from 1 to 4 (1.25, 1.5, 2)";
    }
    options.time_factor = *factor;
    return "";
}

// Options that name a file or folder.
template <std::optional<std::filesystem::path> Options::*member>
std::string handle_path(Options& options, std::string_view value)
{
    // handle_option() only makes sure that a '=' is there, so "--keys=" arrives here with an empty
    // value.
    if (value.empty()) {
        return "a file or folder name is missing after '='";
    }
    // The path is only stored; whether it exists is not checked here.
    options.*member = std::filesystem::path(value);
    return "";
}

// The member is a template argument, so each flag gets a plain function that fits OptionHandler.
// The value is ignored because handle_option() has already refused one. A flag can only be
// switched on.
template <bool Options::*member>
std::string handle_flag(Options& options, std::string_view /*value*/)
{
    options.*member = true;
    return "";
}

// The first row with a matching name wins, so names must be unique. A new option needs its row
// here and its lines in usage_text().
constexpr OptionRule kOptionRules[] = {
    {"video", true, handle_video},
    {"keys", true, handle_path<&Options::key_script>},
    {"clock", true, handle_clock},
    {"drive", true, handle_drive},
    {"printer", true, handle_path<&Options::printer>},
    {"dump", true, handle_path<&Options::dump_prefix>},
    {"trace", true, handle_path<&Options::trace_folder>},
    {"run", true, handle_path<&Options::run_file>},
    {"no-journal", false, handle_flag<&Options::no_journal>},
    {"resume", false, handle_flag<&Options::resume>},
    {"record", true, handle_path<&Options::record_file>},
    {"scale", true, handle_scale},
    {"fullscreen", false, handle_flag<&Options::fullscreen>},
    {"results", true, handle_results},
    {"history", false, handle_flag<&Options::history>},
    {"csv", false, handle_flag<&Options::csv>},
    {"time-factor", true, handle_time_factor},
    {"visual-bell", false, handle_flag<&Options::visual_bell>},
    {"help", false, handle_flag<&Options::help>},
    {"version", false, handle_flag<&Options::version>},
};

// `word` must start with "--". Only the first '=' splits it, so "--drive=C=data" gives the name
// "drive" and the value "C=data", whose own '=' is left for handle_drive().
std::string handle_option(Options& options, std::string_view word)
{
    std::string_view body = word.substr(2);
    std::size_t equals = body.find('=');
    // Without a '=' `equals` is npos, and the name is the whole body.
    std::string_view name = body.substr(0, equals);
    for (const OptionRule& rule : kOptionRules) {
        if (rule.name != name) {
            continue;
        }
        if (rule.takes_value && equals == std::string_view::npos) {
            return "--" + std::string(name) + " needs a value: --" + std::string(name) + "=...";
        }
        if (!rule.takes_value && equals != std::string_view::npos) {
            return "--" + std::string(name) + " takes no value";
        }
        // `equals + 1` is valid here, since a missing '=' was refused above for options that take
        // a value.
        std::string_view value = rule.takes_value ? body.substr(equals + 1) : std::string_view{};
        return rule.handle(options, value);
    }
    return "unknown option " + std::string(word);
}

}  // namespace

// "data/sample/KW52" gives the base name "KW52" and the folder "data/sample"; "KW52" alone gives
// the folder ".". Both checks come before the first assignment, so a refused word changes nothing.
std::string set_base_name(Options& options, std::string_view word)
{
    if (options.has_base_name) {
        return "only one BASENAME may be given (found another: " + std::string(word) + ")";
    }
    std::filesystem::path path(word);
    std::string name = path.filename().string();
    if (name.size() > kMaxBaseNameCharacters) {
        return "the base name '" + name + "' is longer than " +
               std::to_string(kMaxBaseNameCharacters) + " characters";
    }
    options.has_base_name = true;
    options.base_name = name;
    options.data_folder = path.has_parent_path() ? path.parent_path() : ".";
    return "";
}

// "1.25" and "2" pass; "+2", "1e0", ".5" and "2." are refused by their form, "5" by its size.
std::optional<double> parse_time_factor(std::string_view text)
{
    // Digits and one decimal point only (no sign, exponent or locale).
    const bool plain = !text.empty() && text.size() <= 8 &&
                       text.find_first_not_of("0123456789.") == std::string_view::npos &&
                       text.find('.') == text.rfind('.') && text.front() != '.' &&
                       text.back() != '.';
    // The copy into a string gives strtod the closing zero that a string_view does not promise.
    // Text of the wrong form becomes 0.0, which the range check below turns into "no factor".
    const double factor = plain ? std::strtod(std::string(text).c_str(), nullptr) : 0.0;
    // Written as negated comparisons, the test would refuse a NaN as well.
    if (!(factor >= kMinTimeFactor) || !(factor <= kMaxTimeFactor)) {
        return std::nullopt;
    }
    return factor;
}

std::string time_factor_text(double factor)
{
    // The fewest decimals that read back as the same number; a factor that
    // parse_time_factor() took has at most seven.
    std::string shown;
    // For 1.25 the tries are "1", "1.2" and "1.25", and only the last reads back equal; 2 stops at
    // once with "2". If none reads back equal, the text with seven decimals is returned.
    for (int decimals = 0; decimals <= 7; ++decimals) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", decimals, factor);
        shown = text;
        if (std::strtod(text, nullptr) == factor) {
            break;
        }
    }
    return shown;
}

// `words` must not contain the program's name, which would be taken for the base name. Parsing
// stops at the first error; the options then hold just what the words before it set.
CommandLine parse_command_line(std::span<const std::string_view> words)
{
    CommandLine line;
    bool options_ended = false;
    for (std::string_view word : words) {
        std::string error;
        // This must be tested before the prefix below, which "--" also matches. After it each word
        // is a base name, so one that starts with '-' can be given as "-- -X".
        if (!options_ended && word == "--") {
            options_ended = true;
        } else if (!options_ended && word.substr(0, 2) == "--") {
            // A single dash with text after it is an error, as there are no short options, while
            // "-" alone goes on as a base name.
            error = handle_option(line.options, word);
        } else if (!options_ended && word.size() > 1 && word[0] == '-') {
            error = "unknown option " + std::string(word);
        } else {
            error = set_base_name(line.options, word);
        }
        if (!error.empty()) {
            line.error = error;
            return line;
        }
    }
    // These pairs can only be judged once all words are read: "--csv --history" is as good as the
    // other order.
    const Options& options = line.options;
    if (options.csv && !options.history) {
        line.error = "--csv goes with --history";
    } else if (options.resume && (options.key_script || options.run_file || options.no_journal)) {
        line.error =
            "--resume goes on with the journal's session: it takes no --keys, --run or "
            "--no-journal";
    }
    return line;
}

// The data folder stands in for a letter without a mapping and for a character that is no letter.
// The range is tested first, so `drives` is indexed only from 0 to 25; 'c' and 'C' both read entry
// 2, the one handle_drive() fills for them.
std::filesystem::path drive_folder(const Options& options, char letter)
{
    if (letter >= 'a' && letter <= 'z') {
        letter = static_cast<char>(letter - 'a' + 'A');
    }
    if (letter < 'A' || letter > 'Z' || options.drives[letter - 'A'].empty()) {
        return options.data_folder;
    }
    return options.drives[letter - 'A'];
}

std::string version_text()
{
    return "verimont " + std::string(kVersion) + "\n";
}

// The limits and defaults in this text are typed out, not taken from the constants: a change to
// kMaxScale, kMaxBaseNameCharacters, kVirtualClockStart or the time factor's range has to be
// repeated here.
std::string usage_text()
{
    return "verimont " + std::string(kVersion) +
           R"( - the practice-test companion

Usage: verimont [OPTIONS] [BASENAME]
       verimont --history [--csv] [--results=DIR] [BASENAME]

BASENAME is the data files' path without extension (data/sample/KW52): its
folder is every DOS drive, its last component (at most 8 characters) the DOS
base name.

Options:
  --video=auto|sdl|term|none
                          front-end: a window where one can open, else the
                          terminal when standard input and output are one,
                          else headless
  --keys=FILE             take the keys from a key script
  --clock=real|virtual[@YYYY-MM-DDTHH:MM:SS]
                          the host's clock, or a simulated one (default start
                          1988-01-05T15:04:05)
  --drive=L=DIR           map drive letter L to folder DIR (repeatable)
  --printer=PATH          where printed screens and the printer device go
  --dump=PREFIX           write the final screen as PREFIX.txt/.attr/.png
  --trace=DIR             write a screen snapshot before every key read and
                          mode set, and DIR/events.log
  --run=FILE              run the statements of FILE instead of the program
  --resume                go on with the unfinished session of BASENAME (or,
                          without one, the latest): its journal replayed,
                          then live with the time left as it was
  --no-journal            keep no journal of this session
  --record=FILE           write the session's keys and clock readings to FILE,
                          a key script that replays the run
  --scale=N               window size: N times 640x480 (1-8; default: the
                          largest that fits the screen)
  --fullscreen            window fills the screen
  --results=DIR|none      where each timed test's results are kept (default:
                          XDG_STATE_HOME/verimont/results when the keys come
                          from the user; none with --keys)
  --history [--csv]       print the kept attempts (of BASENAME's data set, if
                          given) as a table, or as CSV, and end
  --time-factor=F         extended time: the timed sections' clock runs F
                          times slower (1-4: 1.25, 1.5, 2)
  --visual-bell           show every tone (a frame flash, the terminal's
                          visual bell) even where sound plays
  --help, --version       this text, the version

Every session on a data set is journalled in $XDG_STATE_HOME/verimont (default
~/.local/state/verimont), key by key, so that it survives a crash.

Exit status: the program's own (0 after F10, 1 after the main menu's exit),
2 when a data file cannot be opened, 3 when scripted input ran out, 64 for a
wrong command line.
)";
}

}  // namespace verimont::platform
