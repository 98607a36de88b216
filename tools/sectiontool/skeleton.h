// A complete section source with placeholder texts: every question, choice,
// key and frame the section needs, each text within its screen area, and
// the explanation pages with figures laid out for what the program draws
// over them (the cells under a radical or inside a box hold a
// character; nothing else stands where the figure is drawn). A start for an
// author, and the sample's stand-in where a section's source is not written
// yet.
#pragma once

#include <string>

namespace verimont::sectiontool {

std::string skeleton_section(int section);

}  // namespace verimont::sectiontool
