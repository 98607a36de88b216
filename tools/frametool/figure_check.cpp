/*
 * Compares two sets of dots for each page that has a figure: the figure as the program draws it
 * and the page's text shown alone on a second runtime. check_figures opens the frame files once,
 * obtains the drawn pages of a section, and hands each page with its text dots to a PageCheck. All
 * findings go into one shared list of messages, in page order, and an empty list means that no
 * rule was broken. Failures to open or draw become messages in that list too.
 */
#include "frametool/figure_check.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>
#include <utility>

#include "authoring/source_file.h"
#include "frames/frames.h"
#include "frametool/bench.h"
#include "frametool/program_figures.h"
#include "platform/pc.h"
#include "screen/configuration_record.h"

namespace verimont::frametool {

namespace {

// A seventh overlapping cell is replaced by an ellipsis, which keeps a figure lying across a whole
// paragraph to one short line.
constexpr std::size_t kCellsNamed = 6;  // at most, in one problem

// The data set's frames, shown one at a time as the program shows them.
class Screen
{
  public:
    Screen(const std::filesystem::path& folder, char terminator, char highlight)
        : bench_(platform::DriveMap(folder))
    {
        // The state is filled in by hand here, before open, rather than from a configuration
        // record: only these three values are set for showing text.
        graphics::State& rt = bench_.rt();
        rt.config.display_kind = 'C';
        rt.config.highlight_char = highlight;
        rt.frame_file.terminator = terminator;
    }

    // Opens the frame files; false (with the message) when they cannot be.
    bool open(const std::string& dos_name, std::string& message)
    {
        graphics::State& rt = bench_.rt();
        // The copy stops one byte short of the array's end, so a long name cannot overwrite the
        // last byte.
        std::strncpy(rt.base_name.data(), dos_name.c_str(), rt.base_name.size() - 1);
        try {
            frames::open_frame_files(rt);
        } catch (const platform::ProgramExit&) {
            message = bench_.said();
            return false;
        }
        return true;
    }

    bool has_frame(std::int32_t number)
    {
        const bool found = frames::load_frame(bench_.rt(), number) != -1;
        // Discards whatever the lookup wrote, so that it does not turn up in a later message.
        bench_.said();
        return found;
    }

    // The frame's text alone, in screen mode 4.
    Dots text_of(std::int32_t frame)
    {
        // SCREEN comes first on every call, so each frame is shown on a newly set screen and the
        // dots of the previous page are not counted as this one's text.
        bench_.run("SCREEN \"4\"\nDISPLY \"1,1,3,0,H,2," + std::to_string(frame) + "\"\n");
        bench_.said();
        return bench_.dots();
    }

  private:
    Bench bench_;
};

// The configuration record beside the frame files (a short one reads as if
// padded with blanks, as the program reads it; without one, the figures
// are drawn as the skeleton's are), with the check's own terminator and
// highlight.
screen::RuntimeConfig configuration(const std::filesystem::path& base, char terminator,
                                    char highlight)
{
    std::filesystem::path record_path = base;
    record_path += ".CFG";
    screen::RuntimeConfig config = drawing_configuration();
    if (std::filesystem::exists(record_path)) {
        screen::ConfigRecord record = screen::blank_configuration_record();
        const std::string bytes = authoring::read_whole_file(record_path);
        // Copies no more than the record holds: bytes after the record are ignored, and a short
        // file leaves the blanks in the remaining places.
        std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
        config = screen::decode_configuration(record);
    }
    // Set after decoding, so that the caller's values win over those in the record.
    config.frame_terminator = terminator;
    config.highlight_char = highlight;
    return config;
}

// True when at least one dot of the cell is set. Cell (2,5) covers dot rows 16 to 23 and columns
// 40 to 47. A cell off the screen counts as empty, because dot_set answers false there.
bool cell_holds_text(const Dots& text, int row, int column)
{
    for (int r = row * kCellDots; r < (row + 1) * kCellDots; ++r) {
        for (int c = column * kCellDots; c < (column + 1) * kCellDots; ++c) {
            if (dot_set(text, r, c)) {
                return true;
            }
        }
    }
    return false;
}

std::string cell_name(int row, int column)
{
    return "(" + std::to_string(row) + "," + std::to_string(column) + ")";
}

// Applies the rules to one page and appends a message for each breach, prefixed with the frame
// number and page name. It keeps references to the page and the problem list, so both must outlive
// it; the text dots are its own.
class PageCheck
{
  public:
    PageCheck(const DrawnPage& page, Dots text, std::vector<std::string>& problems)
        : page_(page),
          text_(std::move(text)),
          problems_(problems),
          name_("frame " + std::to_string(page.frame) + " (" +
                page_name(page.section, page.question, page.page) + ")")
    {
    }

    void check()
    {
        for (const std::string& picture : page_.missing_pictures) {
            problem("its picture " + picture + " is not beside the frame file");
        }
        for (const CellRun& radical : page_.shapes.radicals) {
            enclosed(radical, "the radical at ");
            // For a radical in column 0 the cell asked about is column -1, which holds no text, so
            // no problem is reported.
            if (cell_holds_text(text_, radical.row, radical.column - 1)) {
                problem("the radical at " + cell_name(radical.row, radical.column) +
                        " needs cell " + cell_name(radical.row, radical.column - 1) +
                        " blank for its sign");
            }
        }
        for (const CellRun& box : page_.shapes.boxes) {
            enclosed(box, "the box at ");
        }
        if (!page_.said.empty()) {
            problem("drawing its figure the program says \"" + page_.said + "\"");
        }
        overlaps();
    }

  private:
    void problem(const std::string& message) { problems_.push_back(name_ + ": " + message); }

    // The first and last cells a radical's bar or a box marks hold text.
    void enclosed(const CellRun& run, const std::string& what)
    {
        // A run at column 5 of width 3 is tested at columns 5 and 7; the cells between may be
        // blank.
        for (const int c : {run.column, run.column + run.width - 1}) {
            if (!cell_holds_text(text_, run.row, c)) {
                problem(what + cell_name(run.row, run.column) + " has no text in cell " +
                        cell_name(run.row, c));
            }
        }
    }

    void overlaps()
    {
        // A set names each cell once however many dots collide in it, and orders the cells by row,
        // then column.
        std::set<std::pair<int, int>> cells;
        for (std::size_t at = 0; at < page_.dots.size(); ++at) {
            // One index serves both vectors, so they must have the same size and row-by-row
            // layout.
            if (page_.dots[at] && text_[at]) {
                // Index 5130 is dot row 16, column 10, which lies in cell (2,1).
                const int row = static_cast<int>(at) / kDotColumns;
                const int column = static_cast<int>(at) % kDotColumns;
                cells.insert({row / kCellDots, column / kCellDots});
            }
        }
        if (cells.empty()) {
            return;
        }
        std::string list;
        std::size_t named = 0;
        for (const auto& [row, column] : cells) {
            if (named++ == kCellsNamed) {
                list += " ...";
                break;
            }
            list += (list.empty() ? "" : " ") + cell_name(row, column);
        }
        problem("its figure draws over the text in cells " + list);
    }

    const DrawnPage& page_;
    Dots text_;
    std::vector<std::string>& problems_;
    std::string name_;
};

}  // namespace

std::vector<std::string> check_figures(const std::filesystem::path& base, char terminator,
                                       char highlight)
{
    std::vector<std::string> problems;
    // A bare file name has no parent path, and the current folder is used for it.
    const std::filesystem::path folder =
        base.has_parent_path() ? base.parent_path() : std::filesystem::path(".");
    Screen screen(folder, terminator, highlight);
    std::string message;
    if (!screen.open(base.filename().string(), message)) {
        // Without the frame files there is no text to compare with, so this is the only problem
        // returned.
        problems.push_back("the figures cannot be checked:" + message);
        return problems;
    }
    const screen::RuntimeConfig config = configuration(base, terminator, highlight);
    for (const int section : {3, 4}) {
        std::vector<DrawnPage> pages;
        try {
            pages = program_figures(section, folder, config);
        } catch (const std::runtime_error& error) {
            // A failure in one section is recorded and the other section is still checked.
            problems.push_back(std::string("the figures cannot be drawn: ") + error.what());
            continue;
        }
        for (const DrawnPage& page : pages) {
            if (!screen.has_frame(page.frame)) {
                continue;  // reported as missing by the frame check
            }
            PageCheck(page, screen.text_of(page.frame), problems).check();
        }
    }
    return problems;
}

}  // namespace verimont::frametool
