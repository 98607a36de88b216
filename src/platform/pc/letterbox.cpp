/*
 * Fits the 640x480 picture into an output and picks a starting window scale, in integer arithmetic
 * that rounds down.
 */
#include "platform/pc/letterbox.h"

#include <algorithm>

namespace verimont::platform {
namespace {

// Room left for window decorations when the default scale is chosen.
constexpr int kDecorationAllowance = 64;

}  // namespace

PictureRect letterbox(int output_width, int output_height)
{
    PictureRect rect;
    const int whole_factor =
        std::min(output_width / kWindowPictureWidth, output_height / kWindowPictureHeight);
    if (whole_factor >= 1) {
        rect.width = kWindowPictureWidth * whole_factor;
        rect.height = kWindowPictureHeight * whole_factor;
    } else if (output_width * 3 <= output_height * 4) {
        // Factor 1 does not fit, so the tighter side sets the size: 600x480 gives 600x450, placed
        // at y 15. A negative size counts as 0.
        rect.width = std::max(output_width, 0);
        rect.height = rect.width * 3 / 4;
    } else {
        rect.height = std::max(output_height, 0);
        rect.width = rect.height * 4 / 3;
    }
    rect.x = (output_width - rect.width) / 2;
    rect.y = (output_height - rect.height) / 2;
    return rect;
}

int default_scale(int usable_width, int usable_height)
{
    // A usable area of 1920x1040 gives the smaller of 3 and 976 / 480 = 2, so 2.
    const int scale = std::min(usable_width / kWindowPictureWidth,
                               (usable_height - kDecorationAllowance) / kWindowPictureHeight);
    return std::max(scale, 1);
}

}  // namespace verimont::platform
