// The stroke font: one record per character code 0-127, each a segment count
// and up to 12 segments of dot offsets from the glyph's origin, the top-left
// dot of its 8x8 cell (row offsets grow downward).
#pragma once

#include <array>
#include <cstdint>

namespace verimont::graphics {

inline constexpr int kGlyphCodes = 128;
inline constexpr int kGlyphSegmentSlots = 12;
// Word 0: the segment count n; words 1 + 4(i-1) to 4 + 4(i-1): segment i as
// start row, start column, end row, end column offsets. Unused slots are 0.
inline constexpr int kGlyphRecordWords = 1 + 4 * kGlyphSegmentSlots;

using GlyphRecord = std::array<std::int16_t, kGlyphRecordWords>;

extern const std::array<GlyphRecord, kGlyphCodes> glyph_table;

}  // namespace verimont::graphics
