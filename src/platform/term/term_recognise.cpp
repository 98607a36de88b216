#include "platform/term/term_recognise.h"

#include <bit>
#include <optional>
#include <vector>

#include "platform/pc/cga_font.h"
#include "platform/term/term_cells.h"

namespace verimont::platform {
namespace {

constexpr int kCellDots = 8;

// The dots of a cell: row `line` in byte `line`, its leftmost dot in the
// byte's top bit, as the glyph tables hold rows.
using Mask = std::uint64_t;

// Where an outline's edge may reach into a letter's cell: the two top and
// the two bottom rows, and the leftmost and rightmost columns.
constexpr Mask kOutlineEdge = 0xFFFF'8181'8181'FFFFULL;

struct CellDots
{
    Mask lit = 0;
    std::array<Mask, 16> by_colour{};  // the lit dots of each CGA colour
    int colours = 0;                   // how many colours the lit dots have
    std::uint8_t colour = 0;           // the last of them
};

Mask mask_of(std::span<const std::uint8_t, 8> rows)
{
    Mask mask = 0;
    for (std::size_t line = 0; line < rows.size(); ++line) {
        mask |= Mask{rows[line]} << (8 * line);
    }
    return mask;
}

std::optional<std::uint8_t> character_of(Mask mask)
{
    std::array<std::uint8_t, 8> rows{};
    for (std::size_t line = 0; line < rows.size(); ++line) {
        rows[line] = static_cast<std::uint8_t>(mask >> (8 * line));
    }
    return graphics_character(rows);
}

bool lit(const Picture& picture, int x, int y)
{
    return picture.at(x, y) != Rgb{};
}

CellDots cell_dots(const Picture& picture, int column, int row)
{
    CellDots dots;
    Rgb last_rgb{};
    std::uint8_t last_colour = 0;
    for (int line = 0; line < kCellDots; ++line) {
        for (int dot = 0; dot < kCellDots; ++dot) {
            const Rgb rgb = picture.at(column * kCellDots + dot, row * kCellDots + line);
            if (rgb == Rgb{}) {
                continue;
            }
            if (rgb != last_rgb) {
                last_rgb = rgb;
                last_colour = cga_colour_index(rgb);
            }
            const Mask bit = Mask{0x80U >> dot} << (8 * line);
            dots.lit |= bit;
            Mask& of_colour = dots.by_colour[last_colour];
            if (of_colour == 0) {
                ++dots.colours;
                dots.colour = last_colour;
            }
            of_colour |= bit;
        }
    }
    return dots;
}

struct Candidate
{
    std::uint8_t code = 0;
    Mask glyph = 0;
};

// The characters read through an outline or a row's shift: capital
// letters, digits and the pointer.
const std::vector<Candidate>& outline_candidates()
{
    static const std::vector<Candidate> kCandidates = [] {
        std::vector<Candidate> candidates;
        const auto add = [&candidates](int code) {
            const auto byte = static_cast<std::uint8_t>(code);
            candidates.push_back({byte, mask_of(graphics_glyph(byte))});
        };
        for (int code = 'A'; code <= 'Z'; ++code) {
            add(code);
        }
        for (int code = '0'; code <= '9'; ++code) {
            add(code);
        }
        add('^');
        return candidates;
    }();
    return kCandidates;
}

// A glyph moved down (`shift` 1) or up (-1) a row; empty where that would
// push a row of its dots out of the cell.
std::optional<Mask> shifted(Mask glyph, int shift)
{
    if (shift > 0) {
        return (glyph >> 56) != 0 ? std::nullopt : std::optional<Mask>(glyph << 8);
    }
    if (shift < 0) {
        return (glyph & 0xFF) != 0 ? std::nullopt : std::optional<Mask>(glyph >> 8);
    }
    return glyph;
}

// The candidate whose dots, unshifted or shifted a row, are all lit in one
// colour, with nothing else lit inside the outline's edge; the one with the
// most dots where several are.
std::optional<RecognisedCell> read_through_outline(const CellDots& dots)
{
    std::optional<RecognisedCell> best;
    int best_dots = 0;
    for (const Candidate& candidate : outline_candidates()) {
        for (const int shift : {0, 1, -1}) {
            const std::optional<Mask> glyph = shifted(candidate.glyph, shift);
            if (!glyph || (*glyph & ~kOutlineEdge) == 0 ||
                (dots.lit & ~kOutlineEdge) != (*glyph & ~kOutlineEdge)) {
                continue;
            }
            const int glyph_dots = std::popcount(*glyph);
            if (glyph_dots <= best_dots) {
                continue;
            }
            for (std::uint8_t colour = 1; colour < dots.by_colour.size(); ++colour) {
                if ((dots.by_colour[colour] & *glyph) == *glyph) {
                    best = RecognisedCell{true, candidate.code, colour, 0};
                    best_dots = glyph_dots;
                    break;
                }
            }
        }
    }
    return best;
}

RecognisedCell recognise(const CellDots& dots)
{
    if (dots.colours == 0) {
        return {true, ' ', 7, 0};
    }
    if (dots.colours == 1) {
        if (const auto code = character_of(dots.lit)) {
            return {true, *code, dots.colour, 0};
        }
        if (const auto code = character_of(~dots.lit)) {
            return {true, *code, 0, dots.colour};
        }
    }
    return read_through_outline(dots).value_or(RecognisedCell{});
}

bool lit_across(const Picture& picture, int y, int left, int right)
{
    for (int x = left; x <= right; ++x) {
        if (!lit(picture, x, y)) {
            return false;
        }
    }
    return true;
}

bool lit_down(const Picture& picture, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        if (!lit(picture, x, y)) {
            return false;
        }
    }
    return true;
}

// How far a box's edge may lie outside the cells it holds.
constexpr int kBoxMargin = 3;

// The top edge [left, right] at dot row `top` above text row `row`: where
// it is a box around characters of that row, they show reversed.
void reverse_if_boxed(const Picture& picture, int columns, int row, int top, int left, int right,
                      RecognisedCells& cells)
{
    if (left % kCellDots < kCellDots - kBoxMargin || right % kCellDots >= kBoxMargin) {
        return;
    }
    const int first = (left + kBoxMargin) / kCellDots;
    const int last = right / kCellDots - 1;
    if (last < first || last >= columns) {
        return;
    }
    const auto cell = [&cells, columns, row](int column) -> RecognisedCell& {
        return cells[static_cast<std::size_t>(row * columns + column)];
    };
    for (int column = first; column <= last; ++column) {
        if (!cell(column).character) {
            return;
        }
    }
    const int cells_bottom = (row + 1) * kCellDots;
    for (int bottom = cells_bottom; bottom < cells_bottom + kBoxMargin; ++bottom) {
        if (bottom < picture.height && lit_down(picture, left, top, bottom) &&
            lit_down(picture, right, top, bottom) && lit_across(picture, bottom, left, right)) {
            const std::uint8_t colour = cga_colour_index(picture.at(left, top));
            for (int column = first; column <= last; ++column) {
                cell(column).foreground = 0;
                cell(column).background = colour;
            }
            return;
        }
    }
}

// Every run of lit dots in the rows just above a text row is tried as a
// box's top edge.
void reverse_boxed_lines(const Picture& picture, int columns, RecognisedCells& cells)
{
    for (int row = 1; row + 1 < kTextRows; ++row) {
        for (int top = row * kCellDots - kBoxMargin; top < row * kCellDots; ++top) {
            int x = 0;
            while (x < picture.width) {
                if (!lit(picture, x, top)) {
                    ++x;
                    continue;
                }
                const int left = x;
                while (x < picture.width && lit(picture, x, top)) {
                    ++x;
                }
                reverse_if_boxed(picture, columns, row, top, left, x - 1, cells);
            }
        }
    }
}

}  // namespace

void recognise_cells(const Picture& picture, RecognisedCells& cells)
{
    const int columns = picture.width / kCellDots;
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells[static_cast<std::size_t>(row * columns + column)] =
                recognise(cell_dots(picture, column, row));
        }
    }
    reverse_boxed_lines(picture, columns, cells);
}

}  // namespace verimont::platform
