/*
 * Builds the text of a whole section source by appending to one string: the directions, then the
 * questions in order, then any introduction frame and pictures. The section's plan gives the
 * number and kind of questions, and the program's frames decide which extra pages, choice frames
 * and wrong-answer frames each question gets. The drawn figures are fetched once, before the loop,
 * and looked up for each explanation page: a page with a figure gets text laid out around its
 * shapes, any other a placeholder sentence.
 */
#include "sectiontool/skeleton.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "authoring/test_frames.h"
#include "frametool/program_figures.h"
#include "frametool/program_frames.h"
#include "sectiontool/section_source.h"

namespace verimont::sectiontool {

namespace {

constexpr int kComparisons = 15;  // Quantitative questions 1-15 compare two columns

constexpr int kQuantitativeLines = 21;
// Indexed by question plus section, modulo its length. Its letters must stay within A to E: the
// loops over the choices compare against them to tell the correct choice from the wrong ones.
constexpr std::string_view kKeyCycle = "BDAECADBEC";

// Takes a zero-based choice, so 0 gives "A" and 4 gives "E"; the range is not checked.
std::string letter(int l)
{
    return std::string(1, static_cast<char>('A' + l));
}

// A page whose figure encloses text cells: those cells hold an "x", the last
// free line says what the page is.
std::string figure_page_text(const frametool::FigureShapes& shapes)
{
    std::vector<std::string> lines(kQuantitativeLines);
    for (const std::vector<frametool::CellRun>* runs : {&shapes.radicals, &shapes.boxes}) {
        for (const frametool::CellRun& run : *runs) {
            // The frame's first line shows in cell row 1 from cell column 1.
            if (run.row < 1 || run.row > kQuantitativeLines || run.column < 1) {
                // Cells count from 1 and the indexes below from 0, so a run starting at row or
                // column 0 would index before the start.
                continue;
            }
            std::string& line = lines[static_cast<std::size_t>(run.row - 1)];
            for (int column = run.column; column < run.column + run.width; ++column) {
                const auto at = static_cast<std::size_t>(column - 1);
                // Grows the line but never shortens it, so runs sharing a row keep each other's
                // marks in whatever order they come. A run at row 3, column 5, width 2 turns an
                // empty third line into four blanks and "xx".
                line.resize(std::max(line.size(), at + 1), ' ');
                line[at] = 'x';
            }
        }
    }
    // Searches from the bottom for a line no run has touched. If every line holds a mark, the page
    // goes without a caption.
    const auto free_line = std::find_if(lines.rbegin(), lines.rend(),
                                        [](const std::string& line) { return line.empty(); });
    if (free_line != lines.rend()) {
        *free_line = "Figure.";
    }
    std::string text;
    // Empty lines are written too, as a bare "|", because a line's position decides the row its
    // marks show in.
    for (const std::string& line : lines) {
        text += "|" + line + "\n";
    }
    return text;
}

// The figures the program draws over the section's explanations (pictures
// it cannot open count as figures).
std::vector<frametool::DrawnPage> section_figures(int section)
{
    if (section != 3 && section != 4) {
        return {};
    }
    return frametool::program_figures(section, {}, frametool::drawing_configuration());
}

// The result points into the caller's vector, so it is valid only while that vector lives
// unchanged. Null means the page has no figure.
const frametool::DrawnPage* figure_of(const std::vector<frametool::DrawnPage>& figures,
                                      int question, int page)
{
    for (const frametool::DrawnPage& figure : figures) {
        if (figure.question == question && figure.page == page) {
            return &figure;
        }
    }
    return nullptr;
}

// A figure page returns early, so `invite` affects only pages without a figure.
std::string explanation(const std::vector<frametool::DrawnPage>& figures, int question, int page,
                        bool invite)
{
    if (const frametool::DrawnPage* figure = figure_of(figures, question, page)) {
        return figure_page_text(figure->shapes);
    }
    std::string text = "|Explanation of question " + std::to_string(question) +
                       (page > 1 ? ", page " + std::to_string(page) : "") + ".\n";
    if (invite) {
        text += "|Type the letter of a wrong choice to see why it is wrong, or press ENTER.\n";
    }
    return text;
}

}  // namespace

std::string skeleton_section(int section)
{
    const authoring::SectionPlan& plan = authoring::section_plan(section);
    const frametool::ProgramFrames& frames = frametool::program_frames(section);
    const std::vector<frametool::DrawnPage> figures = section_figures(section);
    std::string text = "# A skeleton of section " + std::to_string(section) +
                       ", written by sectiontool: every item in place, placeholder texts.\n"
                       "section " +
                       std::to_string(section) +
                       "\n\ndirections\n"
                       "|Each question below has five choices.  Pick the best one.\n";
    for (int q = 1; q <= plan.questions; ++q) {
        // Question 1 of section 3 takes index 4, which is C.
        const char key = kKeyCycle[static_cast<std::size_t>((q + section) % kKeyCycle.size())];
        if (q == 1) {
            text += "\npassage\n|The text printed before question 1.\n";
        }
        if (section == 3 && q == 20) {
            text +=
                "\nfigure\n= draw_circle \"100,160,40,1\"\n= draw_line \"100,120,100,200,2,0\"\n";
        }
        text += "\nquestion " + std::to_string(q) + "\n|Question " + std::to_string(q) +
                " of section " + std::to_string(section) + ".\n";
        if (plan.kind == "Quantitative" && q <= kComparisons) {
            text += "|Column A: quantity A\n|Column B: quantity B\n";
        }
        for (int l = 0; l < kChoices; ++l) {
            text += letter(l) + " choice " + letter(l) + "\n";
        }
        text += "key " + std::string(1, key) + "\nexplanation\n";
        const bool wrong = frames.has_wrong_frames(q);
        text += explanation(figures, q, 1, wrong);
        // Page 1 is written above without a "page" line; only later pages carry one.
        for (int page = 2; page <= frames.pages(q); ++page) {
            text += "page " + std::to_string(page) + "\n" + explanation(figures, q, page, false);
        }
        for (int l = 0; l < kChoices && frames.has_choice_frames(); ++l) {
            text += "choice " + letter(l) + "\n|(" + letter(l) + ") is " +
                    ('A' + l == key ? "correct" : "wrong") + ".\n";
        }
        // The key's own letter is skipped, so a question with key C gets wrong frames for A, B, D
        // and E.
        for (int l = 0; l < kChoices && wrong; ++l) {
            if ('A' + l != key) {
                text += "wrong " + letter(l) + "\n|(" + letter(l) + ") is wrong.\n";
            }
        }
    }
    if (const frametool::SectionFrame* introduction = frames.introduction()) {
        text += "\nframe " + std::to_string(introduction->number) + "\n|The table for questions " +
                std::to_string(introduction->question) + " to " +
                std::to_string(introduction->which) + ".\n";
    }
    if (section == 4) {
        for (const std::string_view name : kSectionFourPictures) {
            text += "\npicture " + std::string(name) + "\n= draw_rectangle \"110,100,140,200,1\"\n";
        }
    }
    return text;
}

}  // namespace verimont::sectiontool
