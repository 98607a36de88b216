#include "frametool/figure_check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <utility>

#include "app/statements.h"
#include "authoring/test_figures.h"
#include "authoring/test_frames.h"
#include "frames/frames.h"
#include "graphics/graphics.h"
#include "platform/host/clocks.h"
#include "platform/host/folder_files.h"
#include "platform/host/headless_host.h"
#include "platform/pc/emulated_pc.h"
#include "runner/statement_runner.h"
#include "runtime/operands.h"
#include "runtime/runtime.h"

namespace verimont::frametool {

namespace {

constexpr int kRows = 200;
constexpr int kColumns = 320;
constexpr int kCellDots = 8;
constexpr std::size_t kCellsNamed = 6;  // at most, in one problem

using Dots = std::vector<bool>;

class Screen
{
  public:
    Screen(const std::filesystem::path& folder, char terminator, char highlight)
        : files_(platform::DriveMap(folder), platform::PrinterTarget{}),
          pc_(host_, clock_, files_),
          rt_(pc_)
    {
        rt_.config.display_kind = 'C';
        rt_.config.highlight_char = highlight;
        rt_.config.frame_terminator = terminator;
    }

    // Opens the frame files; false (with the message) when they cannot be.
    bool open(const std::string& dos_name, std::string& message)
    {
        std::strncpy(rt_.base_name.data(), dos_name.c_str(), rt_.base_name.size() - 1);
        try {
            frames::open_frame_files(rt_);
        } catch (const platform::ProgramExit&) {
            message = said();
            return false;
        }
        return true;
    }

    bool has_frame(std::int32_t number) { return frames::load_frame(rt_, number) != -1; }

    void run(std::string_view statements)
    {
        const runner::StatementScript script = runner::parse_statements(statements);
        app::Statements run_on(rt_);
        for (const runner::Statement& statement : script.statements) {
            statement.command->run(run_on, statement.operand_text.c_str(), statement.plain);
        }
    }

    Dots dots()
    {
        Dots set(kRows * kColumns);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                set[static_cast<std::size_t>(row * kColumns + column)] =
                    graphics::read_dot(rt_, static_cast<std::int16_t>(row),
                                       static_cast<std::int16_t>(column)) != 0;
            }
        }
        return set;
    }

    // What the program wrote to standard output since the last call.
    std::string said()
    {
        std::string text = host_.output();
        host_.clear_output();
        return text;
    }

    runtime::Runtime& rt() { return rt_; }

  private:
    platform::HeadlessHost host_;
    platform::VirtualClock clock_;
    platform::FolderFiles files_;
    platform::EmulatedPc pc_;
    runtime::Runtime rt_;
};

bool cell_holds_text(const Dots& text, int row, int column)
{
    for (int r = row * kCellDots; r < (row + 1) * kCellDots; ++r) {
        for (int c = column * kCellDots; c < (column + 1) * kCellDots; ++c) {
            if (r >= 0 && r < kRows && c >= 0 && c < kColumns &&
                text[static_cast<std::size_t>(r * kColumns + c)]) {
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

std::int32_t frame_of(const authoring::FigurePage& page)
{
    for (const authoring::SectionFrame& frame : authoring::section_frames(page.section)) {
        const bool first = page.page == 1 && frame.kind == authoring::FrameKind::explanation;
        const bool later = frame.kind == authoring::FrameKind::page && frame.which == page.page;
        if (frame.question == page.question && (first || later)) {
            return frame.number;
        }
    }
    return -1;
}

// The operand values of a statement's text, as the program passes them.
std::array<std::int32_t, 3> cells_of(Screen& screen, const runner::Statement& statement)
{
    runtime::load_operands(screen.rt(), statement.operand_text.c_str());
    return {runtime::operand_value(screen.rt(), 0), runtime::operand_value(screen.rt(), 1),
            runtime::operand_value(screen.rt(), 2)};
}

class PageCheck
{
  public:
    PageCheck(Screen& screen, const std::filesystem::path& folder,
              const authoring::FigurePage& page, std::int32_t frame,
              std::vector<std::string>& problems)
        : screen_(screen),
          folder_(folder),
          page_(page),
          problems_(problems),
          name_("frame " + std::to_string(frame) + " (Section " +
                std::string(authoring::section_plan(page.section).numeral) + " question " +
                std::to_string(page.question) +
                (page.page > 1 ? ", page " + std::to_string(page.page) : "") + ")")
    {
        screen_.run("SCREEN \"4\"\nDISPLY \"1,1,3,0,H,2," + std::to_string(frame) + "\"\n");
        text_ = screen_.dots();
        screen_.said();
    }

    void check()
    {
        screen_.run("SCREEN \"4\"\n");
        const runner::StatementScript script = runner::parse_statements(page_.statements);
        for (const runner::Statement& statement : script.statements) {
            if (statement.command->name == "PICTUR" && !picture_present(statement)) {
                continue;
            }
            app::Statements run_on(screen_.rt());
            statement.command->run(run_on, statement.operand_text.c_str(), statement.plain);
            enclosed(statement);
        }
        const std::string said = screen_.said();
        if (!said.empty()) {
            problem("drawing its figure the program says \"" + said + "\"");
        }
        overlaps(screen_.dots());
    }

  private:
    void problem(const std::string& message) { problems_.push_back(name_ + ": " + message); }

    bool picture_present(const runner::Statement& statement)
    {
        // ""B:QEX34.CMP",C": the file name after the drive.
        const std::string& text = statement.operand_text;
        const std::size_t start = text.find(':') + 1;
        const std::string file = text.substr(start, text.find('"', start) - start);
        if (std::filesystem::exists(folder_ / file)) {
            return true;
        }
        problem("its picture " + file + " is not beside the frame file");
        return false;
    }

    // Radicals and cell boxes: the cells they mark hold text.
    void enclosed(const runner::Statement& statement)
    {
        const bool radical = statement.command->name == "draw_radical";
        if (!radical && statement.command->name != "draw_cell_box") {
            return;
        }
        const auto [row, column, width] = cells_of(screen_, statement);
        const std::string what = radical ? "the radical at " : "the box at ";
        for (const std::int32_t c : {column, column + width - 1}) {
            if (!cell_holds_text(text_, row, c)) {
                problem(what + cell_name(row, column) + " has no text in cell " +
                        cell_name(row, c));
            }
        }
        if (radical && cell_holds_text(text_, row, column - 1)) {
            problem(what + cell_name(row, column) + " needs cell " + cell_name(row, column - 1) +
                    " blank for its sign");
        }
    }

    void overlaps(const Dots& figure)
    {
        std::set<std::pair<int, int>> cells;
        for (std::size_t at = 0; at < figure.size(); ++at) {
            if (figure[at] && text_[at]) {
                const int row = static_cast<int>(at) / kColumns;
                const int column = static_cast<int>(at) % kColumns;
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

    Screen& screen_;
    const std::filesystem::path& folder_;
    const authoring::FigurePage& page_;
    std::vector<std::string>& problems_;
    std::string name_;
    Dots text_;
};

}  // namespace

std::vector<std::string> check_figures(const std::filesystem::path& base, char terminator,
                                       char highlight)
{
    std::vector<std::string> problems;
    const std::filesystem::path folder =
        base.has_parent_path() ? base.parent_path() : std::filesystem::path(".");
    Screen screen(folder, terminator, highlight);
    std::string message;
    if (!screen.open(base.filename().string(), message)) {
        problems.push_back("the figures cannot be checked:" + message);
        return problems;
    }
    for (const authoring::FigurePage& page : authoring::figure_pages()) {
        const std::int32_t frame = frame_of(page);
        if (!screen.has_frame(frame)) {
            screen.said();
            continue;  // reported as missing by the frame check
        }
        PageCheck(screen, folder, page, frame, problems).check();
    }
    return problems;
}

}  // namespace verimont::frametool
