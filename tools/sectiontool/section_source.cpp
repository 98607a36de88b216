/*
 * Reads a section's source line by line into a Section and stops with a SourceError at the first
 * line that breaks a rule. Parser::line sorts lines by their first character; a keyword line
 * decides what is open, and the "|" and "=" lines after it go there through block_ or drawing_.
 * Passages and a figure stand before their question, so they wait in the parser until
 * question_line moves them in. parse_section feeds the lines in order and calls finish once. Gaps
 * such as a missing key or choice pass here and are left to section_problems.
 */
#include "sectiontool/section_source.h"

#include <algorithm>
#include <charconv>

#include "authoring/source_file.h"
#include "authoring/test_frames.h"
#include "authoring/text_escapes.h"
#include "frametool/program_frames.h"
#include "runner/statement_runner.h"

namespace verimont::sectiontool {

namespace {

constexpr char kFrameTerminator = '~';
constexpr char kElementDelimiter = '@';

// Cuts the first word off rest and trims what remains: "page  2" returns "page" and leaves "2".
// Without a blank, find_first_of returns npos and the whole of rest is the word.
std::string_view take_word(std::string_view& rest)
{
    rest = authoring::trim(rest);
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    rest.remove_prefix(word.size());
    rest = authoring::trim(rest);
    return word;
}

std::optional<int> number_of(std::string_view word)
{
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number that fits an int, so "2x" and "" give nothing. A minus sign
    // passes, which leaves the range to the callers.
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

// A single letter A-E as its number 0-4.
std::optional<int> letter_of(std::string_view word)
{
    if (word.size() != 1 || word[0] < 'A' || word[0] > 'E') {
        return std::nullopt;
    }
    return word[0] - 'A';
}

char letter_name(int letter)
{
    return static_cast<char>('A' + letter);
}

// Holds the section under construction and what is open for text or statements. block_ and
// drawing_ point into the parser's own members, so a copied parser would still write into the one
// it was copied from.
class Parser
{
  public:
    explicit Parser(std::string_view source_name) { section_.source_name = source_name; }

    void line(int number, std::string_view text)
    {
        line_ = number;
        // A comment does not close the open block, so it may stand between two text lines; its "#"
        // must be in the first column.
        if (!text.empty() && text.front() == '#') {
            return;
        }
        if (!text.empty() && text.front() == '|') {
            text_line(text.substr(1));
            return;
        }
        if (!text.empty() && text.front() == '=') {
            statement_line(authoring::trim(text.substr(1)));
            return;
        }
        if (authoring::trim(text).empty()) {
            return;  // blank lines may stand anywhere
        }
        // A keyword line closes what was open before it. After a line such as "key", which opens
        // nothing, a "|" line is therefore refused instead of joining an earlier text.
        block_ = nullptr;
        drawing_ = nullptr;
        keyword_line(text);
    }

    Section finish()
    {
        if (section_.number == 0) {
            throw authoring::SourceError(section_.source_name, 0, "no \"section N\" line");
        }
        if (!pending_passages_.empty() || pending_figure_) {
            throw authoring::SourceError(section_.source_name, line_,
                                         "a passage or figure without a question after it");
        }
        // A member is not moved on return by itself. The parser is spent afterwards.
        return std::move(section_);
    }

  private:
    [[noreturn]] void fail(std::string_view message) const
    {
        throw authoring::SourceError(section_.source_name, line_, message);
    }

    void text_line(std::string_view text)
    {
        if (block_ == nullptr) {
            fail("a text line (\"|\") outside directions, a passage, a question or a frame");
        }
        while (!text.empty() && text.back() == ' ') {
            text.remove_suffix(1);
        }
        for (const char c : text) {
            // Bytes from 0x80 up fail either way: they are negative where char is signed and above
            // '~' where it is not.
            if (c < ' ' || c > '~') {
                fail("only printable ASCII characters may stand in a text (no tabs)");
            }
            if (frame_block_ && (c == kFrameTerminator || c == kElementDelimiter)) {
                fail(std::string("a frame's text cannot hold '") + c +
                     "' (it ends a frame or separates its elements)");
            }
        }
        block_->lines.emplace_back(text);
        // Grows in step with lines, so that line_numbers[i] is the source line of lines[i];
        // check_fit reports by it.
        block_->line_numbers.push_back(line_);
    }

    void statement_line(std::string_view text)
    {
        if (drawing_ == nullptr) {
            fail("a statement line (\"=\") outside a figure or picture");
        }
        // Parsed only to test it: the drawing keeps the text itself with its line.
        const runner::StatementScript script = runner::parse_statements(text);
        if (!script.error.empty()) {
            // Drops the error's first word, as fail adds its own position. With no space in it,
            // find gives npos, npos + 1 is 0 and the whole error stays.
            fail("statement: " + script.error.substr(script.error.find(' ') + 1));
        }
        if (script.statements.size() != 1 ||
            script.statements.front().directive != runner::Directive::command) {
            fail("a figure's line is one command or drawing operation");
        }
        drawing_->statements.push_back({line_, std::string(text)});
    }

    void open(TextBlock& block, bool frame)
    {
        // Source lines count from 1, so a line other than 0 also marks the directions as given,
        // even before they have text.
        block.line = line_;
        block_ = &block;
        frame_block_ = frame;
    }

    Question& question(std::string_view keyword)
    {
        if (section_.questions.empty()) {
            fail("\"" + std::string(keyword) + "\" before the first question");
        }
        return section_.questions.back();
    }

    int letter_operand(std::string_view rest)
    {
        const std::optional<int> letter = letter_of(rest);
        if (!letter) {
            fail("expected a letter A to E, not \"" + std::string(rest) + "\"");
        }
        return *letter;
    }

    void keyword_line(std::string_view text)
    {
        // Tested before the keywords, as a choice line has a letter where they have a word. "A"
        // with nothing after it is no choice line and ends in the keyword errors.
        if (text.size() >= 2 && text[0] >= 'A' && text[0] <= 'E' && text[1] == ' ') {
            choice_line(text[0] - 'A', authoring::trim(text.substr(2)));
            return;
        }
        std::string_view rest = text;
        const std::string_view keyword = take_word(rest);
        if (keyword == "section") {
            section_line(rest);
            return;
        }
        if (section_.number == 0) {
            fail("the first item is \"section N\"");
        }
        if (keyword == "directions") {
            expect_nothing(rest);
            if (section_.directions.line != 0) {
                fail("the directions are given twice");
            }
            open(section_.directions, false);
        } else if (keyword == "passage") {
            expect_nothing(rest);
            pending_passages_.emplace_back();
            open(pending_passages_.back(), false);
        } else if (keyword == "figure") {
            expect_nothing(rest);
            if (pending_figure_) {
                fail("two figures for one question");
            }
            pending_figure_.emplace();
            pending_figure_->line = line_;
            drawing_ = &*pending_figure_;
        } else if (keyword == "picture") {
            picture_line(rest);
        } else if (keyword == "question") {
            question_line(rest);
        } else if (keyword == "key") {
            Question& q = question(keyword);
            if (q.key != 0) {
                fail("the key of question " + std::to_string(q.number) + " is given twice");
            }
            q.key = letter_name(letter_operand(rest));
        } else if (keyword == "explanation") {
            expect_nothing(rest);
            Question& q = question(keyword);
            if (q.explanation) {
                fail("two explanations for question " + std::to_string(q.number));
            }
            q.explanation.emplace();
            open(*q.explanation, true);
        } else if (keyword == "page") {
            page_line(question(keyword), rest);
        } else if (keyword == "choice") {
            choice_frame_line(question(keyword), rest);
        } else if (keyword == "wrong") {
            wrong_frame_line(question(keyword), rest);
        } else if (keyword == "frame") {
            introduction_line(rest);
        } else {
            fail("unknown line \"" + std::string(authoring::trim(text)) + "\"");
        }
    }

    void expect_nothing(std::string_view rest)
    {
        if (!rest.empty()) {
            fail("unexpected \"" + std::string(rest) + "\"");
        }
    }

    void section_line(std::string_view rest)
    {
        if (section_.number != 0) {
            fail("a second \"section\" line");
        }
        const std::optional<int> number = number_of(rest);
        if (!number || *number < 1 || *number > authoring::kSections) {
            fail("expected a section from 1 to 6, not \"" + std::string(rest) + "\"");
        }
        section_.number = *number;
    }

    void question_line(std::string_view rest)
    {
        const std::optional<int> number = number_of(rest);
        // Numbers must run on without gaps; that is what lets question n be found at index n - 1.
        const int expected = static_cast<int>(section_.questions.size()) + 1;
        const int count = authoring::section_plan(section_.number).questions;
        if (!number || *number != expected) {
            fail("expected question " + std::to_string(expected) + ", not \"" + std::string(rest) +
                 "\"");
        }
        if (*number > count) {
            fail("section " + std::to_string(section_.number) + " has " + std::to_string(count) +
                 " questions");
        }
        // emplace_back may move the earlier questions in memory. line() has already cleared
        // block_, and open sets it to the new question's stem.
        Question& q = section_.questions.emplace_back();
        q.number = *number;
        q.line = line_;
        q.passages = std::move(pending_passages_);
        pending_passages_.clear();
        q.figure = std::move(pending_figure_);
        // A moved-from optional still holds a value, so without the reset the next figure would be
        // refused as a second one.
        pending_figure_.reset();
        open(q.stem, false);
    }

    void choice_line(int letter, std::string_view text)
    {
        Question& q = question("choice");
        // choices_given is also the letter expected next: after A and B it is 2, so C must follow.
        // Once it is 5 no letter matches, and a further choice is refused. The match also keeps
        // the index into choices below 5.
        if (letter != q.choices_given) {
            fail(q.choices_given == kChoices
                     ? "question " + std::to_string(q.number) + " already has five choices"
                     : std::string("expected choice ") + letter_name(q.choices_given) + ", not " +
                           letter_name(letter));
        }
        if (text.empty()) {
            fail(std::string("choice ") + letter_name(letter) + " has no text");
        }
        for (const char c : text) {
            if (c < ' ' || c > '~') {
                fail("only printable ASCII characters may stand in a text (no tabs)");
            }
        }
        q.choices[static_cast<std::size_t>(letter)] = text;
        ++q.choices_given;
    }

    void page_line(Question& q, std::string_view rest)
    {
        const std::optional<int> page = number_of(rest);
        // pages counts the explanation as page 1, so "page" lines start at 2 and a count of 1
        // allows none.
        const int pages = frametool::program_frames(section_.number).pages(q.number);
        if (!page || *page < 2 || *page > pages) {
            fail(
                "question " + std::to_string(q.number) + " of section " +
                std::to_string(section_.number) +
                (pages == 1 ? " has no further page" : " has pages 2 to " + std::to_string(pages)));
        }
        // Page 3 needs page 2 before it. This has to be tested before q.pages[*page] below, which
        // creates the entry.
        if (q.pages.contains(*page) || (*page == 3 && !q.pages.contains(2))) {
            fail("pages are given once each, in order");
        }
        open(q.pages[*page], true);
    }

    void choice_frame_line(Question& q, std::string_view rest)
    {
        if (!frametool::program_frames(section_.number).has_choice_frames()) {
            fail("only the Verbal sections have \"choice\" frames");
        }
        const int letter = letter_operand(rest);
        // The number of frames so far is the next letter: with A and B given the size is 2 and C
        // is expected.
        if (letter != static_cast<int>(q.choice_frames.size())) {
            fail(std::string("expected choice ") +
                 letter_name(static_cast<int>(q.choice_frames.size())) + ", not " +
                 letter_name(letter));
        }
        open(q.choice_frames[letter], true);
    }

    void wrong_frame_line(Question& q, std::string_view rest)
    {
        if (!frametool::program_frames(section_.number).has_wrong_frames(q.number)) {
            fail("question " + std::to_string(q.number) + " of section " +
                 std::to_string(section_.number) + " has no wrong-choice frames");
        }
        const int letter = letter_operand(rest);
        // Letters may skip, as the key has no frame here and its line may come later: after A and
        // C, E passes but B does not. check_question compares the set with the key.
        if (!q.wrong_frames.empty() && letter <= q.wrong_frames.rbegin()->first) {
            fail("the wrong choices are given once each, in letter order");
        }
        open(q.wrong_frames[letter], true);
    }

    // The one frame a source names by its number: the introduction that the
    // program shows before several questions' explanations.
    void introduction_line(std::string_view rest)
    {
        const frametool::SectionFrame* introduction =
            frametool::program_frames(section_.number).introduction();
        // A word that is no number gives an empty optional, which differs from any number and so
        // is refused too.
        if (introduction == nullptr || number_of(rest) != introduction->number) {
            // Looks for a section that has an introduction, to name it in the message; fail
            // throws, so the loop ends at the first.
            for (int section = 1; section <= authoring::kSections; ++section) {
                if (const auto* shown = frametool::program_frames(section).introduction()) {
                    fail("the only numbered frame is \"frame " + std::to_string(shown->number) +
                         "\", in section " + std::to_string(section));
                }
            }
            fail("no section has a numbered frame");
        }
        if (section_.introduction) {
            fail("frame " + std::to_string(introduction->number) + " is given twice");
        }
        section_.introduction.emplace();
        open(*section_.introduction, true);
    }

    void picture_line(std::string_view rest)
    {
        if (section_.number != 4) {
            fail("only section 4 has pictures");
        }
        if (std::find(kSectionFourPictures.begin(), kSectionFourPictures.end(), rest) ==
            kSectionFourPictures.end()) {
            fail("the pictures are QEX34.CMP, QEX37.CMP, QEX312.CMP and QEX326.CMP, not \"" +
                 std::string(rest) + "\"");
        }
        for (const Picture& picture : section_.pictures) {
            if (picture.name == rest) {
                fail("picture " + std::string(rest) + " is given twice");
            }
        }
        Picture& picture = section_.pictures.emplace_back();
        picture.name = rest;
        picture.drawing.line = line_;
        // Set after emplace_back, which may have moved the pictures in memory; "=" lines now go to
        // this one.
        drawing_ = &picture.drawing;
    }

    Section section_;
    int line_ = 0;
    TextBlock* block_ = nullptr;
    // Whether block_ is a frame's text, which bars '~' and '@'; it has meaning only while block_
    // is set.
    bool frame_block_ = false;
    Drawing* drawing_ = nullptr;
    std::vector<TextBlock> pending_passages_;
    std::optional<Drawing> pending_figure_;
};

}  // namespace

Section parse_section(std::string_view source, std::string_view source_name)
{
    Parser parser(source_name);
    const std::vector<std::string_view> lines = authoring::split_lines(source);
    // Lines are numbered from 1, which leaves 0 free to mean no line.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        parser.line(static_cast<int>(i) + 1, lines[i]);
    }
    return parser.finish();
}

}  // namespace verimont::sectiontool
