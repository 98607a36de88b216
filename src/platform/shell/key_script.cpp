/*
 * Turns script text into a list of key bytes, waits and snapshots, and turns one key back into
 * script tokens. Parsing runs in two passes: the text is first cut into tokens that remember their
 * lines, then each token, with its operand where it takes one, becomes items. Helpers report
 * failure by a message or false, and the first error ends the work. One table of key names serves
 * both directions, so a name written out reads back as the same bytes.
 */
#include "platform/shell/key_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/files/whole_file.h"

namespace verimont::platform {
namespace {

struct Token
{
    int line = 0;
    std::string_view text;
};

struct NamedKey
{
    std::string_view name;
    bool extended = false;
    std::uint8_t code = 0;
};

// Searched by name in add_keys and by code in key_tokens. The extended flag is part of the second
// match: 73 alone is the letter I, while 0 then 73 is PGUP.
constexpr std::array<NamedKey, 25> kNamedKeys{{
    {"ENTER", false, 13}, {"SPACE", false, 32}, {"BS", false, 8},    {"ESC", false, 27},
    {"TAB", false, 9},    {"F1", true, 59},     {"F2", true, 60},    {"F3", true, 61},
    {"F4", true, 62},     {"F5", true, 63},     {"F6", true, 64},    {"F7", true, 65},
    {"F8", true, 66},     {"F9", true, 67},     {"F10", true, 68},   {"PGUP", true, 73},
    {"PGDN", true, 81},   {"HOME", true, 71},   {"END", true, 79},   {"UP", true, 72},
    {"DOWN", true, 80},   {"LEFT", true, 75},   {"RIGHT", true, 77}, {"INS", true, 82},
    {"DEL", true, 83},
}};

struct WaitUnit
{
    std::string_view suffix;
    std::int64_t hundredths = 0;
};

// "cs" before "s", so that 150cs is not read as 150c seconds.
constexpr std::array<WaitUnit, 3> kWaitUnits{{{"cs", 1}, {"s", 100}, {"m", 6000}}};

// Since '\r' counts as a space, a line ending in CR LF leaves no CR on its last word.
bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

std::string failure(int line, std::string_view what, std::string_view token)
{
    return std::to_string(line) + ": " + std::string(what) + " `" + std::string(token) + "`";
}

// A token too long to be right, named by its first characters.
std::string too_long(int line, std::string_view what, std::size_t bound, std::string_view token)
{
    constexpr std::size_t kShown = 40;
    return failure(line,
                   std::string(what) + " longer than " + std::to_string(bound) + " characters",
                   std::string(token.substr(0, kShown)) + "...");
}

// Splits the text into tokens; a quoted text is one token, quotes included,
// and must end on its line.
std::string tokenize(std::string_view text, std::vector<Token>& tokens)
{
    // The tokens are views into `text`, which must outlive them.
    int line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        char c = text[at];
        if (c == '\n') {
            ++line;
            ++at;
        } else if (is_space(c)) {
            ++at;
        } else if (c == '#') {
            // Stops on the line end rather than past it, so that the newline branch still counts
            // the line.
            at = text.find('\n', at);
            at = at == std::string_view::npos ? text.size() : at;
        } else {
            std::size_t end = at + 1;
            if (c == '"') {
                // Whichever comes first decides: a newline before the quote means an unclosed
                // text. Spaces and '#' inside the quotes are passed over.
                end = text.find_first_of("\"\n", end);
                if (end == std::string_view::npos || text[end] != '"') {
                    std::size_t stop = end == std::string_view::npos ? text.size() : end;
                    return failure(line, "text without its closing quote",
                                   text.substr(at, stop - at));
                }
                ++end;
            }
            std::size_t word_end = end;
            // A word ends at a space or '#', so ENTER#x is ENTER and a comment. After a closing
            // quote this loop must find nothing: "A"ENTER is refused, "A" ENTER is two tokens.
            while (word_end < text.size() && !is_space(text[word_end]) && text[word_end] != '#') {
                ++word_end;
            }
            if (c == '"' && word_end != end) {
                return failure(line, "a space must follow the closing quote of",
                               text.substr(at, word_end - at));
            }
            end = word_end;
            const std::string_view token = text.substr(at, end - at);
            // The two quotes are not counted: 80 characters between them pass, 81 do not.
            if (c == '"' && token.size() - 2 > kMaxKeyScriptTextBytes) {
                return too_long(line, "text", kMaxKeyScriptTextBytes, token);
            }
            if (c != '"' && token.size() > kMaxKeyScriptWordBytes) {
                return too_long(line, "token", kMaxKeyScriptWordBytes, token);
            }
            tokens.push_back(Token{line, token});
            at = end;
        }
    }
    return "";
}

bool parse_number(std::string_view text, std::int64_t& value)
{
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts a leading minus and stops quietly at the first character that is no
    // digit, so both are tested here: -5 and 12x fail. A number too large for 64 bits fails
    // through `error`.
    return !text.empty() && text[0] != '-' && text[0] != '+' && error == std::errc{} && stop == end;
}

bool parse_wait(std::string_view text, std::int64_t& hundredths)
{
    // 366 days. The count is compared with this bound divided by the unit, before the
    // multiplication, so the product cannot overflow; in minutes the most is 527040.
    constexpr std::int64_t kLongestWaitHundredths = 100LL * 60 * 60 * 24 * 366;
    for (const WaitUnit& unit : kWaitUnits) {
        if (text.size() <= unit.suffix.size() ||
            text.substr(text.size() - unit.suffix.size()) != unit.suffix) {
            continue;
        }
        std::int64_t count = 0;
        if (!parse_number(text.substr(0, text.size() - unit.suffix.size()), count) ||
            count > kLongestWaitHundredths / unit.hundredths) {
            return false;
        }
        // 25m gives 25 * 6000 = 150000 and 90s gives 90 * 100 = 9000.
        hundredths = count * unit.hundredths;
        return true;
    }
    return false;
}

// A snapshot is a file of the trace folder (or of the current folder
// without a trace): its name holds no folder and no control byte.
bool plain_snapshot_name(std::string_view name)
{
    return name != "." && name != ".." && std::none_of(name.begin(), name.end(), [](char c) {
               // Where char is signed, bytes from 128 up are negative and would pass for control
               // bytes without the cast.
               return c == '/' || static_cast<unsigned char>(c) < 32 || c == 127;
           });
}

void add_key(KeyScript& script, std::uint8_t byte)
{
    script.items.push_back(KeyScriptItem{KeyScriptAction::key, byte, 0, 0});
}

// One key token: a text, a key name or a byte value.
bool add_keys(KeyScript& script, std::string_view token)
{
    if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
        for (char c : token.substr(1, token.size() - 2)) {
            add_key(script, static_cast<std::uint8_t>(c));
        }
        return true;
    }
    for (const NamedKey& key : kNamedKeys) {
        if (key.name == token) {
            if (key.extended) {
                // F1 becomes two items, 0 then 59, which are delivered by two separate reads.
                add_key(script, 0);
            }
            add_key(script, key.code);
            return true;
        }
    }
    std::int64_t value = 0;
    // An unquoted 5 is the byte 5; the digit typed as a key is "5" in quotes, byte 53.
    if (parse_number(token, value) && value <= 255) {
        add_key(script, static_cast<std::uint8_t>(value));
        return true;
    }
    return false;
}

}  // namespace

// A tokenizing error keeps the loop from starting, and an error inside it stops it at the next
// test, so the message names the first fault met.
KeyScript parse_key_script(std::string_view text)
{
    KeyScript script;
    std::vector<Token> tokens;
    script.error = tokenize(text, tokens);
    for (std::size_t i = 0; i < tokens.size() && script.error.empty(); ++i) {
        const Token& token = tokens[i];
        bool takes_operand = token.text == "WAIT" || token.text == "SNAP";
        // The operand is simply the next token, even one on a later line, so it is missing only at
        // the end of the script.
        if (takes_operand && i + 1 == tokens.size()) {
            script.error = failure(token.line, "missing operand after", token.text);
        } else if (token.text == "WAIT") {
            const Token& operand = tokens[++i];
            std::int64_t hundredths = 0;
            if (!parse_wait(operand.text, hundredths)) {
                script.error = failure(operand.line,
                                       "WAIT takes a time like 90s, 25m or 150cs:", operand.text);
            }
            // Reached after a failed parse_wait too; the clearing at the end removes that item.
            script.items.push_back(KeyScriptItem{KeyScriptAction::wait, 0, 0, hundredths});
        } else if (token.text == "SNAP") {
            const Token& operand = tokens[++i];
            if (!plain_snapshot_name(operand.text)) {
                script.error =
                    failure(operand.line, "SNAP takes a file name without a folder:", operand.text);
            }
            // The index is taken before the name is added, so the first SNAP gets 0.
            script.items.push_back(KeyScriptItem{
                KeyScriptAction::snap, 0, static_cast<std::uint32_t>(script.snap_names.size()), 0});
            script.snap_names.emplace_back(operand.text);
        } else if (!add_keys(script, token.text)) {
            script.error = failure(token.line, "unknown key", token.text);
        }
    }
    // A script with an error holds no items, so none of its keys can be played by a caller.
    if (!script.error.empty()) {
        script.items.clear();
        script.snap_names.clear();
    }
    return script;
}

std::string key_tokens(std::span<const std::uint8_t> key)
{
    // The leading 0 is only a marker, so the lookup goes by the last byte: 0 then 59 finds F1, and
    // 13 alone finds ENTER.
    const bool extended = key.size() == 2 && key[0] == 0;
    if (extended || key.size() == 1) {
        const std::uint8_t code = key.back();
        for (const NamedKey& named : kNamedKeys) {
            if (named.extended == extended && named.code == code) {
                return std::string(named.name);
            }
        }
        // A text holds any printable character but its own quote; '#' is
        // safe inside one.
        if (!extended && code > 32 && code < 127 && code != '"') {
            return std::string{'"', static_cast<char>(code), '"'};
        }
    }
    // Reached by keys with neither a name nor a text form: 0 then 132 gives "0 132", and the quote
    // character gives "34".
    std::string tokens;
    for (const std::uint8_t byte : key) {
        tokens += (tokens.empty() ? "" : " ") + std::to_string(byte);
    }
    return tokens;
}

KeyScript load_key_script(const std::filesystem::path& file)
{
    const WholeFile whole = read_whole_file(file);
    if (!whole.text) {
        KeyScript script;
        script.error = file.string() + ": " + whole.error;
        return script;
    }
    KeyScript script = parse_key_script(*whole.text);
    if (!script.error.empty()) {
        // The parser's message begins with its line number, so a bare colon makes FILE:LINE.
        script.error = file.string() + ":" + script.error;
    }
    return script;
}

}  // namespace verimont::platform
