/*
 * Recognises shapes by comparison with samples drawn by the program's own operations. For each
 * operation a Shapes object draws a run of a given width on its own bench, stores the dots as
 * offsets from the run's first cell, and keeps the result for later calls. ShapeFinder::find then
 * tries those samples at every text cell of the figure, first for radicals and then for boxes. A
 * match needs both tests: all the sample's dots are set, and nothing else lies within its bounds.
 */
#include "frametool/figure_shapes.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include "graphics/graphics.h"

namespace verimont::frametool {

namespace {

using CellOperation = void (*)(graphics::State&, std::int16_t, std::int16_t, std::int16_t,
                               std::int16_t);

// Shapes are drawn over cells from here, where a radical's sign (left of
// its first cell) and a box's edge (above and left of it) are on the screen.
constexpr int kReferenceRow = 2;
constexpr int kReferenceColumn = 2;
// With 40 columns and the sample starting at column 2 this is 37, which leaves the last column
// free for what is drawn to the right of the run.
constexpr int kWidestRun = kCellColumns - kReferenceColumn - 1;

// A shape's dots as offsets from its first cell's top-left dot, in row
// order, and the bounds that hold them.
struct Shape
{
    std::vector<std::pair<int, int>> dots;
    int top = 0;
    int left = 0;
    // Bottom and right start below any real bound, so a shape without dots has empty bounds.
    int bottom = -1;
    int right = -1;
    Dots mask;  // the dots within the bounds, (row - top) * (right - left + 1) + column - left
};

}  // namespace

// Draws and keeps the samples of one operation, by width. The shapes are held through pointers, so
// a reference returned by over stays valid while further widths are added.
class ShapeFinder::Shapes
{
  public:
    explicit Shapes(CellOperation operation) : operation_(operation) {}

    // The shape over `width` cells.
    const Shape& over(int width)
    {
        std::unique_ptr<Shape>& shape = shapes_[width];
        if (!shape) {
            shape = std::make_unique<Shape>(drawn(width));
        }
        return *shape;
    }

  private:
    Shape drawn(int width)
    {
        // Sets the screen again before each sample, because the bench is shared by all widths and
        // the dots read back must belong to this one alone.
        bench_.run("SCREEN \"4\"\n");
        operation_(bench_.rt(), kReferenceRow, kReferenceColumn, static_cast<std::int16_t>(width),
                   3);
        const Dots dots = bench_.dots();
        Shape shape;
        shape.top = kDotRows;
        shape.left = kDotColumns;
        for (int row = 0; row < kDotRows; ++row) {
            for (int column = 0; column < kDotColumns; ++column) {
                if (dot_set(dots, row, column)) {
                    // Offsets can be negative: a dot in row 15 lies one row above the reference
                    // cell, whose first row is 2 * 8 = 16, and gets r = -1.
                    const int r = row - kReferenceRow * kCellDots;
                    const int c = column - kReferenceColumn * kCellDots;
                    shape.dots.emplace_back(r, c);
                    shape.top = std::min(shape.top, r);
                    shape.left = std::min(shape.left, c);
                    shape.bottom = std::max(shape.bottom, r);
                    shape.right = std::max(shape.right, c);
                }
            }
        }
        const int columns = shape.right - shape.left + 1;
        // Each factor is clamped by itself. With no dots they would be -200 and -320, whose
        // product is a positive 64000 instead of an empty mask.
        shape.mask.assign(static_cast<std::size_t>(std::max(0, shape.bottom - shape.top + 1) *
                                                   std::max(0, columns)),
                          false);
        for (const auto& [r, c] : shape.dots) {
            shape.mask[static_cast<std::size_t>((r - shape.top) * columns + c - shape.left)] = true;
        }
        return shape;
    }

    CellOperation operation_;
    Bench bench_{platform::DriveMap(".")};
    std::map<int, std::unique_ptr<Shape>> shapes_;
};

namespace {

// Every dot of the shape over cell (row, column) is set, on the screen.
bool drawn_at(const Dots& figure, const Shape& shape, int row, int column)
{
    const int top = row * kCellDots;
    const int left = column * kCellDots;
    // An empty shape is refused here because all_of over no dots is true and would match
    // everywhere. The bounds are tested as a whole, so a shape partly off the screen never
    // matches.
    if (shape.dots.empty() || top + shape.top < 0 || left + shape.left < 0 ||
        top + shape.bottom >= kDotRows || left + shape.right >= kDotColumns) {
        return false;
    }
    return std::all_of(shape.dots.begin(), shape.dots.end(), [&](const std::pair<int, int>& dot) {
        return dot_set(figure, top + dot.first, left + dot.second);
    });
}

// No dot within the shape's bounds but its own.
bool alone_at(const Dots& figure, const Shape& shape, int row, int column)
{
    const int columns = shape.right - shape.left + 1;
    for (int r = shape.top; r <= shape.bottom; ++r) {
        for (int c = shape.left; c <= shape.right; ++c) {
            // The mask answers in one step whether a dot belongs to the shape, without searching
            // the list of dots.
            const bool own =
                shape.mask[static_cast<std::size_t>((r - shape.top) * columns + c - shape.left)];
            if (!own && dot_set(figure, row * kCellDots + r, column * kCellDots + c)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

ShapeFinder::ShapeFinder()
    : radicals_(std::make_unique<Shapes>(graphics::draw_radical)),
      boxes_(std::make_unique<Shapes>(graphics::draw_cell_box))
{
}

// Defined here, where Shapes is complete, since the unique_ptr members need the full type to
// delete it.
ShapeFinder::~ShapeFinder() = default;

FigureShapes ShapeFinder::find(const Dots& figure)
{
    FigureShapes found;
    for (int row = 0; row < kCellRows; ++row) {
        for (int column = 0; column < kCellColumns; ++column) {
            // Keeps the run within the row: from column 38 only widths 1 and 2 are tried.
            const int widest = std::min(kWidestRun, kCellColumns - column);
            int width = 0;
            // Widens the run until the next width no longer fits the dots. Only the width reached
            // is then tested for foreign dots; a narrower one is not tried if that fails.
            while (width < widest && drawn_at(figure, radicals_->over(width + 1), row, column)) {
                ++width;
            }
            if (width > 0 && alone_at(figure, radicals_->over(width), row, column)) {
                found.radicals.push_back({row, column, width});
            }
            // Boxes are not grown like radicals: every width is tested separately, and each one
            // that passes both tests is reported.
            for (int w = 1; w <= widest; ++w) {
                const Shape& box = boxes_->over(w);
                if (drawn_at(figure, box, row, column) && alone_at(figure, box, row, column)) {
                    found.boxes.push_back({row, column, w});
                }
            }
        }
    }
    return found;
}

}  // namespace verimont::frametool
