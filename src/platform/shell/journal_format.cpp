/*
 * Turns a session's header and keys into lines of text and back, and condenses a display into a
 * 64-bit digest. A record's line is key script text followed by a comment with its clock reading
 * and screen digest. Reading goes through the whole lines in order, fills the header first and
 * gives each key line to parse_record(), which leaves the key part to parse_key_script(). Writer
 * and reader share the prefixes and fixed widths below, so neither can change its layout alone.
 */
#include "platform/shell/journal_format.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "platform/edge/clocks.h"
#include "platform/shell/command_line.h"
#include "platform/shell/key_script.h"

namespace verimont::platform {
namespace {

constexpr std::string_view kDataSetPrefix = "# data set ";
constexpr std::string_view kStartedPrefix = "# started ";
constexpr std::string_view kTimeFactorPrefix = "# time factor ";
constexpr std::string_view kReadingMark = "# at ";
constexpr std::string_view kScreenMark = " screen ";
constexpr std::size_t kReadingCharacters = 22;  // YYYY-MM-DDTHH:MM:SS.cc
constexpr std::size_t kDigestCharacters = 16;

std::string failure(std::size_t line, std::string_view what)
{
    return std::to_string(line) + ": " + std::string(what);
}

// YYYY-MM-DDTHH:MM:SS.cc
bool parse_reading(std::string_view text, DateTime& reading)
{
    int hundredths = 0;
    // The size is tested first, which keeps the indexes 19 to 21 inside the text. The first 19
    // characters are the date and time to the second.
    if (text.size() != kReadingCharacters || text[19] != '.' || text[20] < '0' || text[20] > '9' ||
        text[21] < '0' || text[21] > '9' || !parse_date_time(text.substr(0, 19), reading)) {
        return false;
    }
    // ".07" gives 0 * 10 + 7, so 7 hundredths.
    hundredths = (text[20] - '0') * 10 + (text[21] - '0');
    reading.time.hundredths = hundredths;
    return true;
}

// A factor --time-factor takes, as time_factor_text() writes it: digits
// with at most one decimal point. (strtod on the checked text: the browser
// build's C++ library converts no floating-point numbers in <charconv>.)
bool parse_time_factor(std::string_view text, double& factor)
{
    // strtod() alone would also take "1e0" or "-2" and stop quietly at the second point of
    // "1.2.5"; these tests refuse all three, and also "." for want of a digit.
    const bool plain = text.size() <= 32 &&
                       text.find_first_not_of("0123456789.") == std::string_view::npos &&
                       text.find_first_of("0123456789") != std::string_view::npos &&
                       text.find('.') == text.rfind('.');
    if (!plain) {
        return false;
    }
    factor = std::strtod(std::string(text).c_str(), nullptr);
    // Both ends are allowed: "1" and "4.0" pass, "0.5" and "4.5" are refused.
    return factor >= kMinTimeFactor && factor <= kMaxTimeFactor;
}

bool parse_digest(std::string_view text, std::uint64_t& digest)
{
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, digest, 16);
    // from_chars() stops at the first character that is no hexadecimal digit, so `stop == end`
    // asks for digits throughout. The size test makes leading zeros compulsory, and sixteen digits
    // cannot overflow 64 bits.
    return text.size() == kDigestCharacters && error == std::errc{} && stop == end;
}

// "TOKENS  # at READING screen DIGEST"; empty when it is a record.
std::string parse_record(std::string_view line, JournalRecord& record)
{
    // Searched from the end, because the reading closes the line: an earlier mark stays in the key
    // part.
    const std::size_t mark = line.rfind(kReadingMark);
    if (mark == std::string_view::npos) {
        return "a key without its clock reading";
    }
    std::string_view comment = line.substr(mark + kReadingMark.size());
    // The order of the tests matters. A passed reading proves that 22 characters are there and a
    // passed screen mark that 8 more are, so no substr() starts beyond the end, where it would
    // throw.
    if (!parse_reading(comment.substr(0, kReadingCharacters), record.arrived) ||
        comment.substr(kReadingCharacters, kScreenMark.size()) != kScreenMark ||
        !parse_digest(comment.substr(kReadingCharacters + kScreenMark.size()), record.screen)) {
        return "a clock reading or screen digest that does not read";
    }
    const KeyScript tokens = parse_key_script(line.substr(0, mark));
    if (!tokens.error.empty()) {
        // Cuts off the first word of the key script's message, since failure() puts the journal's
        // line number there. Without a space, npos + 1 wraps to 0 and the message stays whole.
        return "not a key: " + tokens.error.substr(tokens.error.find(' ') + 1);
    }
    std::size_t bytes = 0;
    for (const KeyScriptItem& item : tokens.items) {
        // Several waits before the key add up; one after a key byte is refused, as it would belong
        // to the next record.
        if (item.action == KeyScriptAction::snap ||
            (item.action == KeyScriptAction::wait && bytes > 0)) {
            return "a record holds its wait and then one key";
        }
        if (item.action == KeyScriptAction::wait) {
            record.wait_hundredths += item.wait_hundredths;
        } else if (bytes < record.key.size()) {
            record.key[bytes++] = item.byte;
        } else {
            return "a record holds one key";
        }
    }
    // A plain key is one nonzero byte, an extended key a zero and then a second byte. So 65 alone
    // is whole, and so is 0 with 59; 0 alone, two bytes starting with 65, or a wait without a key
    // are not.
    const bool whole = (bytes == 1 && record.key[0] != 0) || (bytes == 2 && record.key[0] == 0);
    if (!whole) {
        return "a record holds one key";
    }
    record.key_bytes = bytes;
    return "";
}

bool starts_with(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool blank_or_comment(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string_view::npos || line[first] == '#';
}

}  // namespace

std::string time_factor_text(double factor)
{
    // The fewest significant digits that read back as the same factor.
    char text[32] = {};
    // 1.25 is tried as "1", then "1.2", then "1.25", which matches. Seventeen digits are enough
    // for any finite double. From 1 to 4, %g writes no exponent, which parse_time_factor() would
    // refuse.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, factor);
        if (std::strtod(text, nullptr) == factor) {
            break;
        }
    }
    return text;
}

std::string journal_header_text(const JournalHeader& header)
{
    std::string text = std::string(kJournalFirstLine) + "\n" + std::string(kDataSetPrefix) +
                       header.data_set + "\n" + std::string(kStartedPrefix) +
                       date_time_text(header.started) + "\n";
    // A factor of 1 gets no line, and parse_journal() then leaves the header's initial factor
    // alone.
    if (header.time_factor != 1.0) {
        text += std::string(kTimeFactorPrefix) + time_factor_text(header.time_factor) + "\n";
    }
    return text;
}

std::string journal_record_text(const JournalRecord& record)
{
    std::string line = record.typed_ahead ? std::string(kTypedAheadPrefix) : "";
    if (record.wait_hundredths > 0) {
        line += "WAIT " + std::to_string(record.wait_hundredths) + "cs ";
    }
    line += key_tokens(std::span<const std::uint8_t>(record.key.data(), record.key_bytes));
    char digest[kDigestCharacters + 1] = {};
    // Padded to the exact width that parse_digest() demands: 255 becomes 00000000000000ff.
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(record.screen));
    line += "  ";
    line += kReadingMark;
    // Has to come out as the 22 characters that parse_reading() expects, hundredths included.
    line += date_time_text(record.arrived);
    line += kScreenMark;
    line += digest;
    line += '\n';
    return line;
}

// Stops at the first error and keeps the records read before it, so a caller has to look at
// `error` before using them.
Journal parse_journal(std::string_view text)
{
    Journal journal;
    bool has_data_set = false;
    bool has_start = false;
    std::size_t number = 0;
    std::size_t at = 0;
    // Whole lines only: what follows the last line end is a torn record.
    while (at < text.size() && journal.error.empty()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            break;
        }
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before the line is judged, so a line found wrong is included and only a torn end
        // is left out. Whole lines of 18 and 40 bytes, line ends included, and 12 bytes of a third
        // give 58.
        journal.whole_bytes = at;
        ++number;
        if (number == 1) {
            if (line != kJournalFirstLine) {
                journal.error = failure(number, "not a verimont journal");
            }
        } else if (journal.finished) {
            // Comes before the test for comments, so any further whole line is an error, even a
            // blank one.
            journal.error = failure(number, "keys after the end of the session");
        } else if (starts_with(line, kDataSetPrefix) && journal.records.empty()) {
            // Header lines count only before the first record; one repeated there replaces the
            // earlier value.
            journal.header.data_set = line.substr(kDataSetPrefix.size());
            has_data_set = true;
        } else if (starts_with(line, kStartedPrefix) && journal.records.empty()) {
            has_start = parse_reading(line.substr(kStartedPrefix.size()), journal.header.started);
            if (!has_start) {
                journal.error = failure(number, "a start time that does not read");
            }
        } else if (starts_with(line, kTimeFactorPrefix) && journal.records.empty()) {
            if (!parse_time_factor(line.substr(kTimeFactorPrefix.size()),
                                   journal.header.time_factor)) {
                journal.error = failure(number, "a time factor that does not read");
            }
        } else if (line == kJournalFinishedLine) {
            journal.finished = true;
        } else if (!blank_or_comment(line) || starts_with(line, kTypedAheadPrefix)) {
            // The second test above lets a typed-ahead record through even where its prefix makes
            // the line look like a comment.
            if (!has_data_set || !has_start) {
                journal.error = failure(number, "a key before the data set and start time");
                break;
            }
            JournalRecord record;
            record.typed_ahead = starts_with(line, kTypedAheadPrefix);
            const std::string error = parse_record(
                record.typed_ahead ? line.substr(kTypedAheadPrefix.size()) : line, record);
            if (!error.empty()) {
                journal.error = failure(number, error);
            } else {
                journal.records.push_back(record);
            }
        }
    }
    if (journal.error.empty() && (!has_data_set || !has_start)) {
        journal.error = number == 0 ? "1: not a verimont journal"
                                    : failure(number, "no data set and start time");
    }
    return journal;
}

std::uint64_t screen_digest(const Display& display)
{
    // FNV-1a over eight bytes at a time: cheap enough for every key.
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    const auto mix = [&](std::span<const std::uint8_t> bytes) {
        std::size_t at = 0;
        for (; at + 8 <= bytes.size(); at += 8) {
            std::uint64_t word = 0;
            // memcpy() allows any alignment. The word has the host's byte order, so digests
            // compare only between hosts of the same order.
            std::memcpy(&word, bytes.data() + at, 8);
            digest = (digest ^ word) * kPrime;
        }
        // The rest that fills no word goes in byte by byte: 20 bytes make two words and four
        // single steps.
        for (; at < bytes.size(); ++at) {
            digest = (digest ^ bytes[at]) * kPrime;
        }
    };
    mix(display.cga);
    mix(display.ega);
    mix(display.graphics_characters);
    mix(display.graphics_colours);
    // The mode, palette and cursor place count too, each by its low eight bits. The order of all
    // these steps shapes the digest, so changing it would make the digests in kept journals
    // differ.
    const std::array<std::uint8_t, 4> state{static_cast<std::uint8_t>(display.mode),
                                            static_cast<std::uint8_t>(display.palette),
                                            static_cast<std::uint8_t>(display.cursor_row),
                                            static_cast<std::uint8_t>(display.cursor_column)};
    mix(state);
    return digest;
}

}  // namespace verimont::platform
