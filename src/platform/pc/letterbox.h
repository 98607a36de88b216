// Where the emulated display appears in the window.
//
// The CGA picture (640x200 dots, or 320x200 in mode 4) was shown on a 4:3
// monitor, its dots twice as tall as wide. The window shows it as a 640x480
// picture (every dot row repeated two or three times, every mode 4 dot
// doubled across), enlarged by the largest whole factor that fits the window
// and centred on black, so that every dot stays sharp.
#pragma once

namespace verimont::platform {

inline constexpr int kWindowPictureWidth = 640;
inline constexpr int kWindowPictureHeight = 480;

struct PictureRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The picture's place in an output of that size: the largest whole multiple
// of 640x480 that fits, centred; an output smaller than 640x480 gets the
// largest 4:3 rectangle that fits.
PictureRect letterbox(int output_width, int output_height);

// The window scale when none is asked for: the largest factor whose window,
// with room for a title bar, fits the usable area of the desktop; at least 1.
int default_scale(int usable_width, int usable_height);

// The display row shown on a row of the 640x480 picture.
constexpr int display_row_for_picture_row(int picture_row, int display_height)
{
    return picture_row * display_height / kWindowPictureHeight;
}

// The first row of the 640x480 picture that shows display row
// `display_row` (or, for the display's height, the end of the picture).
constexpr int first_picture_row_for_display_row(int display_row, int display_height)
{
    return (display_row * kWindowPictureHeight + display_height - 1) / display_height;
}

}  // namespace verimont::platform
