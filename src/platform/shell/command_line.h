// The host command line: `verimont [OPTIONS] BASENAME`.
//
// Parsing only looks at the words; it touches no file. BASENAME is a host
// path without extension: its folder becomes the current DOS drive and every
// drive letter not mapped by --drive, and its last component (at most eight
// characters) is the DOS base name that the program sees.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/edge/clocks.h"
#include "platform/edge/host.h"

namespace verimont::platform {

// The exit status of a wrong command line.
inline constexpr int kUsageExitStatus = 64;

// --video=auto: the first front-end that can show here (front_ends.h).
inline constexpr std::string_view kAutomaticVideo = "auto";

// Where the results of a timed test are kept: the user's state folder
// where keys come from the user (not from a key script), a folder of the
// user's choosing, or nowhere.
enum class ResultsChoice
{
    automatic,
    folder,
    none
};

// The extended-time factors --time-factor takes.
inline constexpr double kMinTimeFactor = 1.0;
inline constexpr double kMaxTimeFactor = 4.0;

inline constexpr int kDriveLetters = 26;
inline constexpr int kMaxBaseNameCharacters = 8;
inline constexpr int kDefaultScale = 0;  // the largest window that fits the desktop
inline constexpr int kMaxScale = 8;

struct Options
{
    std::string video{kAutomaticVideo};  // "auto" or a front-end's name
    std::optional<std::filesystem::path> key_script;
    ClockChoice clock = ClockChoice::real;
    DateTime clock_start = kVirtualClockStart;  // where the simulated clock starts
    // Folder of each drive letter A-Z; empty: the base name's folder.
    std::array<std::filesystem::path, kDriveLetters> drives;
    std::optional<std::filesystem::path> printer;
    std::optional<std::filesystem::path> dump_prefix;
    std::optional<std::filesystem::path> trace_folder;
    std::optional<std::filesystem::path> run_file;
    // The session's journal: none (--no-journal); replayed first (--resume);
    // also written to a file of the user's (--record=FILE).
    bool no_journal = false;
    bool resume = false;
    std::optional<std::filesystem::path> record_file;
    int scale = kDefaultScale;
    bool fullscreen = false;
    ResultsChoice results = ResultsChoice::automatic;
    std::filesystem::path results_folder;  // with ResultsChoice::folder
    bool history = false;                  // print the kept attempts instead of running
    bool csv = false;                      // ... as CSV
    double time_factor = 1.0;              // the timed sheets' clock runs this much slower
    bool visual_bell = false;              // every tone also shown, sound device or not
    bool help = false;
    bool version = false;
    // From BASENAME: the folder of the data files ("." when it names none)
    // and the DOS base name ("" without a BASENAME).
    std::filesystem::path data_folder = ".";
    std::string base_name;
    bool has_base_name = false;
    // Where files that the data folder does not hold are created instead
    // (the installed sample's print file); empty: in the data folder.
    std::filesystem::path created_apart;
};

struct CommandLine
{
    Options options;
    std::string error;  // empty when the command line is right
};

// The words after the program name.
CommandLine parse_command_line(std::span<const std::string_view> words);

// BASENAME as the command line gives it: its folder and its last
// component. An error when one is given already or the name is too long.
std::string set_base_name(Options& options, std::string_view base_name);

// The folder that drive `letter` (A-Z) is mapped to.
std::filesystem::path drive_folder(const Options& options, char letter);

// A factor as --time-factor takes it (digits with at most one decimal
// point, from 1 to 4); none for any other text.
std::optional<double> parse_time_factor(std::string_view text);
// A factor in the fewest decimals that read back as the same number
// ("1.25", "2"), which parse_time_factor() reads.
std::string time_factor_text(double factor);

// The --help and --version texts.
std::string usage_text();
std::string version_text();

}  // namespace verimont::platform
