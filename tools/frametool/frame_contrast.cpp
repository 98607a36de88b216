#include "frametool/frame_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "authoring/shown_text.h"
#include "authoring/test_frames.h"
#include "frametool/program_frames.h"
#include "platform/pc/render.h"

namespace verimont::frametool {

namespace {

// The colours of a DISPLY: foreground, background and highlight, as its
// operands 2, 3 and 5 give them.
struct Colours
{
    int foreground = 0;
    int background = 0;
    int highlight = 0;
};

struct MenuFrame
{
    std::int32_t number = 0;
    std::string_view what;
    Colours colours;
};

// The frames of the menus and messages, as the program shows them.
constexpr std::array kMenuFrames{
    MenuFrame{792, "practice message after a wrong answer", {14, 0, 1}},
    MenuFrame{793, "answer row instructions", {7, 0, 1}},
    MenuFrame{794, "answer list heading", {6, 0, 1}},
    MenuFrame{795, "answer list prompt", {4, 0, 1}},
    MenuFrame{797, "review menu", {6, 0, 14}},
    MenuFrame{798, "results menu", {6, 0, 14}},
    MenuFrame{799, "main menu", {6, 0, 14}},
    MenuFrame{802, "practice section menu", {6, 0, 14}},
};

// Mode 4 after SCREEN 4 has palette 1 with intensity: its colours 1-3 show
// as the CGA colours 11, 13 and 15 (light cyan, light magenta, white).
constexpr std::array kModeFourColours{0, 11, 13, 15};

// The colours of a section's frames: the Verbal and Analytical explanations
// and wrong choices in light gray on blue with highlights in light red; the
// Verbal choices in black on light gray with highlights in blue; the
// Quantitative pages (mode 4) in colour 3 with highlights in colour 2.
Colours section_colours(int section, FrameKind kind)
{
    if (kind == FrameKind::choice) {
        return {0, 7, 1};
    }
    if (authoring::section_plan(section).kind == "Quantitative") {
        return {kModeFourColours[3], kModeFourColours[0], kModeFourColours[2]};
    }
    return {7, 1, 12};
}

double luminance(int colour)
{
    const platform::Rgb rgb = platform::kCgaColours[static_cast<std::size_t>(colour & 15)];
    auto linear = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb.red) + 0.7152 * linear(rgb.green) + 0.0722 * linear(rgb.blue);
}

// True when a highlighted run of the text shows a character other than a
// blank.
bool shows_highlighted_words(std::string_view text, char highlight)
{
    bool on = false;
    for (const char c : text) {
        if (c == highlight) {
            on = !on;
        } else if (on && c != ' ' && c != '\r' && c != '\n') {
            return true;
        }
    }
    return false;
}

std::string ratio_text(double ratio)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f:1", ratio);
    return text;
}

}  // namespace

double contrast_ratio(int colour, int other)
{
    const double a = luminance(colour);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<std::string> check_highlight_contrast(const FrameFiles& files, char terminator,
                                                  char highlight, bool colour_display)
{
    std::vector<std::string> problems;
    if (!colour_display) {
        return problems;
    }
    auto check = [&](std::int32_t number, const std::string& what, const Colours& colours) {
        const std::optional<FrameRead> read = read_frame(files, number, terminator);
        if (!read || !shows_highlighted_words(read->text, highlight)) {
            return;
        }
        const double ratio = contrast_ratio(colours.highlight, colours.background);
        if (ratio < kLeastContrast) {
            problems.push_back("frame " + std::to_string(number) + " (" + what +
                               "): its highlighted words, colour " +
                               std::to_string(colours.highlight) + " on " +
                               std::to_string(colours.background) + ", have a contrast of " +
                               ratio_text(ratio) + "; at least 4.5:1 is needed");
        }
    };
    for (const MenuFrame& frame : kMenuFrames) {
        check(frame.number, std::string(frame.what), frame.colours);
    }
    for (int section = 1; section <= authoring::kSections; ++section) {
        for (const SectionFrame& frame : program_frames(section).frames) {
            check(frame.number, frame_what(section, frame), section_colours(section, frame.kind));
        }
    }
    return problems;
}

}  // namespace verimont::frametool
