// A check that the Quantitative explanation pages leave room for the figures
// the program draws over them. The figures come from the program itself
// (program_figures.h: its explanation routines run over blank frames, with
// the configuration record beside the frame files and the pictures of the
// data folder, which is drive B); each page with a figure is then shown with
// its text alone (DISPLY in mode 4, from the frame file, by the program's own
// code). The rules:
//   - no dot of the figure falls on a dot of the page's text;
//   - the first and last cells under a radical's bar, and inside a cell box,
//     hold text;
//   - the cell before a radical's sign holds no text;
//   - every picture the program shows is there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace verimont::frametool {

// `base` names the frame files without extension (its folder holds the
// pictures); the configuration gives the highlight and terminator. One line
// per problem; a page whose frame is missing is not looked at.
std::vector<std::string> check_figures(const std::filesystem::path& base, char terminator,
                                       char highlight);

}  // namespace verimont::frametool
