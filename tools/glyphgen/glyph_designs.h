// The glyphs drawn by hand: the small digits, the mathematical symbols and
// the printable characters whose strokes are fixed as designed.
#pragma once

#include <map>

#include "segments.h"

namespace verimont::glyphgen {

// By character code.
const std::map<int, Glyph>& glyph_designs();

}  // namespace verimont::glyphgen
