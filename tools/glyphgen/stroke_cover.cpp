// An exact minimum cover: every candidate stroke is a maximal run of set
// dots in one of the four directions (a lone dot is a stroke of its own);
// a depth-first search picks, for the uncovered dot with the fewest
// candidates, each stroke through it in turn, and keeps the smallest cover.
#include "stroke_cover.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace verimont::glyphgen {

namespace {

constexpr int kCell = 8;
using DotSet = std::uint64_t;  // bit 8 * row + column

bool is_set(const Bitmap& bitmap, int row, int column)
{
    return row >= 0 && row < kCell && column >= 0 && column < kCell &&
           (bitmap[row] >> (7 - column) & 1) != 0;
}

DotSet dot(int row, int column)
{
    return DotSet{1} << (kCell * row + column);
}

struct Candidate
{
    Segment segment;
    DotSet dots = 0;
};

// Maximal runs of two or more set dots along (row_step, column_step).
void add_runs(const Bitmap& bitmap, int row_step, int column_step, std::vector<Candidate>& out)
{
    for (int row = 0; row < kCell; ++row) {
        for (int column = 0; column < kCell; ++column) {
            const bool starts_run = is_set(bitmap, row, column) &&
                                    !is_set(bitmap, row - row_step, column - column_step);
            if (!starts_run) {
                continue;
            }
            Candidate run{{row, column, row, column}, dot(row, column)};
            while (is_set(bitmap, run.segment.end_row + row_step,
                          run.segment.end_column + column_step)) {
                run.segment.end_row += row_step;
                run.segment.end_column += column_step;
                run.dots |= dot(run.segment.end_row, run.segment.end_column);
            }
            if (run.segment.end_row != row || run.segment.end_column != column) {
                out.push_back(run);
            }
        }
    }
}

std::vector<Candidate> candidates_of(const Bitmap& bitmap)
{
    std::vector<Candidate> candidates;
    add_runs(bitmap, 0, 1, candidates);
    add_runs(bitmap, 1, 0, candidates);
    add_runs(bitmap, 1, 1, candidates);
    add_runs(bitmap, 1, -1, candidates);
    DotSet in_runs = 0;
    for (const Candidate& c : candidates) {
        in_runs |= c.dots;
    }
    for (int row = 0; row < kCell; ++row) {
        for (int column = 0; column < kCell; ++column) {
            if (is_set(bitmap, row, column) && (in_runs & dot(row, column)) == 0) {
                candidates.push_back({{row, column, row, column}, dot(row, column)});
            }
        }
    }
    return candidates;
}

struct Search
{
    std::vector<Candidate> candidates;
    std::vector<int> chosen;
    std::vector<int> best;
    int largest = 1;  // dots of the longest candidate, for the lower bound

    void run(DotSet uncovered)
    {
        if (uncovered == 0) {
            if (best.empty() || chosen.size() < best.size()) {
                best = chosen;
            }
            return;
        }
        const int needed = (std::popcount(uncovered) + largest - 1) / largest;
        if (!best.empty() && chosen.size() + needed >= best.size()) {
            return;
        }
        // The uncovered dot with the fewest strokes through it.
        int pick = -1;
        int fewest = 0;
        for (int bit = 0; bit < kCell * kCell; ++bit) {
            if ((uncovered >> bit & 1) == 0) {
                continue;
            }
            int through = 0;
            for (const Candidate& c : candidates) {
                through += (c.dots >> bit & 1) != 0;
            }
            if (pick < 0 || through < fewest) {
                pick = bit;
                fewest = through;
            }
        }
        for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
            if ((candidates[i].dots >> pick & 1) != 0) {
                chosen.push_back(i);
                run(uncovered & ~candidates[i].dots);
                chosen.pop_back();
            }
        }
    }
};

bool segment_before(const Segment& a, const Segment& b)
{
    if (a.start_row != b.start_row) {
        return a.start_row < b.start_row;
    }
    return a.start_column < b.start_column;
}

}  // namespace

std::vector<Segment> strokes_of(const Bitmap& bitmap)
{
    Search search;
    search.candidates = candidates_of(bitmap);
    DotSet all = 0;
    for (const Candidate& c : search.candidates) {
        all |= c.dots;
        search.largest = std::max(search.largest, std::popcount(c.dots));
    }
    search.run(all);
    std::vector<Segment> segments;
    for (const int i : search.best) {
        segments.push_back(search.candidates[i].segment);
    }
    std::sort(segments.begin(), segments.end(), segment_before);
    return segments;
}

Bitmap dots_of(const std::vector<Segment>& segments, bool& inside)
{
    Bitmap bitmap{};
    inside = true;
    auto plot = [&](int row, int column) {
        if (row < 0 || row >= kCell || column < 0 || column >= kCell) {
            inside = false;
            return;
        }
        bitmap[row] |= static_cast<std::uint8_t>(0x80 >> column);
    };
    for (const Segment& s : segments) {
        const int rows = std::abs(s.end_row - s.start_row);
        const int columns = std::abs(s.end_column - s.start_column);
        const int steps = std::max(rows, columns);
        // Only the strokes of the 8x8 characters come here: horizontal,
        // vertical or 45°, where every line rule gives the same dots.
        const int row_step = steps == 0 ? 0 : (s.end_row - s.start_row) / steps;
        const int column_step = steps == 0 ? 0 : (s.end_column - s.start_column) / steps;
        for (int k = 0; k <= steps; ++k) {
            plot(s.start_row + k * row_step, s.start_column + k * column_step);
        }
    }
    return bitmap;
}

}  // namespace verimont::glyphgen
