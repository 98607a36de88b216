/*
 * Works out four rectangles that hug the picture's edges and fills them on a surface, yellow for
 * showing and black for hiding. Both use the same geometry, so hiding covers exactly what showing
 * painted as long as surface size and place are unchanged.
 */
#include "platform/sdl/sdl_cue_frame.h"

#include <SDL.h>

#include <algorithm>

namespace verimont::platform {

std::array<PictureRect, 4> cue_frame_bars(int output_width, int output_height, PictureRect place)
{
    // A picture at y 20 gets a top bar 6 high, one at y 4 a bar 4 high, and one at y 0 or above
    // none.
    const int above = std::clamp(place.y, 0, kCueFrameWidth);
    const int below = std::clamp(output_height - place.y - place.height, 0, kCueFrameWidth);
    const int left = std::clamp(place.x, 0, kCueFrameWidth);
    const int right = std::clamp(output_width - place.x - place.width, 0, kCueFrameWidth);
    const int outer_x = place.x - left;
    const int outer_width = place.width + left + right;
    return {PictureRect{outer_x, place.y - above, outer_width, above},
            PictureRect{outer_x, place.y + place.height, outer_width, below},
            PictureRect{place.x - left, place.y, left, place.height},
            PictureRect{place.x + place.width, place.y, right, place.height}};
}

void draw_cue_frame(SDL_Surface& surface, PictureRect place, bool shown)
{
    // Bright yellow, as the CGA's colour 14.
    const Uint32 colour =
        shown ? SDL_MapRGB(surface.format, 0xFF, 0xFF, 0x55) : SDL_MapRGB(surface.format, 0, 0, 0);
    for (const PictureRect& bar : cue_frame_bars(surface.w, surface.h, place)) {
        if (bar.width > 0 && bar.height > 0) {
            const SDL_Rect rect{bar.x, bar.y, bar.width, bar.height};
            SDL_FillRect(&surface, &rect, colour);
        }
    }
}

}  // namespace verimont::platform
