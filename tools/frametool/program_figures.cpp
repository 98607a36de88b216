#include "frametool/program_figures.h"

#include <stdexcept>
#include <utility>

#include "authoring/test_frames.h"
#include "frametool/frame_files.h"
#include "frametool/program_frames.h"
#include "frametool/work_folder.h"

namespace verimont::frametool {

namespace {

constexpr const char* kBaseName = "BLANK";
// An entry turns a page that reads one; a page that waits for the
// confirming key refuses the X and takes the CR when that is the key.
constexpr std::string_view kNextPageKeys = "X\r";
constexpr std::string_view kUnableToOpen = "Unable to open ";

// Every frame number of the section's explanations, and its answer key
// (which the set-up reads), pointing at one empty text.
void write_blank_frames(const std::filesystem::path& folder, int section, char terminator)
{
    FrameText blank;
    blank.numbers.push_back(authoring::section_plan(section).key_frame);
    for (const SectionFrame& frame : program_frames(section).frames) {
        blank.numbers.push_back(frame.number);
    }
    FrameSource source;
    source.terminator = terminator;
    source.items.emplace_back(blank);
    write_frame_files(build_frame_files(source, "the blank explanations"), folder / kBaseName);
}

std::int32_t frame_number(int section, int question, int page)
{
    const SectionFrame* frame = program_frames(section).find(
        question, page == 1 ? FrameKind::explanation : FrameKind::page, page == 1 ? 0 : page);
    return frame == nullptr ? -1 : frame->number;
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
        : section_(section), config_(config), folder_("blank-frames"), drives_(folder_.path())
    {
        if (!pictures.empty()) {
            drives_.map('B', pictures);
        }
        write_blank_frames(folder_.path(), section, config.frame_terminator);
    }

    // The page as the routine leaves it when it waits for a key after
    // `page - 1` page turns, or ends, in practice mode, with questions 21-25
    // of Section IV past their shared introduction. `earlier` is what the
    // program wrote up to the page before, which this run repeats; it
    // becomes what it wrote up to this page.
    DrawnPage draw(int question, int page, std::string& earlier)
    {
        ExplanationBench run_on(drives_, kBaseName, config_);
        Bench& bench = run_on.bench();
        run_on.set_up(section_, question, 'P');
        run_on.set_number("QUES21", 1);
        std::string keys;
        for (int turn = 1; turn < page; ++turn) {
            keys += kNextPageKeys;
        }
        try {
            run_on.explain(review_explanation, keys);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(page_name(section_, question, page) + ": " + error.what());
        }
        const std::int32_t shown = run_on.number_of("FRANUM");
        const std::int32_t wanted = frame_number(section_, question, page);
        if (shown != wanted) {
            throw std::runtime_error(page_name(section_, question, page) +
                                     ": the program shows frame " + std::to_string(shown) +
                                     ", not frame " + std::to_string(wanted) +
                                     ", after the keys for the page");
        }
        DrawnPage drawn{section_, question, page, shown, bench.dots(), {}, {}, {}};
        std::string said = bench.said();
        if (page > 1 && said.starts_with(earlier)) {
            sort_out(said.substr(earlier.size()), drawn);
        } else {
            sort_out(said, drawn);
        }
        earlier = std::move(said);
        if (drawn_outside_characters(bench, drawn.dots) || !drawn.missing_pictures.empty() ||
            !drawn.said.empty()) {
            drawn.shapes = shapes_.find(drawn.dots);
        } else {
            drawn.dots.clear();
        }
        return drawn;
    }

  private:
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

std::vector<DrawnPage> program_figures(int section, const std::filesystem::path& pictures,
                                       const screen::RuntimeConfig& config)
{
    PageDrawer drawer(section, pictures, config);
    std::vector<DrawnPage> figures;
    for (int question = 1; question <= authoring::section_plan(section).questions; ++question) {
        std::string earlier;
        for (int page = 1; page <= program_frames(section).pages(question); ++page) {
            DrawnPage drawn = drawer.draw(question, page, earlier);
            if (!drawn.dots.empty()) {
                figures.push_back(std::move(drawn));
            }
        }
    }
    return figures;
}

}  // namespace verimont::frametool
