// SCREEN, PALETT and set_text_mode: the video mode, the screen mode letter,
// the circle aspect and the mode 4 palette.
#include "graphics/graphics.h"
#include "runtime/operands.h"
#include "screen/screen_operations.h"

namespace verimont::graphics {

namespace {

constexpr int kTextMode = 3;
constexpr int kMode320 = 4;  // 320 x 200, four colours
constexpr int kMode640 = 6;  // 640 x 200, two colours
constexpr int kChoosePalette = 1;

}  // namespace

void SCREEN(State& rt)
{
    const std::int32_t mode = runtime::operand_value(rt, 0);
    if (mode == kMode320) {
        rt.screen_mode = 'M';
        rt.circle_aspect = CircleAspect{4, 5};
    } else if (mode == kMode640) {
        rt.screen_mode = 'H';
        rt.circle_aspect = CircleAspect{2, 5};
    } else {
        // Any other mode keeps the aspect of the last graphics mode.
        rt.screen_mode = mode > kMode640 ? 'E' : 'T';
    }
    rt.pc.set_video_mode(mode);
    screen::set_cursor_lines(rt, screen::kHiddenCursorStart, screen::kHiddenCursorEnd);
}

void PALETT(State& rt)
{
    rt.pc.set_colour_palette(kChoosePalette, runtime::operand_value(rt, 0));
}

void set_text_mode(State& rt)
{
    rt.pc.set_video_mode(kTextMode);
}

}  // namespace verimont::graphics
