// The booklet's text marks, its SVG figures and the structure of a
// section's pages (the laid-out pages are checked by the data build in
// Chromium).
#include <gtest/gtest.h>

#include <string>

#include "authoring/source_file.h"
#include "sectiontool/booklet.h"
#include "sectiontool/booklet_text.h"
#include "sectiontool/figure_svg.h"
#include "sectiontool/section_source.h"

namespace verimont::sectiontool {
namespace {

// Takes small booklet sources through parsing and rendering and compares the HTML or SVG that
// comes out. Inline marks are rendered straight from text, while blocks, figures and sections
// first go through parse_section and are rendered from the Section it returns. Short pieces are
// compared whole, and long pages by the fragments they hold and the order in which these stand.
// Bad marks surface as exceptions, but figures and sections also carry a list of problems beside
// their output, so a test must look at both. The tests share no state.
TEST(BookletText, MarksBecomeMathematics)
{
    // The last three pairs pin down when a hyphen becomes an en dash: the numbers must follow the
    // whole word "Question" or "Questions", in either case, without blanks around the hyphen. So
    // "2x-40" keeps its minus-like hyphen, "8 - 9" stays as typed and "Aquestion 3-4" is no match.
    // The fraction pair shows that marks nest, the slash outside the inner mark parting top from
    // bottom.
    const std::pair<const char*, const char*> cases[] = {
        {"x{sup 2} {<=} 2{sup n}", "x<sup>2</sup> &le; 2<sup>n</sup>"},
        {"{sqrt 96}", "<span class=\"root\">&radic;<span class=\"radicand\">96</span></span>"},
        {"{frac {sqrt 3}/2}",
         "<span class=\"fraction\"><span class=\"over\"><span class=\"root\">&radic;<span "
         "class=\"radicand\">3</span></span></span><span class=\"under\">2</span></span>"},
        {"3 {x} 4 {-} {pi}", "3 &times; 4 &minus; &pi;"},
        {"{angle}ABC in {tri}ABC", "&ang;ABC in &#9651;ABC"},
        {"fig, garlic -- and <millet> & \"rye\"",
         "fig, garlic &mdash; and &lt;millet&gt; &amp; &quot;rye&quot;"},
        {"Questions 1-7 and 2x-40", "Questions 1&ndash;7 and 2x-40"},
        {"Question 5-6, Questions 8 - 9", "Question 5&ndash;6, Questions 8 - 9"},
        {"(questions 8-16) Aquestion 3-4", "(questions 8&ndash;16) Aquestion 3-4"},
    };
    for (const auto& [text, html] : cases) {
        EXPECT_EQ(booklet_inline(text), html) << text;
    }
    // One text for each way to go wrong: a mark never closed, a brace that closes nothing, an
    // unknown name, a symbol given an argument, and a fraction without its slash.
    for (const char* bad : {"{sqrt 9", "9}", "{root 9}", "{pi 3}", "{frac 1 2}"}) {
        EXPECT_THROW(booklet_inline(bad), std::invalid_argument) << bad;
    }
}

TEST(BookletText, BlocksKeepListsLinesAndTables)
{
    // After the "|", a "* " starts a list item, "== " a title, "! " a table row and ": " a line
    // that keeps its own break. The first table row becomes the head, and the empty "|" line
    // leaves nothing in the HTML.
    const Section section = parse_section(
        "section 3\npassage\n|Choose\n|* (A) if more;\n|* (B) if less.\n|\n"
        "|== SALES\n|! Item | 1st | 2nd\n|! Bread | 40 | 45\n|Then\n|: One rule.\n"
        "|: Another rule.\nquestion 1\n|Q\n",
        "s.txt");
    const std::string html = booklet_block(section.questions[0].passages[0], "passage", "s.txt");
    // Cells that hold a number, such as 40, get the class "number", while "Bread" and the head's
    // "1st" do not.
    EXPECT_EQ(html,
              "<p class=\"passage\">Choose</p>\n<ul class=\"items\">\n<li>(A) if more;</li>\n"
              "<li>(B) if less.</li>\n</ul>\n<div class=\"title\">SALES</div>\n"
              "<table class=\"data\">\n<thead><tr><th>Item</th><th>1st</th><th>2nd</th></tr>"
              "</thead>\n<tbody>\n<tr><td>Bread</td><td class=\"number\">40</td>"
              "<td class=\"number\">45</td></tr>\n</tbody>\n</table>\n"
              "<p class=\"passage\">Then</p>\n<div class=\"line\">One rule.</div>\n"
              "<div class=\"line\">Another rule.</div>\n");

    const Section bad =
        parse_section("section 3\npassage\n|fine\n|not {fine\nquestion 1\n", "s.txt");
    try {
        booklet_block(bad.questions[0].passages[0], "passage", "s.txt");
        ADD_FAILURE() << "no error for an unclosed mark";
    } catch (const authoring::SourceError& error) {
        EXPECT_EQ(std::string(error.what()), "s.txt:4: a \"{\" mark without its \"}\"");
    }
}

Drawing drawing_of(const std::string& statements)
{
    return *parse_section("section 3\nfigure\n" + statements + "question 1\n", "f.txt")
                .questions[0]
                .figure;
}

TEST(FigureSvg, LabelsOnALineAndShapesItCannotDrawAreReported)
{
    // A horizontal line along dot row 47, the bottom row of text row 5.
    const std::string line = "= draw_line \"47,100,47,200,1,0\"\n";
    // Text rows are 8 dots high and count from 0, so row 5 covers dots 40 to 47 and column 15
    // covers dots 120 to 127, which the line from 100 to 200 crosses.
    const FigureSvg on =
        figure_svg(drawing_of(line + "= DISPLY \"5,15,3,0,H,1,\"x\"\"\n"), "f.txt");
    ASSERT_EQ(on.problems.size(), 1U);
    EXPECT_EQ(on.problems[0], "f.txt:4: the label \"x\" lies on a line of the figure");

    // One row higher the label covers dots 32 to 39 and misses the line at 47.
    const FigureSvg clear =
        figure_svg(drawing_of(line + "= DISPLY \"4,15,3,0,H,1,\"x\"\"\n"), "f.txt");
    EXPECT_TRUE(clear.problems.empty());
    EXPECT_NE(clear.svg.find("<text"), std::string::npos);
    EXPECT_NE(clear.svg.find(">x</text>"), std::string::npos);

    // A circle's rim passes through the label's cell; a gap above 0 is dotted.
    const FigureSvg shapes =
        figure_svg(drawing_of("= draw_circle \"100,160,40,1\"\n= draw_line \"10,10,10,90,1,2\"\n"
                              "= DISPLY \"12,24,3,0,H,1,\"PQ\"\"\n= SCREEN \"4\"\n"),
                   "f.txt");
    ASSERT_EQ(shapes.problems.size(), 2U);
    EXPECT_EQ(shapes.problems[0], "f.txt:6: the booklet cannot draw \"SCREEN \"4\"\"");
    EXPECT_EQ(shapes.problems[1], "f.txt:5: the label \"PQ\" lies on a line of the figure");
    EXPECT_NE(shapes.svg.find("<ellipse"), std::string::npos);
    EXPECT_NE(shapes.svg.find("stroke-dasharray"), std::string::npos);
}

TEST(BookletSection, ComparisonsStandInColumnsAndPassagesWithTheirQuestion)
{
    const Section section = parse_section(
        "section 3\ndirections\n|Compare.\npassage\n|Questions 1-2 use this.\n"
        "question 1\n|In the figure, two lines.\n|Given: x > 0\n|Column A: x{sup 2}\n"
        "|Column B: x\nA a\nB b\nC c\nD d\nE e\nkey A\nquestion 2\n|Column A: 1\n|Column B: 2\n",
        "s.txt");
    const BookletSection booklet = booklet_section(section);
    EXPECT_TRUE(booklet.problems.empty());
    const std::string& html = booklet.html;
    // The passage must come after the start of the group and before question 1, so that both are
    // held in one block.
    const std::size_t group = html.find("<div class=\"block group\">");
    const std::size_t passage = html.find("Questions 1&ndash;2 use this.");
    const std::size_t question = html.find("<div class=\"question\" id=\"q3-1\"");
    ASSERT_NE(group, std::string::npos);
    EXPECT_LT(group, passage);
    EXPECT_LT(passage, question);
    EXPECT_NE(html.find("<div class=\"given\"><p class=\"given\">x &gt; 0</p>\n</div>"),
              std::string::npos);
    EXPECT_NE(html.find("<div class=\"column a\"><div class=\"head\">Column A</div><p "
                        "class=\"quantity\">x<sup>2</sup></p>"),
              std::string::npos);
    EXPECT_EQ(html.find("<ol class=\"choices\">"), std::string::npos);  // the directions list them
    // Pages 128-134, the last with STOP and the skipped page 135 named.
    EXPECT_NE(html.find("id=\"page-128\""), std::string::npos);
    // Two short questions do not need seven pages: the page range belongs to the section, whatever
    // its questions fill.
    EXPECT_NE(html.find("id=\"page-134\""), std::string::npos);
    EXPECT_NE(html.find("Page 135 is not part of this test. Section IV begins on page 136."),
              std::string::npos);
}

TEST(BookletSection, ARuleSetKeepsItsWholeGroupOfQuestions)
{
    // Section V: questions 1-7 share the rules; 8 is Logical Reasoning.
    std::string source = "section 5\npassage\n|Questions 1-7 are based on the following.\n";
    for (int q = 1; q <= 8; ++q) {
        source += "question " + std::to_string(q) + "\n|Question " + std::to_string(q) + "?\n";
    }
    const std::string html = booklet_section(parse_section(source, "s.txt")).html;
    const std::size_t group = html.find("<div class=\"block group\">");
    // The closing quote right after "block" keeps this search from matching "block group", so it
    // finds the first block after the group.
    const std::size_t next = html.find("<div class=\"block\">", group);
    ASSERT_NE(group, std::string::npos);
    ASSERT_NE(next, std::string::npos);
    // Question 7 before that block and question 8 after it show that the group spans all seven
    // questions, though the passage is written only once, ahead of question 1.
    EXPECT_LT(html.find("id=\"q5-7\""), next);
    EXPECT_GT(html.find("id=\"q5-8\""), next);
}

}  // namespace
}  // namespace verimont::sectiontool
