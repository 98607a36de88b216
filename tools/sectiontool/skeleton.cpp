#include "sectiontool/skeleton.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "authoring/test_figures.h"
#include "authoring/test_frames.h"
#include "sectiontool/section_source.h"

namespace verimont::sectiontool {

namespace {

constexpr int kQuantitativeLines = 21;
constexpr std::string_view kKeyCycle = "BDAECADBEC";

std::string letter(int l)
{
    return std::string(1, static_cast<char>('A' + l));
}

// The numbers of an operand text "r,c,w,colour".
std::vector<int> numbers_of(std::string_view statement)
{
    std::vector<int> numbers;
    std::string_view rest = statement.substr(statement.find('"') + 1);
    while (!rest.empty() && rest.front() != '"') {
        int value = 0;
        auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) {
            break;
        }
        numbers.push_back(value);
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        if (!rest.empty() && rest.front() == ',') {
            rest.remove_prefix(1);
        }
    }
    return numbers;
}

// A page whose figure encloses text cells: those cells hold an "x", the last
// free line says what the page is.
std::string figure_page_text(std::string_view statements)
{
    std::vector<std::string> lines(kQuantitativeLines);
    while (!statements.empty()) {
        const std::string_view statement = statements.substr(0, statements.find('\n'));
        statements.remove_prefix(std::min(statements.size(), statement.size() + 1));
        if (!statement.starts_with("draw_radical") && !statement.starts_with("draw_cell_box")) {
            continue;
        }
        const std::vector<int> n = numbers_of(statement);  // row, column, width
        std::string& line = lines[static_cast<std::size_t>(n[0] - 1)];
        for (int column = n[1]; column < n[1] + n[2]; ++column) {
            const auto at = static_cast<std::size_t>(column - 1);
            line.resize(std::max(line.size(), at + 1), ' ');
            line[at] = 'x';
        }
    }
    const auto free_line = std::find_if(lines.rbegin(), lines.rend(),
                                        [](const std::string& line) { return line.empty(); });
    *free_line = "Figure.";
    std::string text;
    for (const std::string& line : lines) {
        text += "|" + line + "\n";
    }
    return text;
}

std::string_view figure_statements(int section, int question, int page)
{
    for (const authoring::FigurePage& figure : authoring::figure_pages()) {
        if (figure.section == section && figure.question == question && figure.page == page) {
            return figure.statements;
        }
    }
    return {};
}

std::string explanation(int section, int question, int page, bool invite)
{
    const std::string_view figure = figure_statements(section, question, page);
    if (!figure.empty()) {
        return figure_page_text(figure);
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
    std::string text = "# A skeleton of section " + std::to_string(section) +
                       ", written by sectiontool: every item in place, placeholder texts.\n"
                       "section " +
                       std::to_string(section) +
                       "\n\ndirections\n"
                       "|Each question below has five choices.  Pick the best one.\n";
    for (int q = 1; q <= plan.questions; ++q) {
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
        for (int l = 0; l < kChoices; ++l) {
            text += letter(l) + " choice " + letter(l) + "\n";
        }
        text += "key " + std::string(1, key) + "\nexplanation\n";
        const bool wrong = authoring::has_wrong_frames(section, q);
        text += explanation(section, q, 1, wrong);
        for (int page = 2; page <= authoring::explanation_pages(section, q); ++page) {
            text += "page " + std::to_string(page) + "\n" + explanation(section, q, page, false);
        }
        for (int l = 0; l < kChoices && authoring::has_choice_frames(section); ++l) {
            text += "choice " + letter(l) + "\n|(" + letter(l) + ") is " +
                    ('A' + l == key ? "correct" : "wrong") + ".\n";
        }
        for (int l = 0; l < kChoices && wrong; ++l) {
            if ('A' + l != key) {
                text += "wrong " + letter(l) + "\n|(" + letter(l) + ") is wrong.\n";
            }
        }
    }
    if (section == 4) {
        text += "\nframe 565\n|The table for questions 21 to 25.\n";
        for (const std::string_view name : kSectionFourPictures) {
            text += "\npicture " + std::string(name) + "\n= draw_rectangle \"110,100,140,200,1\"\n";
        }
    }
    return text;
}

}  // namespace verimont::sectiontool
