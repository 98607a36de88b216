/*
 * Pairs the frames that program_frames lists for a section with the texts its source gives, and
 * builds reports and output from the pairs. numbered_frames makes the list; section_problems walks
 * it to name gaps and texts that do not fit, and frame_source_text walks it to write frame-file
 * source. A NumberedFrame points into the Section it was made from, so the Section must outlive
 * the list and stay unchanged meanwhile. frame_source_text passes over gaps in silence, so
 * section_problems has to come back empty first.
 */
#include "sectiontool/section_frames.h"

#include "authoring/shown_text.h"
#include "authoring/test_frames.h"
#include "authoring/text_escapes.h"

namespace verimont::sectiontool {

namespace {

using frametool::FrameKind;

constexpr std::size_t kKeyLettersALine = 10;

std::string located(const Section& section, int line, const std::string& message)
{
    return section.source_name + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message;
}

std::string letter(int number)
{
    return std::string(1, static_cast<char>('A' + number));
}

// The letters other than the key, in order: the wrong choices the frames explain.
std::vector<int> wrong_letters(char key)
{
    // Key 'C' gives 0, 1, 3, 4. A key of 0, meaning none, would give all five letters, so
    // check_question tests for it first.
    std::vector<int> letters;
    for (int l = 0; l < kChoices; ++l) {
        if ('A' + l != key) {
            letters.push_back(l);
        }
    }
    return letters;
}

const TextBlock* find_in(const std::map<int, TextBlock>& blocks, int which)
{
    const auto found = blocks.find(which);
    return found == blocks.end() ? nullptr : &found->second;
}

// The k-th (1-4) wrong-choice frame as written: the source gives the frames
// of the wrong letters in letter order.
const TextBlock* wrong_frame(const Question& q, int k)
{
    // The map is ordered by letter, so k - 1 steps from the start reach the k-th frame: with A, C,
    // D and E given, k = 2 finds C. Were C left out, D and E would move up and k = 4 would find
    // nothing; check_question reports such a set.
    auto it = q.wrong_frames.begin();
    for (int i = 1; i < k && it != q.wrong_frames.end(); ++i) {
        ++it;
    }
    return it == q.wrong_frames.end() ? nullptr : &it->second;
}

NumberedFrame numbered(const Section& section, const frametool::SectionFrame& place)
{
    NumberedFrame frame{place, nullptr, ""};
    if (place.kind == FrameKind::introduction) {
        frame.text = section.introduction ? &*section.introduction : nullptr;
        frame.what = "frame " + std::to_string(place.number) + ", the introduction to questions " +
                     std::to_string(place.question) + "-" + std::to_string(place.which);
        return frame;
    }
    // The parser takes questions in order from 1, so question n sits at n - 1. Where the source
    // stops earlier, q is null and the frame keeps its description without a text.
    const bool given = place.question <= static_cast<int>(section.questions.size());
    const Question* q =
        given ? &section.questions[static_cast<std::size_t>(place.question - 1)] : nullptr;
    frame.what = "question " + std::to_string(place.question);
    switch (place.kind) {
        case FrameKind::explanation:
            frame.what += ", explanation";
            frame.text = q && q->explanation ? &*q->explanation : nullptr;
            break;
        case FrameKind::page:
            frame.what += ", page " + std::to_string(place.which);
            frame.text = q ? find_in(q->pages, place.which) : nullptr;
            break;
        case FrameKind::choice:
            frame.what += ", choice " + letter(place.which);
            frame.text = q ? find_in(q->choice_frames, place.which) : nullptr;
            break;
        // Here which counts the wrong choices from 1 to 4; for a choice frame it is a letter
        // number from 0.
        default:
            frame.what += ", wrong choice " + std::to_string(place.which) + " of 4";
            frame.text = q ? wrong_frame(*q, place.which) : nullptr;
            break;
    }
    return frame;
}

void check_fit(const Section& section, const NumberedFrame& frame,
               std::vector<std::string>& problems)
{
    // frame.text must not be null here; section_problems tests it. The lines are joined with CR LF
    // between them and none after the last, so that shown_lines gets the frame's text as one
    // piece.
    std::string joined;
    for (std::size_t i = 0; i < frame.text->lines.size(); ++i) {
        joined += (i == 0 ? "" : "\r\n") + frame.text->lines[i];
    }
    const std::vector<std::string> shown = authoring::shown_lines(joined, kHighlight);
    const frametool::ScreenArea& area = frame.place.area;
    const std::string name = frame.what + " (frame " + std::to_string(frame.place.number) + ")";
    // Must return before the loop below, since an empty text has no line_numbers to index.
    if (frame.text->lines.empty()) {
        problems.push_back(located(section, frame.text->line, name + " has no text"));
        return;
    }
    if (static_cast<int>(shown.size()) > area.lines) {
        problems.push_back(located(section, frame.text->line,
                                   name + " has " + std::to_string(shown.size()) +
                                       " lines; at most " + std::to_string(area.lines) + " fit"));
    }
    // Widths are those of the shown lines, not the source lines. Shown line i is reported at
    // source line i, so shown_lines must not return more lines than the text has.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (static_cast<int>(shown[i].size()) > area.columns) {
            problems.push_back(located(section, frame.text->line_numbers[i],
                                       name + ": the line shows " +
                                           std::to_string(shown[i].size()) + " characters; " +
                                           std::to_string(area.columns) + " fit"));
        }
    }
}

void check_question(const Section& section, const Question& q, std::vector<std::string>& problems)
{
    const std::string name = "question " + std::to_string(q.number);
    auto problem = [&](const std::string& message) {
        problems.push_back(located(section, q.line, name + ": " + message));
    };
    if (q.stem.lines.empty()) {
        problem("no text (\"|\" lines after \"question\")");
    }
    // Choices arrive in order from A, so the count given is also the first missing letter: after
    // three, letter(3) is "D".
    if (q.choices_given < kChoices) {
        problem("choice " + letter(q.choices_given) + " is missing");
    }
    if (q.key == 0) {
        problem("no key");
    }
    // Without wrong-choice frames there is nothing to compare, and section_problems names the
    // missing ones; without a key the right letters are unknown. The map yields its letters in
    // rising order, as wrong_letters does, so the two lists compare directly. Key 'B' expects
    // "ACDE".
    if (!q.wrong_frames.empty() && q.key != 0) {
        std::vector<int> given;
        for (const auto& [l, block] : q.wrong_frames) {
            given.push_back(l);
        }
        if (given != wrong_letters(q.key)) {
            std::string expected;
            for (const int l : wrong_letters(q.key)) {
                expected += letter(l);
            }
            problem("the wrong-choice frames are for " + expected +
                    ", the letters other than the key");
        }
    }
}

}  // namespace

std::vector<NumberedFrame> numbered_frames(const Section& section)
{
    std::vector<NumberedFrame> frames;
    for (const frametool::SectionFrame& place : frametool::program_frames(section.number).frames) {
        frames.push_back(numbered(section, place));
    }
    return frames;
}

std::vector<std::string> section_problems(const Section& section)
{
    std::vector<std::string> problems;
    const authoring::SectionPlan& plan = authoring::section_plan(section.number);
    if (static_cast<int>(section.questions.size()) < plan.questions) {
        problems.push_back(located(section, 0,
                                   "section " + std::to_string(section.number) + " has " +
                                       std::to_string(section.questions.size()) + " of its " +
                                       std::to_string(plan.questions) + " questions"));
    }
    if (section.directions.lines.empty()) {
        problems.push_back(located(section, 0, "no directions"));
    }
    for (const Question& q : section.questions) {
        check_question(section, q, problems);
    }
    for (const NumberedFrame& frame : numbered_frames(section)) {
        // Frames of a question the source has not reached are passed over: the question count
        // above already reports it.
        const bool question_given =
            frame.place.question <= static_cast<int>(section.questions.size());
        if (frame.text != nullptr) {
            check_fit(section, frame, problems);
        } else if (question_given) {
            const int line =
                frame.place.question == 0
                    ? 0
                    : section.questions[static_cast<std::size_t>(frame.place.question - 1)].line;
            problems.push_back(located(
                section, line,
                frame.what + " (frame " + std::to_string(frame.place.number) + ") is missing"));
        }
    }
    if (section.number == 4) {
        for (const std::string_view name : kSectionFourPictures) {
            bool found = false;
            for (const Picture& picture : section.pictures) {
                found = found || picture.name == name;
            }
            if (!found) {
                problems.push_back(
                    located(section, 0, "picture " + std::string(name) + " is missing"));
            }
        }
    }
    return problems;
}

std::string answer_key(const Section& section)
{
    std::string key;
    for (const Question& q : section.questions) {
        // A question without a key adds a zero byte here, so the section must have passed
        // section_problems.
        key += q.key;
    }
    return key;
}

std::string frame_source_text(const Section& section)
{
    const authoring::SectionPlan& plan = authoring::section_plan(section.number);
    std::string source = "# Section " + std::string(plan.numeral) +
                         ", written by sectiontool from " + section.source_name + "\n\n";
    source += "frame " + std::to_string(plan.key_frame) + "  # answer key\n";
    const std::string key = answer_key(section);
    // substr stops at the end of the key: 25 letters would make lines of 10, 10 and 5.
    for (std::size_t at = 0; at < key.size(); at += kKeyLettersALine) {
        source += "|" + key.substr(at, kKeyLettersALine) + "\n";
    }
    // The doubled backslashes put the escape itself into the source text, for frametool to read,
    // not a raw line end.
    source += "bytes \"\\r\\n\"\n";
    for (const NumberedFrame& frame : numbered_frames(section)) {
        if (frame.text == nullptr) {
            continue;
        }
        source += "\nframe " + std::to_string(frame.place.number) + "  # " + frame.what + "\n";
        for (const std::string& line : frame.text->lines) {
            source += "|" + authoring::escape_bytes(line, authoring::EscapeStyle::line) + "\n";
        }
        source += "bytes \"\\r\\n\"\n";
    }
    return source;
}

}  // namespace verimont::sectiontool
