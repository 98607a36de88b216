// A frame's text as DISPLY shows it: one line a row, each highlight
// character turned into the blank it shows as (or into nothing, for a
// highlight that closes before punctuation, by DISPLY's own rule in
// screen/highlight.h), so that a line's length is the number of cells it
// takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verimont::authoring {

// The shown lines of a frame text whose lines are joined by CR LF (a lone CR
// or LF breaks a line too). The highlight state runs on across lines.
std::vector<std::string> shown_lines(std::string_view text, char highlight);

}  // namespace verimont::authoring
