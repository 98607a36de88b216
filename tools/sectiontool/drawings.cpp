/*
 * Builds statement files as plain text, one statement a line. drawing_script copies a section's
 * own drawing statements, while answer_sheet_script generates its statements from positions that
 * answer_sheet_bubbles computes. A letter and its circle are both written from the same Bubble, so
 * the text cell and the dot position cannot drift apart. Each drawing sets its screen mode first
 * and ends with its dump.
 */
#include "sectiontool/drawings.h"

#include <array>
#include <stdexcept>

namespace verimont::sectiontool {

namespace {

// Three number columns of seven lines make up these 21 places; change the three constants
// together, or the index into kNumberColumns can leave the array.
constexpr int kPlacesAPage = 21;
constexpr int kLinesAColumn = 7;
constexpr int kLastQuestion = 38;
constexpr std::array kNumberColumns{3, 30, 57};
constexpr int kFirstLineRow = 5;
constexpr int kBubbleRadius = 14;  // dot columns; the circle is 11 dot rows high in mode 6

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The text has its own quotes inside the quoted operand list. parse in figure_svg.cpp reads the
// same form, where a comma between the inner quotes does not split operands.
std::string display(int row, int column, const std::string& text)
{
    return "DISPLY \"" + std::to_string(row) + "," + std::to_string(column) + ",7,0,H,1," +
           quoted(text) + "\"\n";
}

}  // namespace

std::string picture_name(const Picture& picture)
{
    // Without a dot, find gives npos and substr keeps the whole name.
    return picture.name.substr(0, picture.name.find('.'));
}

std::string drawing_script(const Section& section, std::string_view folder)
{
    std::string script = "# The figures of " + section.source_name + ", written by sectiontool.\n";
    auto add = [&](const Drawing& drawing, const std::string& name) {
        script += "\n# " + name + " (" + section.source_name + ":" + std::to_string(drawing.line) +
                  ")\nSCREEN \"4\"\n";
        for (const DrawingStatement& statement : drawing.statements) {
            script += statement.text + "\n";
        }
        script += ".dump " + std::string(folder) + "/" + name + "\n";
    };
    for (const Picture& picture : section.pictures) {
        add(picture.drawing, picture_name(picture));
    }
    return script;
}

std::vector<Bubble> answer_sheet_bubbles(int page)
{
    if (page < 1 || page > kSheetPages) {
        throw std::out_of_range("the answer sheet has pages 1 and 2");
    }
    std::vector<Bubble> bubbles;
    const int first = page == 1 ? 1 : kPlacesAPage + 1;
    const int last = page == 1 ? kPlacesAPage : kLastQuestion;
    for (int question = first; question <= last; ++question) {
        // Question 30 on page 2 has place 8: the second number column (30) and the second line,
        // row 7. Its B (letter 1) sits in column 38, with the bubble's centre at dot row 59 and
        // dot column 307.
        const int place = question - first;  // 0-20
        const int number_column = kNumberColumns[static_cast<std::size_t>(place / kLinesAColumn)];
        const int row = kFirstLineRow + 2 * (place % kLinesAColumn);
        for (int letter = 0; letter < 5; ++letter) {
            const int column = number_column + 4 * (letter + 1);
            bubbles.push_back({question, letter, row, column, 8 * row + 3, 8 * column + 3});
        }
    }
    return bubbles;
}

std::string answer_sheet_script(int page, std::string_view dump_prefix)
{
    std::string script = "# Page " + std::to_string(page) +
                         " of the timed answer sheet, written by sectiontool.\n"
                         "SCREEN \"6\"\n"
                         "# The sheet's frame, between the program's texts on rows 1-3 and 23.\n"
                         "draw_rectangle \"33,4,157,635,1\"\n";
    // The bubbles have to stay within the frame: the last letter column, 57 + 20 = 77, has its
    // centre at dot 619 and reaches 633, just short of the frame's 635.
    const std::vector<Bubble> bubbles = answer_sheet_bubbles(page);
    for (const Bubble& bubble : bubbles) {
        if (bubble.letter == 0) {
            // Right-aligned in two characters below; a number of three digits would make 2 -
            // number.size() wrap round.
            const std::string number = std::to_string(bubble.question);
            script += display(bubble.row, bubble.column - 4,
                              std::string(2 - number.size(), ' ') + number);
        }
        script += display(bubble.row, bubble.column,
                          std::string(1, static_cast<char>('A' + bubble.letter)));
        script += "draw_circle \"" + std::to_string(bubble.centre_row) + "," +
                  std::to_string(bubble.centre_column) + "," + std::to_string(kBubbleRadius) +
                  ",1\"\n";
    }
    script +=
        display(20, 2,
                page == 1 ? "Page 1: questions 1 to 21.  Question 22 and later are on page 2."
                          : "Page 2: questions from 22 on.  Type 1 to 21 to go back to page 1.");
    script += display(
        21, 2, "To mark: type the letter and ENTER, or move the pointer with SPACE and ENTER.");
    script += ".dump " + std::string(dump_prefix) + "\n";
    return script;
}

}  // namespace verimont::sectiontool
