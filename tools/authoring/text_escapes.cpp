/*
 * Turns raw bytes into printable ASCII and back. escape_bytes and quote_bytes write the form;
 * unescape_bytes and take_quoted read it through the shared read_escape, which throws
 * std::invalid_argument on a malformed escape. Work goes byte by byte with no regard to encoding,
 * so a two-byte UTF-8 letter becomes two \x escapes. unescape_bytes gives back exactly what
 * escape_bytes was given.
 */
#include "authoring/text_escapes.h"

#include <stdexcept>

namespace verimont::authoring {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Takes both letter cases, though append_escape writes upper case; -1 marks a character that isn't
// a hex digit.
int hex_value(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

void append_escape(std::string& out, unsigned char byte)
{
    switch (byte) {
        case '\\':
            out += "\\\\";
            return;
        case '"':
            out += "\\\"";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            out += "\\x";
            // The byte is unsigned, so both halves are valid indexes from 0 to 15: 0xE9 gives 14
            // and 9, written as E9.
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
    }
}

bool printable(unsigned char byte)
{
    // The backslash is excluded because a bare one would be read back as the start of an escape.
    return byte >= 0x20 && byte < 0x7F && byte != '\\';
}

// Reads one escape at text[i] (the backslash); gives the byte and advances i.
char read_escape(std::string_view text, std::size_t& i)
{
    if (i + 1 >= text.size()) {
        throw std::invalid_argument("a backslash ends the text (write \\\\ for one)");
    }
    const char kind = text[i + 1];
    // i now stands after the letter, so the \x case finds its first digit at text[i].
    i += 2;
    switch (kind) {
        case '\\':
            return '\\';
        case '"':
            return '"';
        case 'r':
            return '\r';
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'x': {
            // The bounds tests come first, so a text ending in \x4 throws instead of being read
            // past its end. Exactly two digits are taken: \x414 is the byte 0x41 followed by a
            // plain 4.
            const int high = i < text.size() ? hex_value(text[i]) : -1;
            const int low = i + 1 < text.size() ? hex_value(text[i + 1]) : -1;
            if (high < 0 || low < 0) {
                throw std::invalid_argument("\\x needs two hex digits");
            }
            i += 2;
            return static_cast<char>(high * 16 + low);
        }
        default:
            throw std::invalid_argument(std::string("unknown escape \\") + kind);
    }
}

}  // namespace

std::string escape_bytes(std::string_view bytes, EscapeStyle style)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // A blank at the end of a line would be lost to trim, so it is written as \x20. In quoted
        // style the closing quote protects it.
        const bool last_blank = style == EscapeStyle::line && byte == ' ' && i + 1 == bytes.size();
        const bool quote = style == EscapeStyle::quoted && byte == '"';
        if (printable(byte) && !last_blank && !quote) {
            out += static_cast<char>(byte);
        } else {
            append_escape(out, byte);
        }
    }
    return out;
}

std::string quote_bytes(std::string_view bytes)
{
    return '"' + escape_bytes(bytes, EscapeStyle::quoted) + '"';
}

std::string unescape_bytes(std::string_view text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\\') {
            out += read_escape(text, i);
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string take_quoted(std::string_view& rest)
{
    // The caller's view loses its outer blanks even when a throw follows; the text itself is
    // removed only on success.
    rest = trim(rest);
    if (rest.empty() || rest.front() != '"') {
        throw std::invalid_argument("expected a text in double quotes");
    }
    std::string out;
    std::size_t i = 1;
    // An escaped quote is consumed whole by read_escape, so only a bare one ends the loop.
    while (i < rest.size() && rest[i] != '"') {
        if (rest[i] == '\\') {
            out += read_escape(rest, i);
        } else {
            out += rest[i++];
        }
    }
    if (i >= rest.size()) {
        throw std::invalid_argument("the closing double quote is missing");
    }
    // What follows the closing quote stays in rest, leading blanks included, so repeated calls can
    // take "a" "b" one after the other.
    rest.remove_prefix(i + 1);
    return out;
}

std::string_view trim(std::string_view rest)
{
    // Just blanks and tabs count, so a CR or LF at either end stays. The result is a view into the
    // same characters.
    const std::size_t first = rest.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = rest.find_last_not_of(" \t");
    return rest.substr(first, last - first + 1);
}

}  // namespace verimont::authoring
