// Byte texts written readably: printable ASCII stands for itself and every
// other byte has an escape, so that any byte sequence can be written and read
// back unchanged.
//
//   \\  backslash      \r  carriage return (13)   \n  line feed (10)
//   \"  double quote   \t  tab (9)                \xHH  any byte, two hex digits
#pragma once

#include <string>
#include <string_view>

namespace verimont::authoring {

enum class EscapeStyle
{
    quoted,  // inside "...": the double quote is escaped too
    line,    // a whole line: a blank at its end is escaped so editors keep it
};

std::string escape_bytes(std::string_view bytes, EscapeStyle style);

// The bytes escaped and between double quotes.
std::string quote_bytes(std::string_view bytes);

// Reads an escaped text up to its end; throws std::invalid_argument on a
// malformed escape.
std::string unescape_bytes(std::string_view text);

// Reads a quoted text at the start of `rest` (after any blanks) and removes
// it from `rest`; throws std::invalid_argument when there is none or it is
// malformed.
std::string take_quoted(std::string_view& rest);

// `rest` without leading and trailing blanks and tabs.
std::string_view trim(std::string_view rest);

}  // namespace verimont::authoring
