/*
 * Moves a rectangle out of the picture buffer, where its rows lie packed end to end, to the places
 * the screen mode gives them in display memory. The mode letter picks the path: T copies whole
 * text rows of two-byte cells, other letters copy eight dot lines per text row. Both paths compute
 * offsets unchecked and leave the limits to one clipped copy.
 */
#include "graphics/picture_window.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "screen/screen_operations.h"

namespace verimont::graphics {

namespace {

constexpr int kTextMode = 3;
constexpr int kTextRowBytesMode3 = 160;  // 80 cells of character and attribute
constexpr int kTextRowBytesOther = 80;
constexpr int kDotLinesPerTextRow = 8;
constexpr int kLineBytes = 80;
constexpr int kOddBankOffset = 8192;

// Copies `count` bytes; the part of them that would be read from outside
// `source` or written outside `target` is left out.
void copy_clipped(std::span<std::uint8_t> target, int target_offset,
                  std::span<const std::uint8_t> source, int source_offset, int count)
{
    // Both sides skip the same leading bytes, so the rest stay aligned: with target_offset -3 and
    // count 10, bytes 3 to 9 land at target 0 to 6.
    const int first = std::max({0, -target_offset, -source_offset});
    const int end = std::min({count, static_cast<int>(target.size()) - target_offset,
                              static_cast<int>(source.size()) - source_offset});
    if (first < end) {
        std::memcpy(target.data() + target_offset + first, source.data() + source_offset + first,
                    static_cast<std::size_t>(end - first));
    }
}

// Offset of dot line j of text row i in the mode's display memory.
int line_offset(char screen_mode, int row, int line)
{
    if (screen_mode == 'E') {
        return kDotLinesPerTextRow * kLineBytes * row + kLineBytes * line;
    }
    // CGA: even dot lines in the first bank, odd ones in the second.
    const int even_line = line - line % 2;
    return 4 * kLineBytes * row + kLineBytes * (even_line / 2) + (line % 2) * kOddBankOffset;
}

void transfer_text_window(State& rt, const PictureWindow& window, int source)
{
    const int row_bytes =
        screen::current_video_mode(rt) == kTextMode ? kTextRowBytesMode3 : kTextRowBytesOther;
    const int cell_bytes = 2 * (window.right_column - window.left_column + 1);
    const std::span<std::uint8_t> memory = rt.pc.cga_memory();
    // Stopping at the buffer's end also keeps source from growing without bound when the bottom
    // row is huge.
    for (int row = window.top_row; row <= window.bottom_row && source < kPictureBufferBytes;
         ++row) {
        copy_clipped(memory, row * row_bytes + 2 * window.left_column, rt.picture_buffer, source,
                     cell_bytes);
        // Advances by the full width even when the copy was clipped, so later rows still start at
        // their own bytes.
        source += cell_bytes;
    }
}

void transfer_graphics_window(State& rt, const PictureWindow& window, int source)
{
    const int width = window.right_column - window.left_column + 1;
    const std::span<std::uint8_t> memory =
        rt.screen_mode == 'E' ? rt.pc.ega_memory() : rt.pc.cga_memory();
    for (int row = window.top_row; row <= window.bottom_row && source < kPictureBufferBytes;
         ++row) {
        for (int line = 0; line < kDotLinesPerTextRow; ++line) {
            copy_clipped(memory, line_offset(rt.screen_mode, row, line) + window.left_column,
                         rt.picture_buffer, source, width);
            source += width;
        }
    }
}

}  // namespace

void transfer_window(State& rt, const PictureWindow& window, int buffer_start)
{
    // A negative width would step source backwards on every row.
    if (window.right_column < window.left_column) {
        return;
    }
    if (rt.screen_mode == 'T') {
        transfer_text_window(rt, window, buffer_start);
    } else {
        transfer_graphics_window(rt, window, buffer_start);
    }
    rt.pc.display_memory_written();
}

}  // namespace verimont::graphics
