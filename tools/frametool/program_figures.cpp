#include "frametool/program_figures.h"

#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "app/declarations.h"
#include "app/script.h"
#include "authoring/source_file.h"
#include "authoring/test_frames.h"
#include "frames/frames.h"
#include "frametool/frame_files.h"
#include "runtime/numeric_commands.h"
#include "runtime/operands.h"
#include "runtime/string_commands.h"

namespace verimont::frametool {

namespace {

constexpr const char* kBaseName = "BLANK";
// An entry turns a page that reads one; a page that waits for the
// confirming key refuses the X and takes the CR when that is the key.
constexpr std::string_view kNextPageKeys = "X\r";
constexpr std::string_view kUnableToOpen = "Unable to open ";
constexpr int kFolderAttempts = 100;

// A new folder in the system's temporary folder, removed with everything in it.
class WorkFolder
{
  public:
    WorkFolder()
    {
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < kFolderAttempts && path_.empty(); ++attempt) {
            const std::filesystem::path folder =
                base / ("verimont-blank-frames-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(folder, error)) {
                path_ = folder;
            }
        }
        if (path_.empty()) {
            throw std::runtime_error("no temporary folder can be made to draw the figures in");
        }
    }
    ~WorkFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Every frame number of the section's explanations, and its answer key
// (which the set-up reads), pointing at one empty text.
void write_blank_frames(const std::filesystem::path& folder, int section, char terminator)
{
    FrameText blank;
    blank.numbers.push_back(authoring::section_plan(section).key_frame);
    for (const authoring::SectionFrame& frame : authoring::section_frames(section)) {
        blank.numbers.push_back(frame.number);
    }
    FrameSource source;
    source.terminator = terminator;
    source.items.emplace_back(blank);
    const FrameFiles files = build_frame_files(source, "the blank explanations");
    authoring::write_whole_file(folder / (std::string(kBaseName) + ".FRM"), files.frame_file);
    authoring::write_whole_file(folder / (std::string(kBaseName) + ".IND"), files.index_file);
}

std::int32_t frame_number(int section, int question, int page)
{
    for (const authoring::SectionFrame& frame : authoring::section_frames(section)) {
        const bool first = page == 1 && frame.kind == authoring::FrameKind::explanation;
        const bool later = frame.kind == authoring::FrameKind::page && frame.which == page;
        if (frame.question == question && (first || later)) {
            return frame.number;
        }
    }
    return -1;
}

std::int32_t value_of(runtime::Runtime& rt, const char* name)
{
    runtime::load_operands(rt, name);
    return runtime::operand_value(rt, 0);
}

// The program's output, its lines ending in CR LF: the pictures it could
// not open apart from the rest.
void sort_out(const std::string& said, DrawnPage& page)
{
    std::size_t start = 0;
    while (start < said.size()) {
        std::size_t end = said.find("\r\n", start);
        end = end == std::string::npos ? said.size() : end + 2;
        const std::string line = said.substr(start, end - start);
        start = end;
        if (line.starts_with(kUnableToOpen)) {
            const std::string name = line.substr(
                kUnableToOpen.size(), line.find_last_not_of("\r\n") + 1 - kUnableToOpen.size());
            page.missing_pictures.push_back(name.substr(name.find(':') + 1));
        } else {
            page.said += line;
        }
    }
}

bool drawn_outside_characters(Bench& bench, const Dots& dots)
{
    for (int row = 0; row < kDotRows; ++row) {
        for (int column = 0; column < kDotColumns; ++column) {
            if (dot_set(dots, row, column) &&
                !bench.character_in_cell(row / kCellDots, column / kCellDots)) {
                return true;
            }
        }
    }
    return false;
}

class PageDrawer
{
  public:
    PageDrawer(int section, const std::filesystem::path& pictures,
               const screen::RuntimeConfig& config)
        : section_(section), config_(config), drives_(folder_.path())
    {
        if (!pictures.empty()) {
            drives_.map('B', pictures);
        }
        write_blank_frames(folder_.path(), section, config.frame_terminator);
    }

    // The page as the routine leaves it when it waits for a key after
    // `page - 1` page turns, or ends. `earlier` is what the program wrote
    // up to the page before, which this run repeats; it becomes what it
    // wrote up to this page.
    DrawnPage draw(int question, int page, std::string& earlier)
    {
        const auto bench = std::make_unique<Bench>(drives_);
        runtime::Runtime& rt = bench->rt();
        app::Script script(rt);
        try {
            set_up(script, question);
            const std::string said = bench->said();
            if (!said.empty()) {
                throw std::runtime_error("setting up " + page_name(section_, question, page) +
                                         ", the program says \"" + said + "\"");
            }
            for (int turn = 1; turn < page; ++turn) {
                bench->type(kNextPageKeys);
            }
            explain(script);
        } catch (const platform::InputExhausted&) {
            // Waiting for a key: the page is shown.
        } catch (const platform::ProgramExit&) {
            throw std::runtime_error(page_name(section_, question, page) +
                                     ": the program ends: " + bench->said());
        }
        const std::int32_t shown = value_of(rt, "FRANUM");
        const std::int32_t wanted = frame_number(section_, question, page);
        if (shown != wanted) {
            throw std::runtime_error(page_name(section_, question, page) +
                                     ": the program shows frame " + std::to_string(shown) +
                                     ", not frame " + std::to_string(wanted) +
                                     ", after the keys for the page");
        }
        DrawnPage drawn{section_, question, page, shown, bench->dots(), {}, {}, {}};
        std::string said = bench->said();
        if (page > 1 && said.starts_with(earlier)) {
            sort_out(said.substr(earlier.size()), drawn);
        } else {
            sort_out(said, drawn);
        }
        earlier = std::move(said);
        if (drawn_outside_characters(*bench, drawn.dots) || !drawn.missing_pictures.empty() ||
            !drawn.said.empty()) {
            drawn.shapes = shapes_.find(drawn.dots);
        } else {
            drawn.dots.clear();
        }
        return drawn;
    }

  private:
    // The program's variables as practice mode has them for the question:
    // the section set up, then ITEM, and questions 21-25 of Section IV past
    // their shared introduction (shown before the first of them in a pass).
    void set_up(app::Script& script, int question)
    {
        runtime::Runtime& rt = script.rt();
        rt.config = config_;
        std::strncpy(rt.base_name.data(), kBaseName, rt.base_name.size() - 1);
        frames::open_frame_files(rt);
        app::declare_variables(rt);
        script.run(runtime::SETSTR, R"(MODE,"P")");
        section_ == 3 ? script.Q1INIT() : script.Q2INIT();
        script.run(runtime::SETNUM, (std::to_string(question) + ",ITEM").c_str());
        script.run(runtime::SETNUM, "1,QUES21");
    }

    void explain(app::Script& script) { section_ == 3 ? script.QEXPL3() : script.QEXPL4(); }

    int section_;
    screen::RuntimeConfig config_;
    WorkFolder folder_;
    platform::DriveMap drives_;
    ShapeFinder shapes_;
};

}  // namespace

std::string page_name(int section, int question, int page)
{
    return "Section " + std::string(authoring::section_plan(section).numeral) + " question " +
           std::to_string(question) + (page > 1 ? ", page " + std::to_string(page) : "");
}

screen::RuntimeConfig drawing_configuration()
{
    screen::RuntimeConfig config;
    config.display_kind = 'C';
    config.enter_key = '\r';
    return config;
}

std::vector<DrawnPage> program_figures(int section, const std::filesystem::path& pictures,
                                       const screen::RuntimeConfig& config)
{
    PageDrawer drawer(section, pictures, config);
    std::vector<DrawnPage> figures;
    for (int question = 1; question <= authoring::section_plan(section).questions; ++question) {
        std::string earlier;
        for (int page = 1; page <= authoring::explanation_pages(section, question); ++page) {
            DrawnPage drawn = drawer.draw(question, page, earlier);
            if (!drawn.dots.empty()) {
                figures.push_back(std::move(drawn));
            }
        }
    }
    return figures;
}

}  // namespace verimont::frametool
