/*
 * Fills a grid of terminal cells from the emulated display. Text modes read character and
 * attribute pairs from the display's memory; graphics modes first turn the picture into braille
 * and then lay the recorded characters over it. Both set the grid's size before touching a cell,
 * since cell_at() uses screen.columns as the length of a row. Cells beyond rows times columns keep
 * old contents and are not part of the result.
 */
#include "platform/term/term_screen.h"

#include "platform/pc/cga_font.h"
#include "platform/term/term_cells.h"

namespace verimont::platform {
namespace {

constexpr int kGlyphColumns = 8;

TermCell& cell_at(TermScreen& screen, int column, int row)
{
    return screen.cells[static_cast<std::size_t>(row * screen.columns + column)];
}

char32_t character_of(std::uint8_t code)
{
    // Code 0 shows as a blank.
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
            // Each character takes two bytes, code then attribute: row 1, column 2 of 80 is at (80
            // + 2) * 2 = 164, its attribute at 165.
            const auto offset = static_cast<std::size_t>((row * columns + column) * 2);
            const std::uint8_t attribute = display.cga[offset + 1];
            // Attribute 0x9E gives foreground 14, background 1 and blink; the top bit is masked
            // out of the background.
            const TermCell shown{
                character_of(display.cga[offset]), static_cast<std::uint8_t>(attribute & 0x0F),
                static_cast<std::uint8_t>((attribute >> 4) & 0x07), (attribute & 0x80) != 0};
            for (int part = 0; part < cells_per_character; ++part) {
                TermCell& cell = cell_at(screen, column * cells_per_character + part, row);
                cell = shown;
                // The second cell of a wide character keeps the colours, so its background has no
                // gap.
                if (part > 0) {
                    cell.character = U' ';
                }
            }
        }
    }
}

// The colour most of a character's glyph dots have in the picture.
std::uint8_t glyph_colour(const Picture& picture, int column, int row)
{
    const int x = column * kGlyphColumns;
    const int y = row * kGlyphLines;
    // Treats the whole glyph as one large braille cell to get its colour. Colour 0 would vanish on
    // the background of 0 these cells get, so 7 replaces it.
    const BrailleCell whole = braille_cell(picture, x, y, kGlyphColumns / kBrailleDotsAcross,
                                           kGlyphLines / kBrailleDotsDown);
    return whole.colour == 0 ? 7 : whole.colour;
}

void compose_graphics(const Display& display, const Picture& picture, bool large,
                      TermScreen& screen)
{
    screen.columns = large ? kLargeTermColumns : kTermColumns;
    screen.rows = large ? kLargeTermRows : kTermRows;
    // Picture pixels behind one braille dot: at 2 dots a cell, 640 pixels over 80 columns give 4,
    // over 160 columns 2.
    const int block_width = picture.width / (screen.columns * kBrailleDotsAcross);
    const int block_height = picture.height / (screen.rows * kBrailleDotsDown);
    for (int row = 0; row < screen.rows; ++row) {
        for (int column = 0; column < screen.columns; ++column) {
            const BrailleCell braille =
                braille_cell(picture, column * kBrailleDotsAcross * block_width,
                             row * kBrailleDotsDown * block_height, block_width, block_height);
            cell_at(screen, column, row) =
                braille.dots == 0 ? TermCell{} : TermCell{braille.character(), braille.colour, 0};
        }
    }
    // Characters written through the character services cover their cells.
    const int character_columns = text_columns(display.mode);
    // Cells one character covers: with 40 characters a row, 2 on the small grid and 4 on the large
    // one.
    const int across = screen.columns / character_columns;
    const int down = screen.rows / kTextRows;
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < character_columns; ++column) {
            // Rows in this array are kMaxTextColumns apart whatever the mode's own width. A 0
            // marks a place without a character, where the braille stays.
            const std::uint8_t code =
                display
                    .graphics_characters[static_cast<std::size_t>(row * kMaxTextColumns + column)];
            if (code == 0) {
                continue;
            }
            const TermCell shown{character_of(code), glyph_colour(picture, column, row), 0};
            for (int dy = 0; dy < down; ++dy) {
                for (int dx = 0; dx < across; ++dx) {
                    TermCell& cell = cell_at(screen, column * across + dx, row * down + dy);
                    cell = shown;
                    // Only the top left cell carries the character; blanking the others removes
                    // the braille of the same glyph.
                    if (dx > 0 || dy > 0) {
                        cell.character = U' ';
                    }
                }
            }
        }
    }
}

}  // namespace

void compose_term_screen(const Display& display, const Picture& picture, bool large,
                         TermScreen& screen)
{
    // Neither `picture` nor `large` is looked at in text modes, which is why draw() may pass a
    // picture it has not rendered for this frame.
    if (mode_kind(display.mode) == ModeKind::text) {
        compose_text(display, screen);
    } else {
        compose_graphics(display, picture, large, screen);
    }
}

}  // namespace verimont::platform
