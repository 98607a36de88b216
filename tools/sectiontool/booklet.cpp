/*
 * Builds the question booklet as a single HTML document. booklet_section turns a section into a
 * flow of blocks, a heading and then questions with their passages, followed by one empty page
 * shell for each page number in the section's plan. booklet_document then joins the cover and the
 * section strings, in the order given, between the embedded style and script. Malformed questions
 * end the work with a SourceError, whereas problems found in figures are gathered in the returned
 * BookletSection.
 */
#include "sectiontool/booklet.h"

#include "authoring/source_file.h"
#include "authoring/test_frames.h"
#include "sectiontool/booklet_layout.h"
#include "sectiontool/booklet_text.h"
#include "sectiontool/figure_svg.h"

namespace verimont::sectiontool {

namespace {

constexpr int kComparisonQuestions = 15;  // Quantitative questions 1-15
// Every block must end with exactly this text, since booklet_section steps back by its length to
// put a further question inside the last block.
constexpr std::string_view kBlockEnd = "</div>\n";

// The Analytical Reasoning questions, which come in groups under one set of
// rules: Section V 1-7 and 11-22, Section VI 1-4 and 8-22 (the others are
// Logical Reasoning).
bool analytical_reasoning(int section, int question)
{
    if (section == 5) {
        return question <= 7 || (question >= 11 && question <= 22);
    }
    if (section == 6) {
        return question <= 4 || (question >= 8 && question <= 22);
    }
    // In the other sections no group stays open, so a question without a passage of its own gets a
    // separate block even when it follows a passage.
    return false;
}

// Such a question is printed as two columns and without a list of choices, so its stem must carry
// the column lines that comparison_html looks for.
bool comparison_item(const Section& section, const Question& q)
{
    return authoring::section_plan(section.number).kind == "Quantitative" &&
           q.number <= kComparisonQuestions;
}

// A comparison's stem: what stands before "Given:" or "Column A:" (about a
// figure), the centred information, and the two columns.
std::string comparison_html(const Section& section, const Question& q, const std::string& figure)
{
    TextBlock lead;
    TextBlock given;
    std::array<TextBlock, 2> columns;
    // The part that receives the next line. A prefix switches it and a line without one continues
    // the current part: "Given: x > 0", "y < 0", "Column A: x" puts two lines in given and "x" in
    // the first column. Lines before any prefix stay in lead.
    TextBlock* into = &lead;
    for (std::size_t k = 0; k < q.stem.lines.size(); ++k) {
        std::string line = q.stem.lines[k];
        if (line.starts_with("Given: ")) {
            into = &given;
            // 7 is the length of "Given: " with its space, as 10 is that of the column prefixes; a
            // changed prefix needs its number changed too.
            line = line.substr(7);
        } else if (line.starts_with("Column A: ")) {
            into = &columns[0];
            line = line.substr(10);
        } else if (line.starts_with("Column B: ")) {
            into = &columns[1];
            line = line.substr(10);
        }
        into->lines.push_back(line);
        // Each line takes its source line number along, so the two lists of every part stay
        // parallel after the split.
        into->line_numbers.push_back(q.stem.line_numbers[k]);
    }
    if (columns[0].lines.empty() || columns[1].lines.empty()) {
        throw authoring::SourceError(
            section.source_name, q.line,
            "a comparison needs a \"Column A: \" and a \"Column B: \" line");
    }
    std::string html = booklet_block(lead, "stem", section.source_name) + figure;
    html += "<div class=\"comparison\">\n";
    // The centred information is optional, unlike the columns, and its box is left out when there
    // is none.
    if (!given.lines.empty()) {
        html += "<div class=\"given\">" + booklet_block(given, "given", section.source_name) +
                "</div>\n";
    }
    html += "<div class=\"column a\"><div class=\"head\">Column A</div>" +
            booklet_block(columns[0], "quantity", section.source_name) +
            "</div>\n<div class=\"column b\"><div class=\"head\">Column B</div>" +
            booklet_block(columns[1], "quantity", section.source_name) + "</div>\n</div>\n";
    return html;
}

// Returns the question's HTML and, as a side effect, adds its figure's problems to the booklet.
// The id joins section and question, so question 12 of section 3 is "q3-12".
std::string question_html(const Section& section, const Question& q, BookletSection& booklet)
{
    std::string figure;
    if (q.figure) {
        FigureSvg svg = figure_svg(*q.figure, section.source_name);
        booklet.problems.insert(booklet.problems.end(), svg.problems.begin(), svg.problems.end());
        figure = "<div class=\"figure\">" + svg.svg + "</div>\n";
    }
    std::string html = "<div class=\"question\" id=\"q" + std::to_string(section.number) + "-" +
                       std::to_string(q.number) + "\"" + (q.figure ? " data-figure=\"1\"" : "") +
                       ">\n<div class=\"number\">" + std::to_string(q.number) + ".</div>\n";
    if (comparison_item(section, q)) {
        // The five answers of a comparison are the directions' list.
        return html + comparison_html(section, q, figure) + "</div>\n";
    }
    html += booklet_block(q.stem, "stem", section.source_name) + figure;
    html += "<ol class=\"choices\">\n";
    for (int l = 0; l < kChoices; ++l) {
        // The exception from booklet_inline is turned into a SourceError that names the source and
        // the question's line, not the line of the choice itself.
        try {
            html += "<li><span class=\"letter\">(" + std::string(1, static_cast<char>('A' + l)) +
                    ")</span><span class=\"choice\">" +
                    booklet_inline(q.choices[static_cast<std::size_t>(l)]) + "</span></li>\n";
        } catch (const std::invalid_argument& error) {
            throw authoring::SourceError(section.source_name, q.line, error.what());
        }
    }
    return html + "</ol>\n</div>\n";
}

// The question count printed here is the plan's, not the number of questions in the section passed
// in.
std::string heading_html(const Section& section)
{
    const authoring::SectionPlan& plan = authoring::section_plan(section.number);
    return "<div class=\"block head\">\n<div class=\"heading\">\n<h2>SECTION " +
           std::string(plan.numeral) + "</h2>\n<div class=\"time\">Time &mdash; 30 minutes<br>" +
           std::to_string(plan.questions) +
           " Questions</div>\n</div>\n<div class=\"directions\">\n" +
           booklet_block(section.directions, "directions", section.source_name) +
           "</div>\n</div>\n";
}

std::string range_text(int first, int last)
{
    return first == last ? "page " + std::to_string(first)
                         : "pages " + std::to_string(first) + "&ndash;" + std::to_string(last);
}

// The pages the book's numbering leaves out after a section, as its last
// page says.
std::string skipped_note(int section)
{
    // The last section has no successor, so this must come before section + 1 is looked up.
    if (section >= authoring::kSections) {
        return {};
    }
    const int after = authoring::section_plan(section).last_page;
    const int next = authoring::section_plan(section + 1).first_page;
    if (next == after + 1) {
        return {};
    }
    // With a last page of 118 and a next first page of 121 this gives "pages 119&ndash;120", and
    // the difference of 3 selects "are"; with 126 and 128 it gives "page 127", and the difference
    // of 2 selects "is". Both forms start with a small p, which the next line makes a capital.
    std::string pages = range_text(after + 1, next - 1);
    pages[0] = 'P';
    return "<div class=\"skipped\">" + pages + (next - after > 2 ? " are" : " is") +
           " not part of this test. Section " +
           std::string(authoring::section_plan(section + 1).numeral) + " begins on page " +
           std::to_string(next) + ".</div>";
}

// The head and body are left empty; only the foot and the page number are filled. The section's
// last page carries STOP and the note on skipped pages in place of the instruction to go on.
std::string page_html(int section, int number, bool last)
{
    return "<div class=\"page\" id=\"page-" + std::to_string(number) +
           "\">\n<div class=\"page-head\"></div>\n<div class=\"body\"></div>\n<div "
           "class=\"foot\">" +
           (last ? "<span class=\"stop\">STOP</span>" + skipped_note(section)
                 : std::string("GO ON TO THE NEXT PAGE")) +
           "</div>\n<div class=\"folio\">" + std::to_string(number) + "</div>\n</div>\n";
}

std::string cover_html()
{
    // The table's rows follow the section plans, but the skipped pages named in the text below are
    // fixed, so a change to the plans' page numbers has to be made there as well.
    std::string contents;
    for (int s = 1; s <= authoring::kSections; ++s) {
        const authoring::SectionPlan& plan = authoring::section_plan(s);
        contents += "<tr><td>Section " + std::string(plan.numeral) + "</td><td>" +
                    std::string(plan.kind) + "</td><td class=\"number\">" +
                    std::to_string(plan.questions) + "</td><td class=\"number\">" +
                    std::to_string(plan.first_page) + "&ndash;" + std::to_string(plan.last_page) +
                    "</td></tr>\n";
    }
    return R"(<div class="page cover" id="cover">
<h1>Test Form KW52 &ndash; 3</h1>
<div class="subtitle">Question booklet of the practice test</div>
<h3>Contents</h3>
<table class="contents">
<thead><tr><th>Section</th><th>Kind</th><th class="number">Questions</th><th class="number">Pages</th></tr></thead>
<tbody>
)" + contents +
           R"(</tbody>
</table>
<p class="note">The pages are numbered as in the book the test belongs to. Pages 119&ndash;120, 127, 135 and 143 are not part of the test and are left out; the last page of the section before each gap says so.</p>
<h3>How to use this booklet with the program</h3>
<ol class="how">
<li>Start the program. Its main menu offers <b>1</b>, practice mode, and <b>2</b>, the complete timed test.</li>
<li><b>The timed test</b> runs the six sections in order, 30 minutes each. For each section the screen shows a simulated answer sheet; read and work the questions in this booklet, on the pages the sheet's title names.</li>
<li>A box marks the current question. Type the letter of your answer and ENTER, or move the pointer under a letter with the space bar and press ENTER: the bubble is filled and the box moves to the next question. To go to another question, type its number and ENTER. Questions 22 and later are on the sheet's second page. Type T and ENTER to see the time left; press F4 when you are done with the section.</li>
<li>After the sixth section the program gives your responses beside the correct answers, your scores, your strengths and weaknesses, and the explanations of the questions you missed.</li>
<li><b>Practice mode</b> works one section question by question: answer each question of this booklet on the screen, and the program says at once whether the answer is right and explains it.</li>
</ol>
<p class="note">This booklet holds no answers: the answers and their explanations are in the program. Use scratch paper for your work; figures are not necessarily drawn to scale.</p>
</div>
)";
}

}  // namespace

BookletSection booklet_section(const Section& section)
{
    const authoring::SectionPlan& plan = authoring::section_plan(section.number);
    BookletSection booklet;
    std::string blocks = heading_html(section);
    // Counts the questions with a figure, for the section's data-figures attribute.
    int figures = 0;
    // A passage is printed with its first question, never apart from it; a
    // set of rules, with every question of its group, on one page.
    bool rules_open = false;
    for (const Question& q : section.questions) {
        figures += q.figure ? 1 : 0;
        const std::string question = question_html(section, q, booklet);
        if (q.passages.empty()) {
            // Only a question that brings no passage can join the open group. In Section V, if
            // question 1 brings the rules and 2 to 7 bring none, all seven share one block;
            // question 8 then starts its own.
            if (rules_open && analytical_reasoning(section.number, q.number)) {
                // The text so far ends with the group's closing tag, so inserting just before that
                // tag puts the question inside the group.
                blocks.insert(blocks.size() - kBlockEnd.size(), question);
            } else {
                // Once a block stands alone the group must be closed, or a later question would be
                // inserted into this block instead of beside its rules.
                rules_open = false;
                blocks += "<div class=\"block\">\n" + question + std::string(kBlockEnd);
            }
            continue;
        }
        blocks += "<div class=\"block group\">\n";
        for (const TextBlock& passage : q.passages) {
            blocks += "<div class=\"passage\">\n" +
                      booklet_block(passage, "passage", section.source_name) + "</div>\n";
        }
        blocks += question + std::string(kBlockEnd);
        // A new passage replaces whatever group was open, and it stays open for further questions
        // only if it is a set of rules.
        rules_open = analytical_reasoning(section.number, q.number);
    }
    booklet.html = "<section class=\"section\" id=\"section-" + std::to_string(section.number) +
                   "\" data-figures=\"" + std::to_string(figures) + "\">\n<div class=\"flow\">\n" +
                   blocks + "</div>\n";
    // The page shells follow the flow as its siblings, one for each number from the first page to
    // the last, both included.
    for (int page = plan.first_page; page <= plan.last_page; ++page) {
        booklet.html += page_html(section.number, page, page == plan.last_page);
    }
    booklet.html += "</section>\n";
    return booklet;
}

std::string booklet_document(const std::vector<std::string>& section_pages)
{
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Test Form KW52 &ndash; 3: question booklet</title>\n<style>" +
        std::string(booklet_style()) + "</style>\n</head>\n<body>\n" + cover_html();
    for (const std::string& pages : section_pages) {
        html += pages;
    }
    // The script comes after the sections and the report element, so all of them have been parsed
    // when it runs.
    return html + "<pre id=\"layout-report\" hidden></pre>\n<script>" +
           std::string(booklet_script()) + "</script>\n</body>\n</html>\n";
}

}  // namespace verimont::sectiontool
