// GRTEXT: one glyph of the stroke font, each segment drawn with draw_line.
#include "graphics/glyph_table.h"
#include "graphics/graphics.h"
#include "graphics/solid_line.h"
#include "runtime/operands.h"

namespace verimont::graphics {

namespace {

constexpr int kCellDots = 8;
// How far U raises and D lowers a glyph from its text row.
constexpr int kShiftDots = 5;

struct Origin
{
    int row = 0;
    int column = 0;
};

Origin glyph_origin(State& rt)
{
    const char placement = runtime::operand_text(rt, 3)[0];
    const int row = static_cast<std::int16_t>(runtime::operand_value(rt, 1));
    const int column = static_cast<std::int16_t>(runtime::operand_value(rt, 2));
    // Only the upper-case letters count; anything else is an exact dot position.
    if (placement == 'U') {
        return Origin{kCellDots * row - kShiftDots, kCellDots * column};
    }
    if (placement == 'D') {
        return Origin{kCellDots * row + kShiftDots, kCellDots * column};
    }
    return Origin{row, column};
}

int glyph_code(State& rt)
{
    const char* text = runtime::operand_text(rt, 0);
    if (text[0] == '"') {
        return static_cast<signed char>(text[1]);
    }
    return static_cast<std::int16_t>(runtime::operand_value(rt, 0));
}

}  // namespace

void GRTEXT(State& rt)
{
    const auto colour = static_cast<std::int16_t>(runtime::operand_value(rt, 4));
    const Origin origin = glyph_origin(rt);
    const int code = glyph_code(rt);
    // Codes outside the table draw nothing.
    if (code < 0 || code >= kGlyphCodes) {
        return;
    }
    const GlyphRecord& record = glyph_table[code];
    for (int i = 0; i < record[0]; ++i) {
        const std::int16_t* segment = &record[1 + 4 * i];
        solid_line(rt, origin.row + segment[0], origin.column + segment[1], origin.row + segment[2],
                   origin.column + segment[3], colour);
    }
}

}  // namespace verimont::graphics
