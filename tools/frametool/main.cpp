// frametool: builds the frame file and index from a readable source, and
// writes the source of a frame file and index.
//
//   frametool build SOURCE BASENAME                  writes BASENAME.FRM and BASENAME.IND
//   frametool dump BASENAME [SOURCE] [--terminator=C]
//   frametool check BASENAME [--terminator=C] [--highlight=C] [--display=C]
//                                                    what the application expects
//
// dump and check need the frame terminator: --terminator=C (a character, or
// an escape such as \x1A), else the last byte of BASENAME.CFG; check also
// needs the highlight character: --highlight=C, else BASENAME.CFG's, and the
// display kind ("C" colour, anything else monochrome; the contrast of
// highlighted words is measured on the colour display): --display=C, else
// BASENAME.CFG's.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/source_file.h"
#include "authoring/text_escapes.h"
#include "frametool/figure_check.h"
#include "frametool/frame_check.h"
#include "frametool/frame_contrast.h"
#include "frametool/frame_files.h"
#include "frametool/frame_source.h"
#include "screen/configuration_record.h"

namespace {

using namespace verimont;

// Returned for a command line that cannot be understood; a caught exception or problems found by
// check give 1 instead, so a script can tell them apart.
constexpr int kUsageStatus = 64;
// The equals sign is part of each prefix, so what follows it is the value, even when that is
// empty. A bare "--terminator" does not match and counts as a path.
constexpr std::string_view kTerminatorOption = "--terminator=";
constexpr std::string_view kHighlightOption = "--highlight=";
constexpr std::string_view kDisplayOption = "--display=";

int usage()
{
    std::cerr << "usage: frametool build SOURCE BASENAME\n"
                 "       frametool dump BASENAME [SOURCE] [--terminator=C]\n"
                 "       frametool check BASENAME [--terminator=C] [--highlight=C] [--display=C]\n";
    return kUsageStatus;
}

// Appends as plain text rather than replacing an extension, so a dot in the base name survives:
// "TEST.A" with ".FRM" gives "TEST.A.FRM".
std::filesystem::path with_extension(std::string_view base_name, std::string_view extension)
{
    return std::string(base_name) + std::string(extension);
}

// A byte of the configuration record: the option's character, else the
// record's byte at `offset`.
char record_byte(std::string_view base_name, std::optional<std::string_view> option,
                 std::string_view option_name, std::size_t offset)
{
    // A given option is settled here without looking for the .CFG file, so a command whose options
    // are all given runs without a configuration record.
    if (option) {
        const std::string bytes = authoring::unescape_bytes(*option);
        // The length is tested after the escapes are decoded: \x1A is four typed characters but
        // one byte. An empty value gives no bytes and is refused too.
        if (bytes.size() != 1) {
            throw std::runtime_error(std::string(option_name) + " takes one character");
        }
        return bytes[0];
    }
    const std::filesystem::path record_path = with_extension(base_name, ".CFG");
    if (!std::filesystem::exists(record_path)) {
        // The option name comes with its dashes and without the equals sign; substr(2) turns
        // "--terminator" into "terminator" for the message.
        throw std::runtime_error(record_path.string() + " does not exist to give the " +
                                 std::string(option_name.substr(2)) + "; give it with " +
                                 std::string(option_name) + "=C");
    }
    const std::string record = authoring::read_whole_file(record_path);
    // The whole record must be present, whichever byte is wanted, so an offset inside the record
    // is also inside the string read below. A longer file is accepted.
    if (record.size() < screen::kConfigRecordBytes) {
        throw std::runtime_error("the configuration record is too short to give the " +
                                 std::string(option_name.substr(2)));
    }
    return record[offset];
}

// Looks the field up by name in the record's own table, so that offsets are not repeated here. The
// callers pass fixed names, so a miss is a mistake in the program, not in the user's input, hence
// the logic_error.
std::size_t field_offset(std::string_view name)
{
    for (const screen::ConfigField& field : screen::kConfigFields) {
        if (field.name == name) {
            return static_cast<std::size_t>(field.offset);
        }
    }
    throw std::logic_error("the configuration record has no " + std::string(name));
}

char terminator_of(std::string_view base_name, std::optional<std::string_view> option)
{
    // Counted from the fixed record size, not from the end of the file, so bytes after the record
    // do not change the result.
    return record_byte(base_name, option, "--terminator", screen::kConfigRecordBytes - 1);
}

int build(std::string_view source_path, std::string_view base_name)
{
    const std::string source = authoring::read_whole_file(source_path);
    // Parsing and building finish in memory before anything is written, so an exception from
    // either leaves existing output files as they were.
    const frametool::FrameFiles files = frametool::build_frame_files(
        frametool::parse_frame_source(source, source_path), source_path);
    frametool::write_frame_files(files, std::string(base_name));
    return 0;
}

// The words after the command: paths, and the terminator option.
struct Arguments
{
    // These views point into argv's strings, which last as long as the process; nothing is copied.
    std::vector<std::string_view> paths;
    // Without a value the option was absent and the configuration record is used; an empty view
    // means it was given with nothing after the equals sign, which record_byte refuses.
    std::optional<std::string_view> terminator;
    std::optional<std::string_view> highlight;
    std::optional<std::string_view> display;
};

Arguments arguments_of(const std::vector<std::string_view>& words)
{
    Arguments arguments;
    // Options may stand before, between or after the paths. A repeated option keeps its last
    // value, and the paths keep their order, which tells the base name from the output file.
    for (std::string_view word : words) {
        if (word.starts_with(kTerminatorOption)) {
            arguments.terminator = word.substr(kTerminatorOption.size());
        } else if (word.starts_with(kHighlightOption)) {
            arguments.highlight = word.substr(kHighlightOption.size());
        } else if (word.starts_with(kDisplayOption)) {
            arguments.display = word.substr(kDisplayOption.size());
        } else {
            arguments.paths.push_back(word);
        }
    }
    return arguments;
}

frametool::FrameFiles read_frame_files(std::string_view base_name)
{
    return {authoring::read_whole_file(with_extension(base_name, ".FRM")),
            authoring::read_whole_file(with_extension(base_name, ".IND"))};
}

int dump(const Arguments& arguments)
{
    if (arguments.paths.empty() || arguments.paths.size() > 2) {
        return usage();
    }
    const std::string_view base_name = arguments.paths[0];
    // The source text is complete before the output is opened, so a failed read or a missing
    // terminator does not touch an existing SOURCE file.
    const std::string source = frametool::format_frame_source(frametool::dump_frame_files(
        read_frame_files(base_name), terminator_of(base_name, arguments.terminator)));
    if (arguments.paths.size() == 2) {
        authoring::write_whole_file(arguments.paths[1], source);
    } else {
        std::cout << source;
    }
    return 0;
}

int check(const Arguments& arguments)
{
    if (arguments.paths.size() != 1) {
        return usage();
    }
    const std::string_view base_name = arguments.paths[0];
    const char terminator = terminator_of(base_name, arguments.terminator);
    const char highlight =
        record_byte(base_name, arguments.highlight, "--highlight", field_offset("highlight_char"));
    // Only a capital C selects the colour display; a lower-case c counts as monochrome.
    const bool colour_display =
        record_byte(base_name, arguments.display, "--display", field_offset("display_kind")) == 'C';
    const frametool::FrameFiles files = read_frame_files(base_name);
    // The three checks add to one list, and each runs whatever the ones before it found. Printing
    // waits for the last, so an exception on the way shows only the error message.
    std::vector<std::string> problems = frametool::check_frame_files(files, terminator, highlight);
    for (std::string& problem :
         frametool::check_highlight_contrast(files, terminator, highlight, colour_display)) {
        problems.push_back(std::move(problem));
    }
    for (std::string& problem :
         frametool::check_figures(std::string(base_name), terminator, highlight)) {
        problems.push_back(std::move(problem));
    }
    for (const std::string& problem : problems) {
        std::cout << base_name << ": " << problem << '\n';
    }
    // Problems found share status 1 with exceptions; the problems go to standard output and the
    // error message to standard error.
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (words.empty()) {
        return usage();
    }
    try {
        // build takes exactly two words after it and has no options, so it is matched before the
        // words are sorted. With another count it falls through to the usage text at the end.
        if (words[0] == "build" && words.size() == 3) {
            return build(words[1], words[2]);
        }
        const Arguments arguments = arguments_of({words.begin() + 1, words.end()});
        if (words[0] == "dump") {
            return dump(arguments);
        }
        if (words[0] == "check") {
            return check(arguments);
        }
    } catch (const std::exception& error) {
        std::cerr << "frametool: " << error.what() << '\n';
        return 1;
    }
    return usage();
}
