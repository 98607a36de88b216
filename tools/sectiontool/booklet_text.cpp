/*
 * Turns marked-up source text into HTML in two layers. booklet_block sorts lines by their prefix
 * into paragraphs, lists, table rows and single lines, and passes their text to booklet_inline.
 * There rendered and mark call each other to resolve nested marks, and a last pass over the
 * finished HTML turns question ranges into en dashes. Bad marks surface as std::invalid_argument
 * from the inline layer; booklet_block catches it per line and rethrows it with the source name
 * and line number.
 */
#include "sectiontool/booklet_text.h"

#include <cctype>
#include <map>
#include <stdexcept>
#include <vector>

#include "authoring/source_file.h"

namespace verimont::sectiontool {

namespace {

// Marks that stand for one sign.
const std::map<std::string_view, std::string_view> kSigns{
    {"pi", "&pi;"}, {"x", "&times;"}, {"div", "&divide;"}, {"-", "&minus;"},   {"<=", "&le;"},
    {">=", "&ge;"}, {"!=", "&ne;"},   {"deg", "&deg;"},    {"angle", "&ang;"}, {"tri", "&#9651;"},
};

std::string escaped_char(char c)
{
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        default:
            return std::string(1, c);
    }
}

// The position of the '}' that closes the mark opened just before `from`.
std::size_t closing_brace(std::string_view text, std::size_t from)
{
    // Starts at 1 for the brace already opened. In "{sup {i x}}" with from at 1, the inner pair
    // takes the depth to 2 and back to 1, and the brace at index 10 brings it to 0.
    int depth = 1;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '{') {
            ++depth;
        } else if (text[i] == '}' && --depth == 0) {
            return i;
        }
    }
    throw std::invalid_argument("a \"{\" mark without its \"}\"");
}

// The top-level '/' of a fraction's text (not inside a nested mark).
std::size_t fraction_bar(std::string_view text)
{
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            ++depth;
        } else if (text[i] == '}') {
            --depth;
        } else if (text[i] == '/' && depth == 0) {
            // The first free slash wins, so "a/b/c" becomes a over b/c, while in "{sup a/b}/c" the
            // slash inside the braces is skipped.
            return i;
        }
    }
    throw std::invalid_argument("{frac A/B} without its \"/\"");
}

std::string rendered(std::string_view text);

std::string mark(std::string_view name, std::string_view body)
{
    if (const auto sign = kSigns.find(name); sign != kSigns.end()) {
        if (!body.empty()) {
            throw std::invalid_argument("{" + std::string(name) + "} takes no text");
        }
        return std::string(sign->second);
    }
    if (name == "sqrt") {
        return "<span class=\"root\">&radic;<span class=\"radicand\">" + rendered(body) +
               "</span></span>";
    }
    if (name == "sup" || name == "sub") {
        return "<" + std::string(name) + ">" + rendered(body) + "</" + std::string(name) + ">";
    }
    if (name == "i") {
        return "<i>" + rendered(body) + "</i>";
    }
    if (name == "frac") {
        const std::size_t bar = fraction_bar(body);
        return "<span class=\"fraction\"><span class=\"over\">" + rendered(body.substr(0, bar)) +
               "</span><span class=\"under\">" + rendered(body.substr(bar + 1)) + "</span></span>";
    }
    throw std::invalid_argument("an unknown mark {" + std::string(name) + "}");
}

std::string rendered(std::string_view text)
{
    std::string html;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{') {
            const std::size_t end = closing_brace(text, i + 1);
            std::string_view inside = text.substr(i + 1, end - i - 1);
            const std::size_t blank = inside.find(' ');
            const std::string_view name = inside.substr(0, blank);
            // Without the npos test, blank + 1 would wrap to 0 and the body of "{pi}" would be
            // "pi", which mark refuses for a sign.
            const std::string_view body =
                blank == std::string_view::npos ? std::string_view() : inside.substr(blank + 1);
            html += mark(name, body);
            i = end;
        } else if (c == '}') {
            // The closing braces of proper marks are skipped by i = end, so one met here has no
            // opener.
            throw std::invalid_argument("a \"}\" without its \"{\"");
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            // Pairs are taken from the left: "---" gives a dash and then a plain hyphen.
            html += "&mdash;";
            ++i;
        } else {
            html += escaped_char(c);
        }
    }
    return html;
}

std::string cell_html(std::string_view cell, bool heading)
{
    while (!cell.empty() && cell.front() == ' ') {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && cell.back() == ' ') {
        cell.remove_suffix(1);
    }
    // The empty test is needed because find_first_not_of also returns npos for an empty cell.
    // "$1,250" and "12%" count as numbers, "12 kg" does not.
    const bool number = !cell.empty() && cell.find_first_not_of("0123456789.,$%") == cell.npos;
    const std::string tag = heading ? "th" : "td";
    return "<" + tag + (number ? " class=\"number\"" : "") + ">" + booklet_inline(cell) + "</" +
           tag + ">";
}

std::string row_html(std::string_view row, bool heading)
{
    std::string html = "<tr>";
    for (;;) {
        // The separator is a bar with a blank on both sides, so "A |  | C" gives three cells, the
        // middle one empty.
        const std::size_t bar = row.find(" | ");
        html += cell_html(row.substr(0, bar), heading);
        // Has to come before remove_prefix, since npos + 3 would wrap to 2.
        if (bar == std::string_view::npos) {
            break;
        }
        row.remove_prefix(bar + 3);
    }
    return html + "</tr>";
}

}  // namespace

std::string booklet_inline(std::string_view text)
{
    // "Questions 1-7", "questions 8-16": the hyphen of a range of questions
    // becomes an en dash.
    std::string html = rendered(text);
    // Reads html by reference, so its bounds test stays right after a replacement has lengthened
    // the text.
    const auto digit = [&](std::size_t i) {
        return i < html.size() && html[i] >= '0' && html[i] <= '9';
    };
    // Searching for "uestion" catches both capitalisations. In "Questions 1-7" it is found at 1,
    // the s at 8 and the blank at 9 are passed, the digits start at 10, and the hyphen at 11 is
    // replaced because a digit follows. Only the first range after the word is handled.
    for (std::size_t at = html.find("uestion"); at != std::string::npos;
         at = html.find("uestion", at + 1)) {
        const bool word = at >= 1 && (html[at - 1] == 'Q' || html[at - 1] == 'q') &&
                          (at < 2 || !std::isalpha(static_cast<unsigned char>(html[at - 2])));
        if (!word) {
            continue;
        }
        std::size_t i = at + 7;
        i += i < html.size() && html[i] == 's' ? 1 : 0;
        if (i >= html.size() || html[i] != ' ' || !digit(i + 1)) {
            continue;
        }
        for (++i; digit(i); ++i) {
        }
        if (i < html.size() && html[i] == '-' && digit(i + 1)) {
            html.replace(i, 1, "&ndash;");
        }
    }
    return html;
}

std::string booklet_block(const TextBlock& block, std::string_view css_class,
                          std::string_view source_name)
{
    std::string html;
    std::string paragraph;
    std::vector<std::string> items;
    std::vector<std::string> rows;
    const std::string klass = " class=\"" + std::string(css_class) + "\"";
    // At most one of paragraph, items and rows is filled at a time, because a line of another kind
    // flushes first, so the order of the three parts below does not decide the order of the
    // output.
    auto flush = [&] {
        if (!paragraph.empty()) {
            html += "<p" + klass + ">" + paragraph + "</p>\n";
            paragraph.clear();
        }
        if (!items.empty()) {
            html += "<ul class=\"items\">\n";
            for (const std::string& item : items) {
                html += "<li>" + item + "</li>\n";
            }
            html += "</ul>\n";
            items.clear();
        }
        if (!rows.empty()) {
            html += "<table class=\"data\">\n<thead>" + rows.front() + "</thead>\n<tbody>\n";
            for (std::size_t r = 1; r < rows.size(); ++r) {
                html += rows[r] + "\n";
            }
            html += "</tbody>\n</table>\n";
            rows.clear();
        }
    };
    for (std::size_t k = 0; k < block.lines.size(); ++k) {
        const std::string_view line = block.lines[k];
        const int line_number = k < block.line_numbers.size() ? block.line_numbers[k] : block.line;
        // Each line is rendered by itself, so a mark has to close on the line where it opens.
        try {
            if (line.empty()) {
                flush();
            } else if (line.starts_with("* ")) {
                if (!paragraph.empty() || !rows.empty()) {
                    flush();
                }
                items.push_back(booklet_inline(line.substr(2)));
            } else if (line.starts_with("! ")) {
                if (!paragraph.empty() || !items.empty()) {
                    flush();
                }
                // rows.empty() makes the first row the heading; a blank line or other text ends
                // the table, and a following row then starts a new one with its own heading.
                rows.push_back(row_html(line.substr(2), rows.empty()));
            } else if (line.starts_with(": ")) {
                flush();
                html += "<div class=\"line\">" + booklet_inline(line.substr(2)) + "</div>\n";
            } else if (line.starts_with("== ")) {
                flush();
                html += "<div class=\"title\">" + booklet_inline(line.substr(3)) + "</div>\n";
            } else {
                if (!items.empty() || !rows.empty()) {
                    flush();
                }
                paragraph += (paragraph.empty() ? "" : " ") + booklet_inline(line);
            }
        } catch (const std::invalid_argument& error) {
            throw authoring::SourceError(source_name, line_number, error.what());
        }
    }
    // The last paragraph, list or table has no following line to end it.
    flush();
    return html;
}

}  // namespace verimont::sectiontool
