/*
 * Turns the operands of CLRSCR and BOX into attributes and positions, then paints through
 * clear_window and draw_frame. The screen mode letter is tested first and the display kind only in
 * text mode. BOX either clears its whole rectangle and frames it, or hands over to open_box, which
 * frames first and clears only the inside.
 */
#include "screen/screen_areas.h"

#include <cstdint>

#include "clock/clock.h"
#include "runtime/operands.h"
#include "screen/screen_operations.h"

namespace verimont::screen {
namespace {

constexpr int kBackgroundOperand = 4;
constexpr int kForegroundOperand = 5;
constexpr int kOpeningOperand = 6;

// The 40 x 25 colour text mode, in which the opening box is slowed down.
constexpr int kVideoMode40Columns = 1;

bool text_mode(const State& rt)
{
    return rt.screen_mode == 'T';
}

// Edges just as the operands give them, with no range check; the frame lies on these very rows and
// columns.
struct Rectangle
{
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
};

struct BoxAttributes
{
    std::uint8_t fill = 0;
    std::uint8_t frame = 0;
};

BoxAttributes box_attributes(State& rt)
{
    if (!text_mode(rt)) {
        // In graphics modes the inside is cleared to 0 and the foreground operand, cut to its low
        // byte, colours the frame alone.
        return {0, static_cast<std::uint8_t>(runtime::operand_value(rt, kForegroundOperand))};
    }
    if (!colour_display(rt)) {
        return {kMonochromeNormal, kMonochromeNormal};
    }
    const auto attribute =
        static_cast<std::uint8_t>(colour_attribute(runtime::operand_value(rt, kBackgroundOperand),
                                                   runtime::operand_value(rt, kForegroundOperand)));
    return {attribute, attribute};
}

// The frame first, then the inside cleared one column at a time from the
// middle outwards; the frame's own rows and columns stay.
void open_box(State& rt, Rectangle box, BoxAttributes attributes)
{
    const int video_mode = current_video_mode(rt);
    draw_frame(rt, box.top, box.left, box.bottom, box.right, attributes.frame);
    // Widened to 64 bits before the step, so an edge at the limit of 32 bits does not overflow;
    // as_position then makes it a screen position.
    const int inside_top = as_position(std::int64_t{box.top} + 1);
    const int inside_bottom = as_position(std::int64_t{box.bottom} - 1);
    auto clear_column = [&](std::int64_t column) {
        clear_window(rt, inside_top, as_position(column), inside_bottom, as_position(column),
                     attributes.fill);
    };
    // With left 10 and right 15 the first step clears columns 12 and 13, the second 11 and 14, and
    // then both sides have reached the frame. With right 14 the second step clears column 11 only.
    std::int64_t m1 = (std::int64_t{box.left} + box.right) / 2;
    std::int64_t m2 = m1 + 1;
    // Each side clears the same columns again after a whole cycle of
    // positions, so the opening stops there.
    for (std::int64_t step = 0; (m1 > box.left || m2 < box.right) && step < kDistinctPositions;
         ++step) {
        if (m1 > box.left) {
            clear_column(m1);
        }
        if (m2 < box.right) {
            clear_column(m2);
        }
        --m1;
        ++m2;
        if (video_mode == kVideoMode40Columns) {
            clock::delay(rt, 0);
        }
    }
}

}  // namespace

void CLRSCR(State& rt)
{
    // Graphics modes keep this 0 and ignore the operand; in text mode on a colour display,
    // background 1 gives 16.
    std::uint8_t attribute = 0;
    if (text_mode(rt)) {
        attribute =
            colour_display(rt)
                ? static_cast<std::uint8_t>(colour_attribute(runtime::operand_value(rt, 0), 0))
                : kMonochromeNormal;
    }
    clear_window(rt, 0, 0, 24, 79, attribute);
}

void BOX(State& rt)
{
    const Rectangle box{runtime::operand_value(rt, 0), runtime::operand_value(rt, 1),
                        runtime::operand_value(rt, 2), runtime::operand_value(rt, 3)};
    const BoxAttributes attributes = box_attributes(rt);
    // Only the presence of the seventh operand counts, not its value. This path draws the frame
    // without asking for a foreground operand.
    if (runtime::operand_present(rt, kOpeningOperand)) {
        open_box(rt, box, attributes);
        return;
    }
    // Clearing covers the edges too, so it must come before the frame, or it would erase it.
    clear_window(rt, box.top, box.left, box.bottom, box.right, attributes.fill);
    if (runtime::operand_present(rt, kForegroundOperand)) {
        draw_frame(rt, box.top, box.left, box.bottom, box.right, attributes.frame);
    }
}

}  // namespace verimont::screen
