/*
 * Parses the readable frame source into a FrameSource and formats one back into the same notation.
 * parse_frame_source feeds numbered lines to a Parser, which keeps the frame being filled, the
 * numbers taken so far and whether the terminator is known, and hands over the result in finish().
 * The small helpers throw std::invalid_argument without a position; parse_frame_source turns that
 * into a SourceError with the current line. What format_frame writes has to read back to the same
 * bytes, so a change to the notation has to be made on both sides.
 */
#include "frametool/frame_source.h"

#include <charconv>
#include <stdexcept>

#include "authoring/source_file.h"
#include "authoring/text_escapes.h"

namespace verimont::frametool {

namespace {

using authoring::EscapeStyle;

constexpr int kIndexEndBytes = 2;
// An index line must give exactly this many bytes: records are found at number * 9, so one of
// another length would shift those after it.
constexpr int kIndexRecordBytes = 9;
constexpr std::string_view kLineBreak = "\r\n";

// Cuts the next word off the front of `rest`, so that successive calls walk along the line. An
// empty result means nothing is left.
std::string_view take_word(std::string_view& rest)
{
    rest = authoring::trim(rest);
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    rest.remove_prefix(word.size());
    return word;
}

std::int32_t parse_count(std::string_view word, std::int32_t largest, std::string_view what)
{
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that is not part of a number, so its end is compared
    // with the end of the word: "12x" is refused, not read as 12. A number too large for 32 bits
    // sets `error`.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < 0 ||
        value > largest) {
        throw std::invalid_argument("expected " + std::string(what) + " from 0 to " +
                                    std::to_string(largest) + ", not \"" + std::string(word) +
                                    "\"");
    }
    return value;
}

// An `exact_size` of 0 accepts any length.
std::string quoted_bytes(std::string_view& rest, std::size_t exact_size = 0)
{
    std::string bytes = authoring::take_quoted(rest);
    if (exact_size != 0 && bytes.size() != exact_size) {
        throw std::invalid_argument("expected exactly " + std::to_string(exact_size) +
                                    " bytes, not " + std::to_string(bytes.size()));
    }
    return bytes;
}

void expect_end(std::string_view rest)
{
    if (!authoring::blank_or_comment(rest)) {
        throw std::invalid_argument("unexpected \"" + std::string(authoring::trim(rest)) + "\"");
    }
}

IndexAlign parse_align(std::string_view word)
{
    if (word == "right") {
        return IndexAlign::right;
    }
    if (word == "left") {
        return IndexAlign::left;
    }
    if (word == "zero") {
        return IndexAlign::zero;
    }
    throw std::invalid_argument("index-align is right, left or zero");
}

// Holds the state between lines. Call line() for the lines in order, then finish() once, since it
// moves the result out. The source name is kept as a view, so its text must outlive the parser.
class Parser
{
  public:
    explicit Parser(std::string_view source_name) : source_name_(source_name) {}

    void line(int number, std::string_view text)
    {
        line_ = number;
        if (!text.empty() && text.front() == '|') {
            text_line(text.substr(1));
            return;
        }
        // A line without "|" closes the frame, blank lines and comments included, so they cannot
        // stand inside a text. Clearing the pointer also matters because directive() may add to
        // `items`, and a growing vector moves its elements.
        open_frame_ = nullptr;
        if (!authoring::blank_or_comment(text)) {
            directive(text);
        }
    }

    FrameSource finish()
    {
        if (!terminator_given_) {
            throw authoring::SourceError(source_name_, 0, "the terminator is not given");
        }
        return std::move(frames_);
    }

    [[noreturn]] void fail(std::string_view message) const
    {
        throw authoring::SourceError(source_name_, line_, message);
    }

  private:
    void text_line(std::string_view escaped)
    {
        if (open_frame_ == nullptr) {
            fail("a text line (\"|\") outside a frame");
        }
        const std::string bytes = authoring::unescape_bytes(escaped);
        // A reader stops at the first terminator, so one inside the text would cut the frame
        // short.
        if (bytes.find(frames_.terminator) != std::string::npos) {
            fail("the text holds the frame terminator");
        }
        // The break goes in before the second and later lines, so "|A" and "|B" give A, CR LF, B
        // with no break at the end. A terminator of CR or LF is therefore accepted as long as
        // frames have a single line.
        if (open_frame_lines_++ > 0) {
            if (kLineBreak.find(frames_.terminator) != std::string_view::npos) {
                fail("the line break holds the frame terminator");
            }
            open_frame_->text += kLineBreak;
        }
        open_frame_->text += bytes;
    }

    void directive(std::string_view rest)
    {
        const std::string_view keyword = take_word(rest);
        // An unterminated text has to reach the end of the frame file, so nothing more may be
        // written there. Index lines are still allowed.
        if (unterminated_seen_ && (keyword == "frame" || keyword == "bytes")) {
            fail("the frame file ends with the unterminated frame before");
        }
        if (keyword == "terminator") {
            const std::string bytes = quoted_bytes(rest, 1);
            // Texts already read were checked against the terminator in force at the time, so it
            // cannot change once there are items.
            if (!frames_.items.empty()) {
                fail("the terminator must come before the frames");
            }
            frames_.terminator = bytes[0];
            terminator_given_ = true;
        } else if (keyword == "index-align") {
            frames_.index_align = parse_align(take_word(rest));
        } else if (keyword == "index-end") {
            frames_.index_end = quoted_bytes(rest, kIndexEndBytes);
        } else if (keyword == "index-records") {
            // Frame numbers run from 0 to 32767, so there can be up to 32768 records.
            frames_.index_records =
                parse_count(take_word(rest), kLargestFrameNumber + 1, "a record count");
        } else if (keyword == "index-trailer") {
            frames_.index_trailer = quoted_bytes(rest);
        } else if (keyword == "bytes") {
            frames_.items.emplace_back(FillerBytes{quoted_bytes(rest)});
        } else if (keyword == "index") {
            const std::int32_t number = claim(take_word(rest));
            frames_.raw_records[number] = quoted_bytes(rest, kIndexRecordBytes);
        } else if (keyword == "frame") {
            // frame() reads the line to its end itself, a closing comment included, so expect_end
            // is not needed.
            frame(rest);
            return;
        } else {
            fail("unknown directive \"" + std::string(keyword) + "\"");
        }
        expect_end(rest);
    }

    void frame(std::string_view rest)
    {
        if (!terminator_given_) {
            fail("the terminator must come before the frames");
        }
        FrameText frame;
        frame.line = line_;
        for (std::string_view word = take_word(rest); !word.empty(); word = take_word(rest)) {
            // Must be the last word before a comment; numbers after it are refused by expect_end.
            if (word == "unterminated") {
                frame.terminated = false;
                unterminated_seen_ = true;
                expect_end(rest);
                break;
            }
            if (word.front() == '#') {
                break;
            }
            frame.numbers.push_back(claim(word));
        }
        if (frame.numbers.empty()) {
            fail("a frame needs its number");
        }
        open_frame_ = &std::get<FrameText>(frames_.items.emplace_back(std::move(frame)));
        open_frame_lines_ = 0;
    }

    // A frame number that no other frame or index record has taken yet.
    std::int32_t claim(std::string_view word)
    {
        const std::int32_t number = parse_count(word, kLargestFrameNumber, "a frame number");
        // emplace leaves an existing entry alone and returns it, so the message can name the first
        // line. Frames and index lines share this map, so a number cannot have both a text and a
        // raw record.
        const auto [where, fresh] = claimed_on_line_.emplace(number, line_);
        if (!fresh) {
            fail("frame " + std::to_string(number) + " is given twice (first on line " +
                 std::to_string(where->second) + ")");
        }
        return number;
    }

    std::string_view source_name_;
    int line_ = 0;
    FrameSource frames_;
    bool terminator_given_ = false;
    bool unterminated_seen_ = false;
    FrameText* open_frame_ = nullptr;
    int open_frame_lines_ = 0;
    std::map<std::int32_t, int> claimed_on_line_;
};

std::string align_name(IndexAlign align)
{
    switch (align) {
        case IndexAlign::left:
            return "left";
        case IndexAlign::zero:
            return "zero";
        case IndexAlign::right:
            break;
    }
    return "right";
}

void format_frame(const FrameText& frame, std::string& out)
{
    out += "\nframe";
    for (std::int32_t number : frame.numbers) {
        out += ' ' + std::to_string(number);
    }
    out += frame.terminated ? "\n" : " unterminated\n";
    std::string_view text = frame.text;
    // An empty text gets no "|" line, and the parser then leaves the frame's text empty.
    while (!text.empty()) {
        const std::size_t end = text.find(kLineBreak);
        out += '|' + authoring::escape_bytes(text.substr(0, end), EscapeStyle::line) + '\n';
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + kLineBreak.size());
        // The text A, CR LF becomes "|A" and "|"; without the second line the parser would give
        // back A alone.
        if (text.empty()) {
            out += "|\n";  // the text ends with a line break
        }
    }
}

}  // namespace

FrameSource parse_frame_source(std::string_view source, std::string_view source_name)
{
    Parser parser(source_name);
    const std::vector<std::string_view> lines = authoring::split_lines(source);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            parser.line(static_cast<int>(i + 1), lines[i]);
        } catch (const std::invalid_argument& error) {
            parser.fail(error.what());
        }
    }
    return parser.finish();
}

std::string format_frame_source(const FrameSource& frames)
{
    std::string out = "# Frame file and index (frametool source)\n";
    // Written ahead of the items because the parser refuses a frame before it. The view has length
    // 1, so a zero byte is passed on like any other.
    out += "terminator " + authoring::quote_bytes(std::string_view(&frames.terminator, 1)) + '\n';
    out += "index-align " + align_name(frames.index_align) + '\n';
    out += "index-end " + authoring::quote_bytes(frames.index_end) + '\n';
    if (frames.index_records) {
        out += "index-records " + std::to_string(*frames.index_records) + '\n';
    }
    if (!frames.index_trailer.empty()) {
        out += "index-trailer " + authoring::quote_bytes(frames.index_trailer) + '\n';
    }
    for (const FrameItem& item : frames.items) {
        if (const auto* frame = std::get_if<FrameText>(&item)) {
            format_frame(*frame, out);
        } else {
            out += "bytes " + authoring::quote_bytes(std::get<FillerBytes>(item).bytes) + '\n';
        }
    }
    if (!frames.raw_records.empty()) {
        out += '\n';
    }
    // These may follow even an unterminated frame, since they add nothing to the frame file.
    for (const auto& [number, record] : frames.raw_records) {
        out += "index " + std::to_string(number) + ' ' + authoring::quote_bytes(record) + '\n';
    }
    return out;
}

}  // namespace verimont::frametool
