// The figures the practice-test program draws over the explanation pages of
// Sections III and IV, learnt from the program itself. Each page is shown
// by the program's own routine for its question (QEXPL3, QEXPL4) in
// practice mode, after the section's set-up, on a fresh runtime over the
// emulated PC whose frame file holds every explanation frame blank (the
// frames and pages as program_frames.h learns them). The
// keys are a user's: none for page 1, an entry "X" and ENTER for each page
// after it; when the routine waits for the next key (or ends), display
// memory holds the page's figure and nothing else of the page.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "frametool/explanation_bench.h"
#include "frametool/figure_shapes.h"
#include "screen/screen_records.h"

namespace verimont::frametool {

struct DrawnPage
{
    int section = 0;
    int question = 0;
    int page = 1;
    std::int32_t frame = 0;  // the frame the program shows on the page
    Dots dots;               // every dot the program set on the page
    FigureShapes shapes;
    std::vector<std::string> missing_pictures;  // file names, without the drive
    std::string said;  // anything else the program wrote to standard output
};

// "Section III question 4, page 2".
std::string page_name(int section, int question, int page);

// The pages of a section (3 or 4) with a figure: a dot set outside the
// cells where the program wrote characters (its prompts), or a picture it
// could not open. `pictures` is the folder behind drive B (empty: none);
// `config` is the configuration the program runs with. Throws
// std::runtime_error when the program cannot be run, or when the keys do
// not bring it to a page.
std::vector<DrawnPage> program_figures(int section, const std::filesystem::path& pictures,
                                       const screen::RuntimeConfig& config);

}  // namespace verimont::frametool
