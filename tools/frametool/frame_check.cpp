/*
 * Reads the frames the program uses one by one and gathers a text line for each problem found,
 * without stopping at the first. Menus and messages come first, then each section's frames
 * followed by its answer key, and the score tables last. One reader fetches a frame and tests what
 * holds for all of them; its text then goes to the check for its kind. They append to the same
 * list, so its order is the order of the checks.
 */
#include "frametool/frame_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "authoring/shown_text.h"
#include "authoring/test_frames.h"
#include "frametool/program_frames.h"

namespace verimont::frametool {

namespace {

constexpr int kScreenColumns = 80;
// Counts the text without its terminator but with its line breaks. The message in
// check_frame_files spells the number out, so change both together.
constexpr std::size_t kMaxFrameCharacters = 1920;
constexpr std::string_view kLineBreak = "\r\n";

// A text frame shown with DISPLY at (row, column), with `rows` rows and the
// columns up to `last_column` to itself.
struct ShownFrame
{
    std::int32_t number = 0;
    int row = 0;
    int column = 0;
    int rows = 0;
    std::string_view what;
    // Columns count from 0 and this one is still usable, so the default of 79 reaches the screen's
    // right edge.
    int last_column = kScreenColumns - 1;
};

// The practice messages stay inside the columns 1-75 of rows 20 and 21,
// which the program blanks before it shows them.
constexpr std::array kShownFrames{
    ShownFrame{792, 20, 10, 2, "practice message after a wrong answer", 75},
    ShownFrame{793, 20, 4, 2, "answer row instructions", 75},
    ShownFrame{794, 3, 1, 3, "answer list heading"},
    ShownFrame{795, 21, 1, 2, "answer list prompt"},
    ShownFrame{797, 6, 6, 17, "review menu"},
    ShownFrame{798, 6, 5, 17, "results menu"},
    ShownFrame{799, 4, 5, 19, "main menu"},
    ShownFrame{802, 6, 5, 17, "practice section menu"},
};

struct AnswerKey
{
    std::int32_t number = 0;
    int questions = 0;
};

struct ConversionTable
{
    std::int32_t number = 0;
    int elements = 0;  // raw scores 0 to elements - 1
};

// The element count is one more than the highest raw score: frame 812 needs 77 elements for the
// raw scores 0 to 76.
constexpr std::array kConversionTables{ConversionTable{812, 77}, ConversionTable{813, 77},
                                       ConversionTable{814, 61}, ConversionTable{815, 61},
                                       ConversionTable{816, 51}, ConversionTable{817, 51}};

// What DUM2 keeps of a table value.
constexpr std::size_t kTableValueCharacters = 4;

std::string frame_name(std::int32_t number)
{
    return "frame " + std::to_string(number);
}

// Measures the lines that shown_lines gives rather than the raw text, since the screen area has to
// hold what is displayed. Each line that is too wide gets its own problem, and too many lines add
// one more, so a single frame can be reported several times.
void check_fit(std::int32_t number, std::string_view what, const ScreenArea& area,
               std::string_view text, char highlight, std::vector<std::string>& problems)
{
    const std::vector<std::string> lines = authoring::shown_lines(text, highlight);
    const std::string name = frame_name(number) + " (" + std::string(what) + ")";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (static_cast<int>(lines[i].size()) > area.columns) {
            problems.push_back(name + ": line " + std::to_string(i + 1) + " shows " +
                               std::to_string(lines[i].size()) + " characters; from column " +
                               std::to_string(area.column) + " only " +
                               std::to_string(area.columns) + " fit");
        }
    }
    if (static_cast<int>(lines.size()) > area.lines) {
        problems.push_back(name + ": " + std::to_string(lines.size()) + " lines; from row " +
                           std::to_string(area.row) + " only " + std::to_string(area.lines) +
                           " fit");
    }
}

// Line breaks are dropped first, so a key may be spread over several lines. A blank is kept: it
// counts as a letter and then fails the A to E test.
void check_key(const AnswerKey& key, std::string_view text, std::vector<std::string>& problems)
{
    std::string letters;
    std::copy_if(text.begin(), text.end(), std::back_inserter(letters),
                 [](char c) { return c != '\r' && c != '\n'; });
    if (static_cast<int>(letters.size()) != key.questions) {
        problems.push_back(frame_name(key.number) +
                           " (answer key): " + std::to_string(letters.size()) + " letters for " +
                           std::to_string(key.questions) + " questions");
    }
    // Finds just the first bad letter, and lower case is bad too. With line breaks gone, the
    // position plus one is the question number: "ABX", CR LF, "D" becomes "ABXD", where X at index
    // 2 is question 3.
    const auto wrong =
        std::find_if(letters.begin(), letters.end(), [](char c) { return c < 'A' || c > 'E'; });
    if (wrong != letters.end()) {
        problems.push_back(frame_name(key.number) + " (answer key): question " +
                           std::to_string(wrong - letters.begin() + 1) + " has no letter A to E");
    }
}

// Element e is the text after the (2e + 1)-th "@" up to the next "@".
std::vector<std::string_view> elements_of(std::string_view text)
{
    // These views point into the caller's text, which must outlive them.
    std::vector<std::string_view> elements;
    std::size_t at = text.find('@');
    while (at != std::string_view::npos) {
        // Without a closing "@" find gives npos, which min turns into the text's size, so a last
        // element left open runs to the end of the text.
        const std::size_t end = std::min(text.find('@', at + 1), text.size());
        elements.push_back(text.substr(at + 1, end - at - 1));
        // The search resumes after the closing "@", so whatever stands between two elements is
        // skipped. In "@200@ @210@" the first pair is at 0 and 4, the next at 6 and 10, giving
        // "200" and "210".
        at = end < text.size() ? text.find('@', end + 1) : std::string_view::npos;
    }
    return elements;
}

void check_table(const ConversionTable& table, std::string_view text,
                 std::vector<std::string>& problems)
{
    const std::vector<std::string_view> elements = elements_of(text);
    // Only a shortage is a problem; elements beyond the last raw score pass this test but still go
    // through the length test below.
    if (static_cast<int>(elements.size()) < table.elements) {
        problems.push_back(frame_name(table.number) +
                           " (score table): " + std::to_string(elements.size()) +
                           " elements; raw scores 0 to " + std::to_string(table.elements - 1) +
                           " need " + std::to_string(table.elements));
    }
    // The index e is the raw score, so the number in the message leads straight to the table
    // entry. Line breaks inside an element are left out of its length.
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const auto characters = static_cast<std::size_t>(std::count_if(
            elements[e].begin(), elements[e].end(), [](char c) { return c != '\r' && c != '\n'; }));
        if (characters > kTableValueCharacters) {
            problems.push_back(frame_name(table.number) + " (score table): element " +
                               std::to_string(e) + " \"" + std::string(elements[e]) +
                               "\" is longer than 4 characters");
        }
    }
}

}  // namespace

std::vector<std::string> check_frame_files(const FrameFiles& files, char terminator, char highlight)
{
    std::vector<std::string> problems;
    // Yields nothing only for a frame that read_frame cannot find. One without a terminator or
    // with too many characters is reported and its text still returned, so its content is checked
    // in the same run.
    auto text_of = [&](std::int32_t number) -> std::optional<std::string> {
        const std::optional<FrameRead> read = read_frame(files, number, terminator);
        if (!read) {
            problems.push_back(frame_name(number) + ": missing");
            return std::nullopt;
        }
        if (!read->terminated) {
            problems.push_back(frame_name(number) + ": no terminator before the end of the file");
        }
        if (read->text.size() > kMaxFrameCharacters) {
            problems.push_back(frame_name(number) + ": " + std::to_string(read->text.size()) +
                               " characters, more than the 1920 that are read");
        }
        return read->text;
    };
    for (const ShownFrame& shown : kShownFrames) {
        if (const auto text = text_of(shown.number)) {
            // Both end columns belong to the area, hence the + 1: frame 792 runs from column 10 to
            // 75 and has 66 columns, so a line of 67 characters is reported.
            const ScreenArea area{shown.row, shown.column, shown.last_column - shown.column + 1,
                                  shown.rows};
            check_fit(shown.number, shown.what, area, *text, highlight, problems);
        }
    }
    // Sections are numbered from 1, and the last one is included.
    for (int section = 1; section <= authoring::kSections; ++section) {
        for (const SectionFrame& frame : program_frames(section).frames) {
            if (const auto text = text_of(frame.number)) {
                check_fit(frame.number, frame_what(section, frame), frame.area, *text, highlight,
                          problems);
            }
        }
        const authoring::SectionPlan& plan = authoring::section_plan(section);
        if (const auto text = text_of(plan.key_frame)) {
            check_key({plan.key_frame, plan.questions}, *text, problems);
        }
    }
    for (const ConversionTable& table : kConversionTables) {
        if (const auto text = text_of(table.number)) {
            check_table(table, *text, problems);
        }
    }
    return problems;
}

}  // namespace verimont::frametool
