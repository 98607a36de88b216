/*
 * Lays a section out as HTML pages and prepares its figures for print. Each passage or question
 * becomes a Piece, its HTML together with an estimated height in lines, and booklet_section deals
 * the pieces out in order over the fixed pages of the section's plan. The estimates decide only
 * which page a piece goes to; the browser does the real layout inside the page's two columns.
 * Figures pass from a screen dump through print_figure to a new PNG, whose bytes are embedded as
 * base64. booklet_document finally puts the cover and the style sheet around the finished pages.
 */
#include "sectiontool/booklet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "authoring/source_file.h"
#include "authoring/test_frames.h"
#include "png_pictures.h"
#include "sectiontool/drawings.h"

namespace verimont::sectiontool {

namespace {

// The estimate of a page: two columns of this many lines of this many
// characters (9.5-point type in 85-millimetre columns, with room to spare).
constexpr int kColumnLines = 52;
constexpr int kLineCharacters = 52;
// 104 lines, the most a page takes by the estimate before the next piece moves on.
constexpr int kPageLines = 2 * kColumnLines;
constexpr int kHeadingLines = 6;
constexpr int kFigureColumnPixels = 300;  // a figure's largest width in a column
constexpr int kPixelsALine = 17;
// At 5 by 6 pixels a dot, a full 320 x 200 screen would be 1600 x 1200, the 4:3 shape of the
// display.
constexpr int kDotWidth = 5;
constexpr int kDotHeight = 6;
constexpr int kFigureMargin = 2;  // dots of white around a cropped figure

// Works character by character on the input, so the & of an entity it has just written is not
// escaped again. Quotes are replaced too, which makes the result fit for attribute values. Other
// bytes, UTF-8 sequences included, pass through unchanged.
std::string escaped(std::string_view text)
{
    std::string html;
    for (const char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

std::string base64(std::string_view bytes)
{
    static constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to an unsigned byte matters: where char is signed, a byte of 80h or more would
        // otherwise spread its sign over the whole group.
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) {
            group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        }
        if (i + 2 < bytes.size()) {
            group |= static_cast<std::uint8_t>(bytes[i + 2]);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // A group of n bytes yields n + 1 digits and is padded to four with '='. The single
            // byte 41h gives the group 410000h, so the digits 16 and 16, and the text "QQ==".
            text += i + k <= bytes.size() ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return text;
}

// Division rounded up, and at least 1 so that an empty line still takes room. With 52 characters a
// line, a text of 52 takes 1 line and one of 53 takes 2. The length is in bytes, so non-ASCII text
// counts as longer than it looks.
int lines_of(std::string_view text, int characters = kLineCharacters)
{
    return std::max<int>(1, (static_cast<int>(text.size()) + characters - 1) / characters);
}

// A block whose lines line up in columns (a line that starts with a blank,
// or holds three blanks in a row) keeps its lines in a fixed-width font; any
// other block flows as paragraphs, an empty line between them.
bool aligned(const TextBlock& block)
{
    return std::any_of(block.lines.begin(), block.lines.end(), [](const std::string& line) {
        return line.starts_with(' ') || line.find("   ") != std::string::npos;
    });
}

struct Piece
{
    // The markup must be complete, with each element closed, because pieces are simply appended to
    // a page body.
    std::string html;
    int lines = 0;
};

// Chooses between <pre> and paragraphs for the block as a whole: one aligned line keeps all its
// lines as they are. A block without lines gives an empty piece of height 0.
Piece text_block(const TextBlock& block, std::string_view css_class)
{
    Piece piece;
    if (aligned(block)) {
        piece.html = "<pre class=\"" + std::string(css_class) + "\">";
        for (const std::string& line : block.lines) {
            piece.html += escaped(line) + "\n";
            // The style sheet sets <pre> in smaller type, so four more characters are counted to a
            // line. Longer lines wrap (pre-wrap) and count as several.
            piece.lines += lines_of(line, kLineCharacters + 4);
        }
        piece.html += "</pre>\n";
        return piece;
    }
    std::string paragraph;
    // Ends the paragraph gathered so far. It does nothing when there is none, so repeated empty
    // lines produce no empty paragraphs.
    auto flush = [&] {
        if (!paragraph.empty()) {
            piece.html +=
                "<p class=\"" + std::string(css_class) + "\">" + escaped(paragraph) + "</p>\n";
            // The extra line stands for the margin below the paragraph.
            piece.lines += lines_of(paragraph) + 1;
            paragraph.clear();
        }
    };
    for (const std::string& line : block.lines) {
        if (line.empty()) {
            flush();
        } else {
            paragraph += (paragraph.empty() ? "" : " ") + line;
        }
    }
    // The last paragraph has no empty line after it and would be lost without this call.
    flush();
    return piece;
}

Piece figure_piece(const std::filesystem::path& dump)
{
    if (!std::filesystem::exists(dump)) {
        throw std::runtime_error("the figure " + dump.string() + " was not drawn");
    }
    const std::string png = print_figure(dump);
    if (png.empty()) {
        throw std::runtime_error("the figure " + dump.string() + " draws nothing");
    }
    // The PNG's width and height, big-endian at bytes 16 and 20.
    auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            value = (value << 8) | static_cast<std::uint8_t>(png[at + k]);
        }
        return static_cast<int>(value);
    };
    // A PNG starts with an 8-byte signature, then the length and type of the IHDR chunk, 4 bytes
    // each, so its width begins at byte 16.
    const int width = word(16);
    const int height = word(20);
    // Shown at 2/5 of its pixels (two pixels a screen dot across), never wider than a column.
    const int shown_width = std::min(width * 2 / kDotWidth, kFigureColumnPixels);
    // The height shrinks by the same ratio as the width. A figure of 1020 x 624 pixels would be
    // 408 wide, is held to 300, and becomes 183 high; that counts as 183 / 17 + 2 = 12 lines. The
    // max keeps a width of 0 from dividing by zero.
    const int shown_height = height * shown_width / std::max(width, 1);
    Piece piece;
    piece.html =
        "<div class=\"figure\"><img alt=\"figure\" style=\"width:" + std::to_string(shown_width) +
        "px\" src=\"data:image/png;base64," + base64(png) + "\"></div>\n";
    piece.lines = shown_height / kPixelsALine + 2;
    return piece;
}

// Figure, stem and choices form one piece, so the page assignment cannot separate them;
// break-inside in the style sheet does the same for the columns. The height starts at 1 for the
// margin below the question.
Piece question_piece(const Section& section, const Question& q,
                     const std::filesystem::path& figure_folder)
{
    Piece piece{"<div class=\"question\">\n", 1};
    auto add = [&](const Piece& part) {
        piece.html += part.html;
        piece.lines += part.lines;
    };
    if (q.figure) {
        add(figure_piece(figure_folder / (figure_name(section, q) + ".png")));
    }
    Piece stem = text_block(q.stem, "stem");
    // Placed after the figure and directly before the stem: the number is positioned absolutely
    // with no top of its own, so it appears level with the stem's first line.
    piece.html += "<div class=\"number\">" + std::to_string(q.number) + ".</div>\n";
    add(stem);
    piece.html += "<ol class=\"choices\">\n";
    for (int l = 0; l < kChoices; ++l) {
        const std::string& choice = q.choices[static_cast<std::size_t>(l)];
        piece.html += "<li><span class=\"letter\">(" + std::string(1, static_cast<char>('A' + l)) +
                      ")</span> " + escaped(choice) + "</li>\n";
        // Five characters fewer than a full line, for the room the letter takes.
        piece.lines += lines_of(choice, kLineCharacters - 5);
    }
    piece.html += "</ol>\n</div>\n";
    return piece;
}

// Only the HTML of the directions is used here. Their height is estimated by booklet_section, at
// two lines for each source line.
std::string heading(const Section& section)
{
    const authoring::SectionPlan& plan = authoring::section_plan(section.number);
    std::string html = "<div class=\"heading\">\n<h2>SECTION " + std::string(plan.numeral) +
                       "</h2>\n<div class=\"time\">Time &mdash; 30 minutes<br>" +
                       std::to_string(plan.questions) + " Questions</div>\n</div>\n";
    html += "<div class=\"directions\">\n" + text_block(section.directions, "directions").html +
            "</div>\n";
    return html;
}

// What a page says at its foot.
std::string page_html(int number, const std::string& body, bool last)
{
    return "<div class=\"page\" id=\"page-" + std::to_string(number) +
           "\">\n<div class=\"body\">\n" + body + "</div>\n<div class=\"foot\">" +
           (last ? "<span class=\"stop\">STOP</span>" : "GO ON TO THE NEXT PAGE") +
           "</div>\n<div class=\"folio\">" + std::to_string(number) + "</div>\n</div>\n";
}

// A page has a fixed size and hides its overflow, so text that does not fit is cut off, not
// carried to the next page. The columns follow from the sizes here: 210 mm less two margins of 16
// and a gap of 8 leaves 170, or 85 mm each. The left column fills before the right one starts.
constexpr std::string_view kStyle = R"(
body { margin: 0; background: #888;
       font-family: "Liberation Serif", "Times New Roman", "DejaVu Serif", serif;
       font-size: 9.5pt; line-height: 1.25; color: #000; }
.page { position: relative; box-sizing: border-box; width: 210mm; height: 279mm;
        padding: 16mm 16mm 22mm 16mm; margin: 8mm auto; background: #fff;
        box-shadow: 0 0 4mm rgba(0,0,0,0.5); overflow: hidden; }
.page .body { height: 100%; column-count: 2; column-gap: 8mm; column-fill: auto;
              column-rule: 0.3pt solid #999; }
.page .foot { position: absolute; left: 16mm; right: 16mm; bottom: 12mm; text-align: right;
              font-size: 8pt; letter-spacing: 0.05em; }
.page .foot .stop { font-weight: bold; font-size: 10pt; }
.page .folio { position: absolute; left: 0; right: 0; bottom: 6mm; text-align: center; }
.cover { text-align: center; padding-top: 60mm; }
.cover .body { column-count: 1; }
.heading { break-inside: avoid; text-align: center; border-bottom: 0.6pt solid #000;
           margin-bottom: 2mm; }
.heading h2 { margin: 0; font-size: 14pt; letter-spacing: 0.1em; }
.heading .time { font-size: 9pt; margin-bottom: 1mm; }
.directions { break-inside: avoid; font-size: 9pt; border-bottom: 0.6pt solid #000;
              margin-bottom: 3mm; }
p { margin: 0 0 1.3em 0; }
pre { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 8pt;
      white-space: pre-wrap; margin: 0 0 1em 0; }
.passage { text-align: justify; }
.question { break-inside: avoid; margin-bottom: 1.2em; position: relative; padding-left: 2.2em; }
.question .number { position: absolute; left: 0; font-weight: bold; }
.question p.stem { margin-bottom: 0.4em; }
.choices { list-style: none; margin: 0; padding: 0; }
.choices .letter { display: inline-block; width: 2em; }
.figure { text-align: center; margin: 0 0 0.6em 0; }
.figure img { image-rendering: pixelated; height: auto; }
@page { size: 210mm 279mm; margin: 0; }
@media print {
  body { background: none; }
  .page { margin: 0; box-shadow: none; break-after: page; }
}
)";

}  // namespace

std::string print_figure(const std::filesystem::path& dump_png)
{
    // Read with palette 1, so a dump that holds a colour of palette 0 other than black is refused
    // with a PictureError.
    const pictool::DotImage dots =
        pictool::read_png_picture(dump_png.string(), pictool::PictureMode::mode4, 1);
    const int width = pictool::screen_columns(pictool::PictureMode::mode4);
    // The bounds start inside out, so the first drawn dot sets all four. If there is none, bottom
    // stays -1, which is the test for an empty screen below.
    int top = pictool::kScreenRows;
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int row = 0; row < pictool::kScreenRows; ++row) {
        for (int column = 0; column < width; ++column) {
            if (dots.colours[static_cast<std::size_t>(row * width + column)] != 0) {
                top = std::min(top, row);
                bottom = std::max(bottom, row);
                left = std::min(left, column);
                right = std::max(right, column);
            }
        }
    }
    if (bottom < 0) {
        return {};
    }
    // The margin may reach past the screen: a drawing that touches column 0 gets left = -2. The
    // pixel loop paints such places as background, so the bounds need no clamping.
    top -= kFigureMargin;
    left -= kFigureMargin;
    bottom += kFigureMargin;
    right += kFigureMargin;
    // Indexed by colour number: the background 0 turns white, and colour 3 black.
    static constexpr std::array<std::array<std::uint8_t, 3>, 4> kInk{
        {{255, 255, 255}, {0, 90, 140}, {150, 0, 100}, {0, 0, 0}}};
    // A single drawn dot with its margins is 5 x 5 dots, so 25 x 30 pixels.
    const int out_width = (right - left + 1) * kDotWidth;
    const int out_height = (bottom - top + 1) * kDotHeight;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(out_width) * static_cast<std::size_t>(out_height) * 3);
    for (int y = 0; y < out_height; ++y) {
        // Integer division repeats each dot row for six pixel rows, and likewise each column for
        // five pixels.
        const int row = top + y / kDotHeight;
        for (int x = 0; x < out_width; ++x) {
            const int column = left + x / kDotWidth;
            const bool inside =
                row >= 0 && row < pictool::kScreenRows && column >= 0 && column < width;
            const std::uint8_t colour =
                inside ? dots.colours[static_cast<std::size_t>(row * width + column)] : 0;
            const auto& ink = kInk[colour & 3];
            pixels.insert(pixels.end(), ink.begin(), ink.end());
        }
    }
    // "section3-q20.png" becomes "section3-q20.print.png", so the dump itself stays as it was. The
    // picture is written beside it and read back, because write_png_rgb delivers only to a file;
    // the folder must therefore be writable.
    std::filesystem::path out = dump_png;
    out.replace_extension(".print.png");
    pictool::write_png_rgb(out.string(), out_width, out_height, pixels);
    return authoring::read_whole_file(out);
}

BookletSection booklet_section(const Section& section, const std::filesystem::path& figure_folder)
{
    const authoring::SectionPlan& plan = authoring::section_plan(section.number);
    // The pieces in order: each question with the passages before it.
    std::vector<Piece> pieces;
    for (const Question& q : section.questions) {
        for (const TextBlock& passage : q.passages) {
            pieces.push_back(text_block(passage, "passage"));
        }
        // Passages are pieces of their own, so a page may turn between a passage and its question.
        pieces.push_back(question_piece(section, q, figure_folder));
    }
    // The same estimate for heading and directions starts the count of the first page below; the
    // two must stay equal, or the shares no longer match the total.
    int total = kHeadingLines + static_cast<int>(section.directions.lines.size()) * 2;
    for (const Piece& piece : pieces) {
        total += piece.lines;
    }
    // Both ends count. The plan must give at least one page, since the total is divided by this
    // number and the heading goes into the first body.
    const int pages = plan.last_page - plan.first_page + 1;
    BookletSection booklet;
    // Too much text gives a warning only, and the pages are still built. With 4 pages and a total
    // of 430 against 416, the message says about 5 pages.
    if (total > pages * kPageLines) {
        booklet.warnings.push_back(section.source_name + ": the booklet's text takes about " +
                                   std::to_string((total + kPageLines - 1) / kPageLines) +
                                   " pages; pages " + std::to_string(plan.first_page) + "-" +
                                   std::to_string(plan.last_page) + " hold " +
                                   std::to_string(pages));
    }
    // Each page takes pieces until it holds its share of the section, or is full.
    const int share = (total + pages - 1) / pages;
    std::vector<std::string> bodies(static_cast<std::size_t>(pages));
    bodies[0] = heading(section);
    int page = 0;
    int lines = kHeadingLines + static_cast<int>(section.directions.lines.size()) * 2;
    for (const Piece& piece : pieces) {
        // With a total of 250 on 3 pages the share is 84. A page at 80 lines still takes a piece
        // of 20, and turns at the next one because 100 has passed the share; a piece of 30 would
        // turn it at once, since 110 exceeds 104.
        const bool full = lines + piece.lines > kPageLines || lines >= share;
        // The last page takes whatever is left, however much that is. The test of lines keeps an
        // oversized piece from turning a page that holds nothing yet.
        if (full && lines > 0 && page + 1 < pages) {
            ++page;
            lines = 0;
        }
        bodies[static_cast<std::size_t>(page)] += piece.html;
        lines += piece.lines;
    }
    // Every planned page is written, even one that received no text, so the page numbers agree
    // with the plan.
    for (int p = 0; p < pages; ++p) {
        booklet.html +=
            page_html(plan.first_page + p, bodies[static_cast<std::size_t>(p)], p + 1 == pages);
    }
    return booklet;
}

// The section pages go in unescaped and must already be HTML as booklet_section makes it.
std::string booklet_document(const std::vector<std::string>& section_pages)
{
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Test Form KW52 - 3: question booklet</title>\n<style>" +
        std::string(kStyle) +
        "</style>\n</head>\n<body>\n"
        "<div class=\"page cover\">\n<div class=\"body\">\n<h1>Test Form KW52 - 3</h1>\n"
        "<p>The question booklet of the practice test: six sections of 30 minutes each.</p>\n"
        "<p>Work the questions here and mark your answers on the simulated answer sheet on the "
        "screen.<br>The answers and their explanations are in the program, not in this "
        "booklet.</p>\n</div>\n</div>\n";
    for (const std::string& pages : section_pages) {
        html += pages;
    }
    return html + "</body>\n</html>\n";
}

}  // namespace verimont::sectiontool
