/*
 * Turns the emulated display into a grid of terminal cells, by one of two paths chosen from the
 * kind of its mode. A text mode is read straight from the character and attribute bytes in display
 * memory, without the rendered picture. A graphics mode is read from the picture: recognition
 * first decides which 8x8 cells are characters, braille fills the rest, and a last pass recolours
 * blanks. Both paths set the grid's size before writing a cell, because a cell's index depends on
 * the width.
 */
#include "platform/term/term_screen.h"

#include <array>

#include "platform/pc/cga_font.h"
#include "platform/term/term_cells.h"
#include "platform/term/term_recognise.h"

namespace verimont::platform {
namespace {

constexpr int kGlyphColumns = 8;

// Rows are packed at the current width, not the array's largest: row 1 starts at index 80 on the
// small grid and at 160 on the large one. Cells past columns * rows keep what an earlier call
// left.
TermCell& cell_at(TermScreen& screen, int column, int row)
{
    return screen.cells[static_cast<std::size_t>(row * screen.columns + column)];
}

char32_t character_of(std::uint8_t code)
{
    // Code 0 becomes a space, so it counts as a blank wherever cells are compared with U' '.
    return code == 0 ? U' ' : cp437_code_point(code);
}

void compose_text(const Display& display, TermScreen& screen)
{
    screen.columns = kTermColumns;
    screen.rows = kTermRows;
    const int columns = text_columns(display.mode);
    const int cells_per_character = kTermColumns / columns;
    for (int row = 0; row < kTermRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto offset = static_cast<std::size_t>((row * columns + column) * 2);
            const std::uint8_t attribute = display.cga[offset + 1];
            // Attribute 0x9E, for instance, gives foreground 14, background 1 and blink; bit 7
            // stays out of the background, which is thus 0-7.
            const TermCell shown{
                character_of(display.cga[offset]), static_cast<std::uint8_t>(attribute & 0x0F),
                static_cast<std::uint8_t>((attribute >> 4) & 0x07), (attribute & 0x80) != 0};
            for (int part = 0; part < cells_per_character; ++part) {
                TermCell& cell = cell_at(screen, column * cells_per_character + part, row);
                cell = shown;
                if (part > 0) {
                    cell.character = U' ';
                }
            }
        }
    }
}

// A blank's foreground does not show: blanks on black take the colour most
// other cells have, so that the terminal is sent no colour change between
// the words and dots of that colour, and the choice stays from one frame to
// the next.
void blanks_in_the_main_colour(TermScreen& screen)
{
    std::array<int, 16> cells_of_colour{};
    const int cells = screen.columns * screen.rows;
    for (int index = 0; index < cells; ++index) {
        const TermCell& cell = screen.cells[static_cast<std::size_t>(index)];
        if (cell.character != U' ') {
            ++cells_of_colour[cell.foreground & 15];
        }
    }
    // Starting at 7 with a strict comparison lets 7 win ties and stand when the grid is all blank;
    // among other equal counts the lowest colour wins.
    std::uint8_t main = 7;
    for (std::uint8_t colour = 0; colour < 16; ++colour) {
        if (cells_of_colour[colour] > cells_of_colour[main]) {
            main = colour;
        }
    }
    for (int index = 0; index < cells; ++index) {
        TermCell& cell = screen.cells[static_cast<std::size_t>(index)];
        if (cell.character == U' ' && cell.background == 0) {
            cell.foreground = main;
        }
    }
}

void compose_graphics(const Picture& picture, bool large, TermScreen& screen)
{
    screen.columns = large ? kLargeTermColumns : kTermColumns;
    screen.rows = large ? kLargeTermRows : kTermRows;
    // Picture dots per braille dot: with braille's 2x4 dots, a 640x200 picture gives blocks of 4x2
    // on the 80x25 grid and 2x1 on the 160x50 one.
    const int block_width = picture.width / (screen.columns * kBrailleDotsAcross);
    const int block_height = picture.height / (screen.rows * kBrailleDotsDown);
    RecognisedCells recognised{};
    recognise_cells(picture, recognised);
    const int character_columns = picture.width / kGlyphColumns;
    // Terminal cells per character cell: a picture 320 dots wide has 40 characters a row, so each
    // spans 2 cells on the small grid, and 4 across by 2 down on the large one.
    const int across = screen.columns / character_columns;
    const int down = screen.rows / kTextRows;
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < character_columns; ++column) {
            const RecognisedCell& read =
                recognised[static_cast<std::size_t>(row * character_columns + column)];
            for (int dy = 0; dy < down; ++dy) {
                for (int dx = 0; dx < across; ++dx) {
                    const int term_column = column * across + dx;
                    const int term_row = row * down + dy;
                    TermCell& cell = cell_at(screen, term_column, term_row);
                    if (read.character) {
                        // The character in its cell's first terminal cell,
                        // blanks of its colours in the others.
                        const bool first = dx == 0 && dy == 0;
                        cell = {first ? character_of(read.code) : U' ', read.foreground,
                                read.background};
                        continue;
                    }
                    const BrailleCell braille = braille_cell(
                        picture, term_column * kBrailleDotsAcross * block_width,
                        term_row * kBrailleDotsDown * block_height, block_width, block_height);
                    cell = braille.dots == 0 ? TermCell{}
                                             : TermCell{braille.character(), braille.colour, 0};
                }
            }
        }
    }
    // Has to run last, since it counts colours over the finished grid.
    blanks_in_the_main_colour(screen);
}

}  // namespace

void compose_term_screen(const Display& display, const Picture& picture, bool large,
                         TermScreen& screen)
{
    if (mode_kind(display.mode) == ModeKind::text) {
        compose_text(display, screen);
    } else {
        compose_graphics(picture, large, screen);
    }
}

}  // namespace verimont::platform
