/*
 * Converts a configuration record between its stored bytes and a readable source of NAME = VALUE
 * lines. build_record reads the source line by line, places each value at its field's offset and
 * puts trailing bytes after the record; dump_record goes the other way. Both work from the table
 * kConfigFields, which gives each field's name, offset, width and encoding. dump_record writes a
 * number plainly only if build_record would turn it back into the same bytes.
 */
#include "cfgtool/config_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "authoring/source_file.h"
#include "authoring/text_escapes.h"
#include "screen/configuration_record.h"

namespace verimont::cfgtool {

namespace {

using screen::ConfigField;
using screen::FieldEncoding;
using screen::kConfigFields;
using screen::kConfigRecordBytes;

constexpr std::string_view kTrailingName = "trailing";
// With -99 this bounds what the three stored characters can hold.
constexpr int kLargestNumber = 999;
constexpr int kSmallestNumber = -99;

// The stored form of a number: three digits, or a minus sign and two.
std::string number_bytes(int value)
{
    std::array<char, 8> text{};
    const int digits = value < 0 ? -value : value;
    const auto width = static_cast<std::size_t>(value < 0 ? 2 : 3);
    auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), digits);
    std::string padded(text.data(), end);
    // For example, 7 becomes "007" and -5 becomes "-05". The min keeps the unsigned subtraction
    // from wrapping when the digits already fill the width.
    padded.insert(0, width - std::min(width, padded.size()), '0');
    return value < 0 ? "-" + padded : padded;
}

std::optional<int> parse_number(std::string_view text)
{
    int value = 0;
    // std::from_chars takes a minus sign but not a plus, so a leading plus is stepped over here.
    const char* first = text.data() + (!text.empty() && text.front() == '+' ? 1 : 0);
    auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    // The number must use up the whole word, so "12x" is refused; an empty word fails as well.
    if (error != std::errc() || end != text.data() + text.size() || value < kSmallestNumber ||
        value > kLargestNumber) {
        return std::nullopt;
    }
    return value;
}

// "name              = value"
std::string field_line(std::string_view name, std::string_view value)
{
    constexpr std::size_t kNameColumns = 18;
    std::string line(name);
    // The max keeps a name longer than the column from being cut.
    line.resize(std::max(kNameColumns, line.size()), ' ');
    return line + "= " + std::string(value) + "\n";
}

const ConfigField* find_field(std::string_view name)
{
    const auto* field = std::find_if(kConfigFields.begin(), kConfigFields.end(),
                                     [&](const ConfigField& f) { return f.name == name; });
    return field == kConfigFields.end() ? nullptr : field;
}

// A value: a quoted text, or (for a number field) a number; then nothing but
// an optional comment.
std::string field_value(std::string_view rest, const ConfigField* field)
{
    std::string bytes;
    rest = authoring::trim(rest);
    // A quoted text is accepted for a number field too, so that bytes which are not a number's
    // usual form can still be given exactly.
    if (!rest.empty() && rest.front() == '"') {
        bytes = authoring::take_quoted(rest);
    } else {
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t#"));
        const std::optional<int> number = parse_number(word);
        // Tested before the number itself, so that a text field or trailing, for which field is
        // null, gets the message about quotes even when the word is a valid number.
        if (field == nullptr || field->encoding != FieldEncoding::number) {
            throw std::invalid_argument("expected a text in double quotes");
        }
        if (!number) {
            throw std::invalid_argument("expected a number from -99 to 999 or a quoted text");
        }
        bytes = number_bytes(*number);
        rest.remove_prefix(word.size());
    }
    if (!authoring::blank_or_comment(rest)) {
        throw std::invalid_argument("unexpected text after the value");
    }
    // The width must match exactly, because build_record overwrites that many bytes in place.
    // Trailing has no field and may have any length.
    if (field != nullptr && static_cast<int>(bytes.size()) != field->width) {
        throw std::invalid_argument(std::string(field->name) + " takes exactly " +
                                    std::to_string(field->width) + " bytes, not " +
                                    std::to_string(bytes.size()));
    }
    return bytes;
}

}  // namespace

std::string build_record(std::string_view source, std::string_view source_name)
{
    // Starts as blanks, which is what an unused field keeps when the source does not give it.
    std::string record(kConfigRecordBytes, ' ');
    // Holds the line on which each field was given; 0 can mean "not yet" because lines are
    // numbered from 1.
    std::array<int, kConfigFields.size()> given_on_line{};
    std::optional<std::string> trailing;
    const std::vector<std::string_view> lines = authoring::split_lines(source);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line_number = static_cast<int>(i + 1);
        const std::string_view line = lines[i];
        if (authoring::blank_or_comment(line)) {
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string_view name = authoring::trim(line.substr(0, equals));
        const ConfigField* field = find_field(name);
        // The checks inside throw std::invalid_argument without a position; the catch below adds
        // the source name and line.
        try {
            if (equals == std::string_view::npos) {
                throw std::invalid_argument("expected NAME = VALUE");
            }
            if (field == nullptr && name != kTrailingName) {
                throw std::invalid_argument("unknown field " + std::string(name));
            }
            const std::string bytes = field_value(line.substr(equals + 1), field);
            if (field == nullptr) {
                if (trailing) {
                    throw std::invalid_argument("trailing is given twice");
                }
                trailing = bytes;
                continue;
            }
            // find_field returns a pointer into kConfigFields, so the difference is the field's
            // index.
            int& given = given_on_line[field - kConfigFields.data()];
            if (given != 0) {
                throw std::invalid_argument(std::string(name) + " is given twice (first on line " +
                                            std::to_string(given) + ")");
            }
            given = line_number;
            // field_value has checked the length, so the record keeps its size and later offsets
            // stay right.
            record.replace(field->offset, field->width, bytes);
        } catch (const std::invalid_argument& error) {
            throw authoring::SourceError(source_name, line_number, error.what());
        }
    }
    for (std::size_t f = 0; f < kConfigFields.size(); ++f) {
        if (given_on_line[f] == 0 && kConfigFields[f].encoding != FieldEncoding::unused) {
            throw authoring::SourceError(source_name, 0,
                                         "missing field " + std::string(kConfigFields[f].name));
        }
    }
    return record + trailing.value_or("");
}

std::string dump_record(std::string_view record_file)
{
    // A shorter file would leave fields without their bytes; a longer one is accepted, and its
    // extra bytes become the trailing line.
    if (record_file.size() < kConfigRecordBytes) {
        throw std::runtime_error("the record has " + std::to_string(record_file.size()) +
                                 " bytes, fewer than " + std::to_string(kConfigRecordBytes));
    }
    std::string source = "# Configuration record (cfgtool source)\n";
    for (const ConfigField& field : kConfigFields) {
        const std::string_view bytes = record_file.substr(field.offset, field.width);
        if (field.encoding != FieldEncoding::number) {
            source += field_line(field.name, authoring::quote_bytes(bytes));
            continue;
        }
        // A number field is at most kNumberFieldBytes wide; the table says
        // how wide, and a wider entry would not be read past the array.
        std::array<std::uint8_t, screen::kNumberFieldBytes> raw{};
        std::copy_n(bytes.begin(), std::min(bytes.size(), raw.size()), raw.begin());
        const int value = screen::decode_number_field(raw);
        // "007" decodes to 7 and is written as 7, since number_bytes gives "007" back. Bytes that
        // would not come back the same are quoted, with the decoded value in a comment that
        // build_record ignores.
        source += field_line(field.name, number_bytes(value) == bytes
                                             ? std::to_string(value)
                                             : authoring::quote_bytes(bytes) + "  # reads as " +
                                                   std::to_string(value));
    }
    if (record_file.size() > kConfigRecordBytes) {
        source += field_line(kTrailingName,
                             authoring::quote_bytes(record_file.substr(kConfigRecordBytes)));
    }
    return source;
}

}  // namespace verimont::cfgtool
