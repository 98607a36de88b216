// How DISPLY shows its highlight character: the character that opens a
// highlighted run shows as a blank before it; the one that closes it shows
// as a blank after it, unless the next character is punctuation that follows
// the run directly. The authoring tools measure frame texts by the same rule.
#pragma once

#include <string_view>

namespace verimont::screen {

// The characters that follow a closing highlight without a blank between.
inline constexpr std::string_view kCloseBeforePunctuation = ")*+,-.:;<=>?";

// True when a highlight closed before `next` shows as nothing.
constexpr bool closes_highlight(char next)
{
    return next != '\0' && kCloseBeforePunctuation.find(next) != std::string_view::npos;
}

}  // namespace verimont::screen
