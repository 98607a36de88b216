// One section of the practice test as its author writes it: the booklet's
// directions, passages, figures, questions and choices, the answer key, and
// the texts of the explanation frames (the format is described in
// data/sample/sections/README.md).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verimont::sectiontool {

inline constexpr int kChoices = 5;

// Lines of text ("|" lines), and where the block starts in the source.
struct TextBlock
{
    int line = 0;
    std::vector<std::string> lines;
    std::vector<int> line_numbers;  // of each line
};

// One statement of the statement runner ("=" lines), with its source line.
struct DrawingStatement
{
    int line = 0;
    std::string text;
};

struct Drawing
{
    int line = 0;
    std::vector<DrawingStatement> statements;
};

struct Question
{
    int number = 0;
    int line = 0;
    std::vector<TextBlock> passages;  // printed before the question
    std::optional<Drawing> figure;    // printed with the question
    TextBlock stem;
    std::array<std::string, kChoices> choices;
    int choices_given = 0;
    char key = 0;
    std::optional<TextBlock> explanation;
    std::map<int, TextBlock> pages;          // 2, 3
    std::map<int, TextBlock> choice_frames;  // 0-4: A-E
    std::map<int, TextBlock> wrong_frames;   // 0-4: the letter explained
};

struct Picture
{
    std::string name;  // "QEX34.CMP"
    Drawing drawing;
};

struct Section
{
    std::string source_name;
    int number = 0;
    TextBlock directions;
    std::vector<Question> questions;
    std::optional<TextBlock> introduction;  // "frame N": shown before several explanations
    std::vector<Picture> pictures;
};

// The picture files that Section IV's explanations show.
inline constexpr std::array<std::string_view, 4> kSectionFourPictures{"QEX34.CMP", "QEX37.CMP",
                                                                      "QEX312.CMP", "QEX326.CMP"};

// Reads a section source. Throws authoring::SourceError naming the source
// and line for anything malformed: an unknown keyword, a question out of
// order, a choice out of order, a frame of a kind the section has not, a
// character a frame cannot hold, a statement the runner would refuse.
Section parse_section(std::string_view source, std::string_view source_name);

}  // namespace verimont::sectiontool
