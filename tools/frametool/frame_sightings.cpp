/*
 * Finds the frame markers among a screen's text cells and measures the room around each. The cells
 * are copied once, then gone through in two passes: the first reads the numbers and marks the
 * cells they occupy, the second measures. They cannot be merged, because a frame's room may extend
 * over markers further down, which must be known by then.
 */
#include "frametool/frame_sightings.h"

#include <cctype>

namespace verimont::frametool {

namespace {

// The most digits a frame number has.
constexpr int kNumberDigits = 5;

bool blank(std::uint8_t character)
{
    return character == 0 || character == ' ';
}

// The text cells of the screen, read once.
class Cells
{
  public:
    // Stores the cells row by row, the order that at() relies on when it computes an index.
    explicit Cells(const Bench& bench) : columns_(bench.text_columns())
    {
        cells_.reserve(static_cast<std::size_t>(kScreenRows * columns_));
        for (int row = 0; row < kScreenRows; ++row) {
            for (int column = 0; column < columns_; ++column) {
                cells_.push_back(bench.cell(row, column));
            }
        }
    }
    int columns() const { return columns_; }
    const Bench::Cell& at(int row, int column) const
    {
        return cells_[static_cast<std::size_t>(row * columns_ + column)];
    }

  private:
    int columns_;
    std::vector<Bench::Cell> cells_;
};

}  // namespace

std::vector<Sighting> sightings_on(const Bench& bench)
{
    const Cells cells(bench);
    const int columns = cells.columns();
    std::vector<bool> marked(static_cast<std::size_t>(kScreenRows * columns));
    std::vector<Sighting> found;
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (cells.at(row, column).character != kFrameMarker) {
                continue;
            }
            int end = column + 1;
            std::int32_t number = 0;
            // Takes at most five digits, so "#123456" is read as 12345 and its 6 stays unmarked,
            // counting as page text.
            while (end < columns && end - column <= kNumberDigits &&
                   std::isdigit(cells.at(row, end).character) != 0) {
                number = number * 10 + (cells.at(row, end).character - '0');
                ++end;
            }
            // A marker with no digit after it is ordinary page text.
            if (end == column + 1) {
                continue;
            }
            for (int c = column; c < end; ++c) {
                marked[static_cast<std::size_t>(row * columns + c)] = true;
            }
            found.push_back({number, {row, column, 0, 0}, 0});
        }
    }
    for (Sighting& seen : found) {
        const int row = seen.area.row;
        const int column = seen.area.column;
        const int background = cells.at(row, column).background;
        // The width is taken along the marker's own row and the box's depth along its first
        // column; free_row then tests the cells in between.
        int right = column;
        while (right + 1 < columns && cells.at(row, right + 1).background == background) {
            ++right;
        }
        int bottom = row;
        while (bottom + 1 < kScreenRows && cells.at(bottom + 1, column).background == background) {
            ++bottom;
        }
        // A row is free if its cells from the marker's column to the right edge keep the
        // background and hold only blanks or frame markers.
        auto free_row = [&](int r) {
            for (int c = column; c <= right; ++c) {
                const Bench::Cell& cell = cells.at(r, c);
                if (cell.background != background ||
                    !(blank(cell.character) || marked[static_cast<std::size_t>(r * columns + c)])) {
                    return false;
                }
            }
            return true;
        };
        int below = row + 1;
        while (below <= bottom && free_row(below)) {
            ++below;
        }
        // Both edges are included in the width, while below is already one past the last free row.
        // A marker at row 4, column 5, with background up to column 74 and page text in row 10,
        // gets 70 columns and 6 lines.
        seen.area.columns = right - column + 1;
        seen.area.lines = below - row;
        seen.box_bottom = bottom;
    }
    return found;
}

}  // namespace verimont::frametool
