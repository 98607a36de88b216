/*
 * Turns pixels and CGA colours into what a text terminal can show. A block of pixels becomes one
 * braille character with a single colour, chosen by counting lit pixels; separately, a pair of CGA
 * colours becomes terminal colour numbers or attributes, depending on how many colours the
 * terminal has. No state is kept between calls.
 */
#include "platform/term/term_cells.h"

#include <array>

namespace verimont::platform {
namespace {

// The Unicode bit of the dot at column `dx` (0-1), row `dy` (0-3).
constexpr std::uint8_t braille_bit(int dx, int dy)
{
    // The outer index is the column. The bottom row breaks the sequence of bits: dot (0, 3) is
    // 0x40, while dot (1, 0) is 0x08.
    constexpr std::array<std::array<std::uint8_t, kBrailleDotsDown>, kBrailleDotsAcross> kBits = {{
        {0x01, 0x02, 0x04, 0x40},
        {0x08, 0x10, 0x20, 0x80},
    }};
    return kBits[static_cast<std::size_t>(dx)][static_cast<std::size_t>(dy)];
}

// The level of the 256-colour palette's cube nearest to a colour component.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int distance(Rgb a, int red, int green, int blue)
{
    const int dr = a.red - red;
    const int dg = a.green - green;
    const int db = a.blue - blue;
    // Left squared, which orders colours just as the root would; the largest value, 3 * 255 * 255
    // = 195075, fits an int.
    return dr * dr + dg * dg + db * db;
}

// The entry of the fixed part of the 256-colour palette (16-255) nearest to
// `colour`: the 6x6x6 cube, then the 24 greys.
short nearest_palette_entry(Rgb colour)
{
    short best = 16;
    int best_distance = distance(colour, 0, 0, 0);
    for (int index = 16; index < 256; ++index) {
        int red = 0;
        int green = 0;
        int blue = 0;
        if (index < 232) {
            const int cube = index - 16;
            red = kCubeLevels[static_cast<std::size_t>(cube / 36)];
            green = kCubeLevels[static_cast<std::size_t>(cube / 6 % 6)];
            blue = kCubeLevels[static_cast<std::size_t>(cube % 6)];
        } else {
            red = green = blue = 8 + 10 * (index - 232);
        }
        const int d = distance(colour, red, green, blue);
        // Strictly less, so the lowest of equally near entries stays. For (170, 170, 170), cube
        // entry 145 (all 175) is at 75, but grey 248 (all 168) is at 12 and wins.
        if (d < best_distance) {
            best = static_cast<short>(index);
            best_distance = d;
        }
    }
    return best;
}

// The ANSI number of a CGA colour: the CGA has blue in bit 0 and red in
// bit 2, ANSI the other way round; intensity is bit 3 in both.
constexpr short ansi_colour(std::uint8_t cga)
{
    // For example 6 (binary 0110) becomes 3 (0011), and 9 (1001) becomes 12 (1100).
    return static_cast<short>(((cga & 4) >> 2) | (cga & 2) | ((cga & 1) << 2) | (cga & 8));
}

int brightness(std::uint8_t cga)
{
    const Rgb colour = kCgaColours[cga & 15];
    // Green weighs most and blue least, roughly as the eye sees them. The sum only serves to
    // compare two colours, so it is not scaled back.
    return colour.red * 3 + colour.green * 6 + colour.blue;
}

}  // namespace

BrailleCell braille_cell(const Picture& picture, int x, int y, int block_width, int block_height)
{
    std::array<int, 16> lit_pixels{};
    BrailleCell cell;
    for (int dy = 0; dy < kBrailleDotsDown; ++dy) {
        for (int dx = 0; dx < kBrailleDotsAcross; ++dx) {
            const int left = x + dx * block_width;
            const int top = y + dy * block_height;
            // Blocks are clipped at the right and bottom edges only, so x and y must not be
            // negative.
            for (int py = top; py < top + block_height && py < picture.height; ++py) {
                for (int px = left; px < left + block_width && px < picture.width; ++px) {
                    const std::uint8_t colour = cga_colour_index(picture.at(px, py));
                    if (colour != 0) {
                        cell.dots |= braille_bit(dx, dy);
                        ++lit_pixels[colour];
                    }
                }
            }
        }
    }
    // Entry 0 of the counts stays zero, so any lit colour beats it. On a tie the lower number
    // wins: three pixels each of 2 and 4 give 2.
    for (std::uint8_t colour = 1; colour < 16; ++colour) {
        if (lit_pixels[colour] > lit_pixels[cell.colour]) {
            cell.colour = colour;
        }
    }
    return cell;
}

// Only an exact match counts; any other shade gives 0 and so is unlit to braille_cell().
std::uint8_t cga_colour_index(Rgb colour)
{
    for (std::size_t index = 0; index < kCgaColours.size(); ++index) {
        if (kCgaColours[index] == colour) {
            return static_cast<std::uint8_t>(index);
        }
    }
    return 0;
}

// Rounds down to the next known step: 88 colours count as sixteen, and 0 or -1 as none.
ColourDepth colour_depth(int colours)
{
    if (colours >= 256) {
        return ColourDepth::full;
    }
    if (colours >= 16) {
        return ColourDepth::sixteen;
    }
    return colours >= 8 ? ColourDepth::eight : ColourDepth::none;
}

TerminalColours terminal_colours(std::uint8_t foreground, std::uint8_t background,
                                 ColourDepth depth)
{
    foreground &= 15;
    background &= 15;
    switch (depth) {
        case ColourDepth::full:
            return {nearest_palette_entry(kCgaColours[foreground]),
                    nearest_palette_entry(kCgaColours[background])};
        case ColourDepth::sixteen:
            return {ansi_colour(foreground), ansi_colour(background)};
        case ColourDepth::eight:
            // Bold carries the intensity bit for the text alone: foreground 12 becomes 9, then 1
            // with bold, while background 12 is just 1.
            return {static_cast<short>(ansi_colour(foreground) & 7),
                    static_cast<short>(ansi_colour(background) & 7), (foreground & 8) != 0};
        case ColourDepth::none:
            break;
    }
    return {-1, -1, (foreground & 8) != 0, brightness(background) > brightness(foreground)};
}

}  // namespace verimont::platform
