/*
 * Redraws a figure's screen statements as an SVG picture. Each statement is parsed and sorted into
 * the lists of one Figure, whose shapes are then sampled as points; the points serve both to find
 * labels that a line crosses and to measure the extent. The extent plus a margin becomes the view
 * box, and shapes and labels are written relative to it. A statement that cannot be drawn adds a
 * problem and is left out, and the rest of the figure is still produced. Positions stay in screen
 * dots, row before column, until the SVG is written.
 */
#include "sectiontool/figure_svg.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace verimont::sectiontool {

namespace {

constexpr double kDotHeight = 1.2;           // a mode 4 dot is six fifths as high as it is wide
// Together with kDotHeight this gives 0.8 * 1.2 = 0.96: a circle of radius 50 reaches 40 rows up
// and down and is written with rx 50.0 and ry 48.0, close to round.
constexpr double kCircleAspect = 4.0 / 5.0;  // rows per column of a circle's radius
constexpr int kCell = 8;
constexpr int kMargin = 6;  // dots around what is drawn
constexpr double kMillimetresADot = 0.27;
// Enough that a line of 320 dots is tested every 0.8 dot, far closer than the 6.5 dots a
// one-letter label spans.
constexpr int kSamples = 400;  // points tested along each shape

struct Point
{
    double row = 0;
    double column = 0;
};

struct Label
{
    int line = 0;
    int row = 0;  // text cell
    int column = 0;
    std::string text;
};

// The statement's name and its operands (a quoted operand keeps its text
// without the quotes).
struct Statement
{
    std::string name;
    std::vector<std::string> operands;
};

Statement parse(const std::string& text)
{
    Statement statement;
    const std::size_t blank = text.find(' ');
    statement.name = text.substr(0, blank);
    if (blank == std::string::npos) {
        return statement;
    }
    std::string rest = text.substr(blank + 1);
    // The outer quotes go first; otherwise the opening one would make the commas of the list count
    // as quoted. For DISPLY "5,3,7,0,H,1,"A,B"" this leaves seven operands, the last being A,B.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        rest = rest.substr(1, rest.size() - 2);
    }
    std::string operand;
    bool quoted = false;
    for (const char c : rest) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            statement.operands.push_back(operand);
            operand.clear();
        } else {
            operand += c;
        }
    }
    statement.operands.push_back(operand);
    return statement;
}

// Reads the first count operands as integers and ignores further ones, so optional trailing
// operands are accepted. An absent or non-numeric operand gives nullopt, which the caller reports
// as a statement it cannot draw.
std::optional<std::vector<int>> numbers(const Statement& statement, std::size_t count)
{
    if (statement.operands.size() < count) {
        return std::nullopt;
    }
    std::vector<int> values;
    for (std::size_t i = 0; i < count; ++i) {
        try {
            values.push_back(std::stoi(statement.operands[i]));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return values;
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

struct Figure
{
    std::vector<std::vector<Point>> outlines;  // lines and polygons (closed when last == first)
    std::vector<std::pair<Point, Point>> dashed;
    std::vector<std::pair<Point, double>> circles;  // centre and radius in columns
    std::vector<Label> labels;
};

std::vector<Point> sample_points(const Figure& figure)
{
    std::vector<Point> points;
    auto segment = [&](Point a, Point b) {
        // Both ends are included, hence <=. The circle loop below stops before kSamples because
        // its last angle would repeat the first point.
        for (int k = 0; k <= kSamples; ++k) {
            const double t = static_cast<double>(k) / kSamples;
            points.push_back({a.row + t * (b.row - a.row), a.column + t * (b.column - a.column)});
        }
    };
    for (const auto& outline : figure.outlines) {
        for (std::size_t i = 1; i < outline.size(); ++i) {
            segment(outline[i - 1], outline[i]);
        }
    }
    for (const auto& [a, b] : figure.dashed) {
        segment(a, b);
    }
    for (const auto& [centre, radius] : figure.circles) {
        for (int k = 0; k < kSamples; ++k) {
            const double angle = 2 * std::numbers::pi * k / kSamples;
            points.push_back({centre.row + radius * kCircleAspect * std::sin(angle),
                              centre.column + radius * std::cos(angle)});
        }
    }
    return points;
}

// The dots a label's letters cover (the cell's border rows and columns stay
// free on the screen's font too).
bool on_label(const Label& label, const Point& point)
{
    // For "AB" at text row 5, column 10 the covered dots are rows 40.5 to 47 and columns 80.5 to
    // 95, so a line along the cell's top row 40 does not touch it.
    const double top = kCell * label.row + 0.5;
    const double bottom = kCell * label.row + 7.0;
    const double left = kCell * label.column + 0.5;
    const double right = kCell * (label.column + static_cast<int>(label.text.size())) - 1.0;
    return point.row >= top && point.row <= bottom && point.column >= left && point.column <= right;
}

std::string escaped(const std::string& text)
{
    std::string html;
    for (const char c : text) {
        html += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    }
    return html;
}

}  // namespace

FigureSvg figure_svg(const Drawing& drawing, std::string_view source_name)
{
    FigureSvg result;
    Figure figure;
    auto problem = [&](int line, const std::string& message) {
        result.problems.push_back(std::string(source_name) + ":" + std::to_string(line) + ": " +
                                  message);
    };
    for (const DrawingStatement& line : drawing.statements) {
        const Statement statement = parse(line.text);
        auto point = [](const std::vector<int>& v, std::size_t i) {
            return Point{static_cast<double>(v[i]), static_cast<double>(v[i + 1])};
        };
        // A branch that succeeds ends in continue. Falling out of the chain, through an unknown
        // name or unusable operands, leads to the problem reported at the end of the loop.
        if (statement.name == "draw_line") {
            if (const auto v = numbers(statement, 6)) {
                if ((*v)[5] > 0) {
                    figure.dashed.emplace_back(point(*v, 0), point(*v, 2));
                } else {
                    figure.outlines.push_back({point(*v, 0), point(*v, 2)});
                }
                continue;
            }
        } else if (statement.name == "draw_rectangle") {
            if (const auto v = numbers(statement, 4)) {
                const Point a = point(*v, 0);
                const Point b = point(*v, 2);
                // The first corner is repeated at the end because an outline is written as a
                // polyline, which does not close itself.
                figure.outlines.push_back({a, {b.row, a.column}, b, {a.row, b.column}, a});
                continue;
            }
        } else if (statement.name == "draw_triangle") {
            if (const auto v = numbers(statement, 6)) {
                figure.outlines.push_back({point(*v, 0), point(*v, 2), point(*v, 4), point(*v, 0)});
                continue;
            }
        } else if (statement.name == "draw_circle") {
            if (const auto v = numbers(statement, 3)) {
                figure.circles.emplace_back(point(*v, 0), static_cast<double>((*v)[2]));
                continue;
            }
        } else if (statement.name == "DISPLY") {
            if (const auto v = numbers(statement, 2); v && statement.operands.size() >= 7) {
                figure.labels.push_back({line.line, (*v)[0], (*v)[1], statement.operands[6]});
                continue;
            }
        }
        problem(line.line, "the booklet cannot draw \"" + line.text + "\"");
    }

    const std::vector<Point> points = sample_points(figure);
    for (const Label& label : figure.labels) {
        if (std::any_of(points.begin(), points.end(),
                        [&](const Point& p) { return on_label(label, p); })) {
            problem(label.line, "the label \"" + label.text + "\" lies on a line of the figure");
        }
    }

    // The extent of everything drawn, in dots.
    double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
    // The limits start inverted, so the first point sets all four; if nothing is covered, bottom
    // stays less than top, which the test for an empty figure relies on.
    auto cover = [&](double row, double column) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, column);
        right = std::max(right, column);
    };
    for (const Point& p : points) {
        cover(p.row, p.column);
    }
    for (const Label& label : figure.labels) {
        cover(kCell * label.row, kCell * label.column);
        cover(kCell * label.row + kCell,
              kCell * (label.column + static_cast<int>(label.text.size())));
    }
    if (bottom < top) {
        problem(drawing.line, "the figure draws nothing");
        return result;
    }
    top -= kMargin;
    left -= kMargin;
    bottom += kMargin;
    right += kMargin;
    // x and y read left and top by reference after the margin has been taken off, so the drawing
    // starts 6 dots in. Only rows are stretched, by kDotHeight.
    auto x = [&](double column) { return number(column - left); };
    auto y = [&](double row) { return number((row - top) * kDotHeight); };
    // A drawing 100 columns wide and 50 rows high becomes 112 by 62 * 1.2 = 74.4 units, printed at
    // about 30.2 by 20.1 mm.
    const double width = right - left;
    const double height = (bottom - top) * kDotHeight;

    std::string& svg = result.svg;
    svg = "<svg class=\"drawing\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
          number(width) + " " + number(height) +
          "\" style=\"width:" + number(width * kMillimetresADot) +
          "mm;height:" + number(height * kMillimetresADot) +
          "mm\">\n<g fill=\"none\" stroke=\"#000\" stroke-width=\"1\" "
          "stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
    for (const auto& outline : figure.outlines) {
        svg += "<polyline points=\"";
        for (const Point& p : outline) {
            svg += x(p.column) + "," + y(p.row) + " ";
        }
        // Turns the blank after the last point into the closing quote. This relies on the outline
        // having points; the branches above build at least two.
        svg.back() = '"';
        svg += "/>\n";
    }
    for (const auto& [a, b] : figure.dashed) {
        svg += "<line x1=\"" + x(a.column) + "\" y1=\"" + y(a.row) + "\" x2=\"" + x(b.column) +
               "\" y2=\"" + y(b.row) + "\" stroke-dasharray=\"3 3\"/>\n";
    }
    for (const auto& [centre, radius] : figure.circles) {
        svg += "<ellipse cx=\"" + x(centre.column) + "\" cy=\"" + y(centre.row) + "\" rx=\"" +
               number(radius) + "\" ry=\"" + number(radius * kCircleAspect * kDotHeight) + "\"/>\n";
    }
    svg += "</g>\n<g font-size=\"10\" font-style=\"italic\" text-anchor=\"middle\">\n";
    for (const Label& label : figure.labels) {
        // With text-anchor middle, x has to be the centre of the label's cells: dot 88 for "AB" at
        // column 10, before the shift by left. The baseline lies 7 dots down the cell, the lower
        // limit that on_label tests.
        const double middle =
            kCell * label.column + kCell * static_cast<double>(label.text.size()) / 2.0;
        svg += "<text x=\"" + x(middle) + "\" y=\"" + y(kCell * label.row + 7.0) + "\">" +
               escaped(label.text) + "</text>\n";
    }
    svg += "</g>\n</svg>\n";
    return result;
}

}  // namespace verimont::sectiontool
