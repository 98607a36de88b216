/*
 * Walks a frame text once, starting a new row at each line break and tracking whether a highlight
 * is open.
 */
#include "authoring/shown_text.h"

#include "screen/highlight.h"

namespace verimont::authoring {

std::vector<std::string> shown_lines(std::string_view text, char highlight)
{
    std::vector<std::string> lines(1);
    bool highlighted = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char character = text[k];
        if (character == '\r' || character == '\n') {
            // An LF straight after a CR belongs to the same break, so "a\r\nb" gives two lines,
            // not three.
            if (character == '\r' || k == 0 || text[k - 1] != '\r') {
                lines.emplace_back();
            }
            continue;
        }
        if (character != highlight) {
            lines.back() += character;
            continue;
        }
        const bool closing = highlighted;
        highlighted = !highlighted;
        // At the end of the text the next character counts as zero.
        const char next = k + 1 < text.size() ? text[k + 1] : '\0';
        if (!closing || !screen::closes_highlight(next)) {
            lines.back() += ' ';
        }
    }
    return lines;
}

}  // namespace verimont::authoring
