/*
 * Draws the renderer's picture into the window's own surface and passes the drawn parts to the
 * display. show() keeps a pointer to the picture and turns the changed dots into an area of the
 * 640x480 picture; send() has draw() paint that area and updates just the rectangle draw()
 * returns. show_again() rebuilds the whole surface from the kept picture and the cue state, and is
 * needed whenever the window's size changed. The surface is asked from SDL for each drawing, as
 * SDL replaces it after a resize.
 */
#include "platform/sdl/sdl_window.h"

#include "platform/sdl/sdl_cue_frame.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace verimont::platform {
namespace {

constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;

// A scale given by the user is taken as it is, even if the window then exceeds the desktop.
// Otherwise the first display's usable area (without taskbars and the like) decides, and 640x480
// is used where SDL cannot tell it.
int initial_scale(WindowSize size)
{
    if (size.scale > 0) {
        return size.scale;
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1;
    }
    // The window holds the cue frame's margin around the picture too.
    return default_scale(usable.w - 2 * kCueMargin, usable.h - 2 * kCueMargin);
}

// The first output pixel (of `output` pixels for `picture` picture pixels)
// whose nearest picture pixel is `picture_pixel` or beyond.
constexpr int output_start(int picture_pixel, int output, int picture)
{
    // Adding `picture - 1` rounds the division up. With 640 picture pixels on 960, picture pixel 1
    // starts at (960 + 639) / 640 = 2: output pixel 1 still maps back to 1 * 640 / 960 = 0, output
    // pixel 2 to 1. The end of one area is thus the start of the next, with neither gap nor
    // overlap.
    return (picture_pixel * output + picture - 1) / picture;
}

// The surface's value of each colour of a picture row, looked up once per
// colour change along the row (a CGA row has few).
void convert_row(const SDL_PixelFormat& format, const Rgb* pixels, int count, std::uint32_t* out)
{
    // `last` and `mapped` must stand for the same colour from the start: a row that begins with
    // `last` takes `mapped` without a lookup.
    Rgb last{};
    std::uint32_t mapped = SDL_MapRGB(&format, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        if (!(pixels[i] == last)) {
            last = pixels[i];
            mapped = SDL_MapRGB(&format, last.red, last.green, last.blue);
        }
        out[i] = mapped;
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, WindowSize size,
                                           std::string& error)
{
    // The window's surface is drawn by the CPU in any case; a 3D driver
    // behind it would only add its threads and copies.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The constructor is private, so std::make_unique cannot be used. From here on the destructor
    // cleans up on each early return.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    const int scale = initial_scale(size);
    // The desktop kind of fullscreen keeps the display's resolution; the size passed below then
    // serves when the window leaves fullscreen.
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | (size.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0U);
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         kWindowPictureWidth * scale + 2 * kCueMargin,
                         kWindowPictureHeight * scale + 2 * kCueMargin, flags);
    // The surface is requested here so that a window which cannot be drawn into fails now, with a
    // reason. The text is copied before the return destroys the window, which could change SDL's
    // error.
    if (window->window_ == nullptr || SDL_GetWindowSurface(window->window_) == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_, kMinimumWidth, kMinimumHeight);
    window->show_again();  // black until the program shows something
    return window;
}

SdlWindow::~SdlWindow()
{
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

// An empty area ends here, before anything is drawn or sent.
void SdlWindow::send(Area area)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || area.left >= area.right || area.top >= area.bottom) {
        return;
    }
    const SDL_Rect target = draw(*surface, area);
    SDL_UpdateWindowSurfaceRects(window_, &target, 1);
}

// Each column goes through the 640-wide picture first, so that it agrees with the edges
// output_start() gives. For a place 1280 wide and a picture of 320 dots, window column 5 becomes 5
// * 640 / 1280 = 2, then 2 * 320 / 640 = dot 1. The map is rebuilt only when one of the two widths
// changes.
void SdlWindow::update_column_map(int place_width, int picture_width)
{
    if (place_width == column_map_place_width_ && picture_width == column_map_picture_width_) {
        return;
    }
    column_map_.resize(static_cast<std::size_t>(place_width));
    for (int x = 0; x < place_width; ++x) {
        const int column = x * kWindowPictureWidth / place_width;
        column_map_[static_cast<std::size_t>(x)] = column * picture_width / kWindowPictureWidth;
    }
    column_map_place_width_ = place_width;
    column_map_picture_width_ = picture_width;
}

// The rectangle returned is in window pixels. With a place 1280 wide at x = 40, picture columns 8
// to 16 give x = 40 + 16 = 56 and a width of 32 - 16 = 16.
SDL_Rect SdlWindow::draw(SDL_Surface& surface, Area area)
{
    const PictureRect place = letterbox(surface.w, surface.h);
    const SDL_Rect target{place.x + output_start(area.left, place.width, kWindowPictureWidth),
                          place.y + output_start(area.top, place.height, kWindowPictureHeight),
                          output_start(area.right, place.width, kWindowPictureWidth) -
                              output_start(area.left, place.width, kWindowPictureWidth),
                          output_start(area.bottom, place.height, kWindowPictureHeight) -
                              output_start(area.top, place.height, kWindowPictureHeight)};
    // In a place narrower than 640 an area can fall between window pixels: at 320, picture column
    // 1 alone runs from 1 to 1, a width of 0.
    if (picture_ == nullptr || target.w <= 0 || target.h <= 0) {
        return target;
    }
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) {
        return target;
    }
    const Picture& picture = *picture_;
    update_column_map(place.width, picture.width);
    const int bytes_per_pixel = surface.format->BytesPerPixel;
    // Rows are stepped by the pitch, which is in bytes and may be larger than the visible row.
    const auto row_start = [&](int y) {
        return static_cast<Uint8*>(surface.pixels) + y * surface.pitch + target.x * bytes_per_pixel;
    };
    const std::size_t row_bytes = static_cast<std::size_t>(target.w * bytes_per_pixel);
    // No picture row has this number, so the first window row is converted. The test against
    // `target.y` below also keeps the copy from reading a row above the target, which this call
    // has not drawn.
    int converted = -1;
    for (int y = target.y; y < target.y + target.h; ++y) {
        const int row = display_row_for_picture_row(
            (y - place.y) * kWindowPictureHeight / place.height, picture.height);
        if (row == converted && y > target.y) {
            // The window row repeats the one above it.
            std::memcpy(row_start(y), row_start(y - 1), row_bytes);
            continue;
        }
        // The whole picture row is converted even for a narrow area, because the column map
        // indexes it from its first dot. The picture's width must not exceed kMaxPictureWidth, the
        // size of `converted_row_`.
        convert_row(*surface.format, &picture.pixels[static_cast<std::size_t>(row * picture.width)],
                    picture.width, converted_row_.data());
        converted = row;
        // The map counts from the left edge of the picture's place, not of the window: a target at
        // 56 in a place at 40 starts at entry 16.
        const int* columns = column_map_.data() + (target.x - place.x);
        Uint8* out = row_start(y);
        for (int i = 0; i < target.w; ++i) {
            const std::uint32_t value = converted_row_[static_cast<std::size_t>(columns[i])];
            switch (bytes_per_pixel) {
                case 4:
                    reinterpret_cast<Uint32*>(out)[i] = value;
                    break;
                case 2:
                    reinterpret_cast<Uint16*>(out)[i] = static_cast<Uint16>(value);
                    break;
                // Pixels of other sizes, such as three bytes, have no integer type to store
                // through, so SDL writes each one as a 1x1 rectangle.
                default: {
                    SDL_Rect dot{target.x + i, y, 1, 1};
                    SDL_FillRect(&surface, &dot, value);
                    break;
                }
            }
        }
    }
    if (SDL_MUSTLOCK(&surface)) {
        SDL_UnlockSurface(&surface);
    }
    return target;
}

void SdlWindow::show(const Picture& picture, PictureArea changed)
{
    // Kept even when nothing changed, so that a later show_again() draws this picture and not the
    // one before.
    picture_ = &picture;
    if (changed.empty() || picture.width <= 0 || picture.height <= 0) {
        return;
    }
    // Each dot row fills two or three rows of the 640x480 picture; a mode
    // with 320 dots across doubles every dot.
    send(Area{changed.left * kWindowPictureWidth / picture.width,
              first_picture_row_for_display_row(changed.top, picture.height),
              changed.right * kWindowPictureWidth / picture.width,
              first_picture_row_for_display_row(changed.bottom, picture.height)});
}

// The fill also clears the border, where an earlier size may have left parts of the picture.
// Picture and cue frame follow it, and a single update at the end sends the finished surface.
// Before the first show() there is no picture, and the window stays black.
void SdlWindow::show_again()
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    draw(*surface, Area{0, 0, kWindowPictureWidth, kWindowPictureHeight});
    if (cue_shown_) {
        draw_cue_frame(*surface, letterbox(surface->w, surface->h), true);
    }
    SDL_UpdateWindowSurface(window_);
}

void SdlWindow::show_cue(bool shown)
{
    // Stored before the surface is asked for: if there is none now, the next show_again() still
    // draws the right state.
    cue_shown_ = shown;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return;
    }
    const PictureRect place = letterbox(surface->w, surface->h);
    draw_cue_frame(*surface, place, shown);
    // Only the bars go to the display, as only changed areas of the picture do.
    std::array<SDL_Rect, 4> bars{};
    // Bars without width or height are left out and the others packed to the front, since SDL
    // takes a pointer and a count.
    int count = 0;
    for (const PictureRect& bar : cue_frame_bars(surface->w, surface->h, place)) {
        if (bar.width > 0 && bar.height > 0) {
            bars[static_cast<std::size_t>(count++)] = SDL_Rect{bar.x, bar.y, bar.width, bar.height};
        }
    }
    if (count > 0) {
        SDL_UpdateWindowSurfaceRects(window_, bars.data(), count);
    }
}

void SdlWindow::toggle_fullscreen()
{
    // SDL's flags are asked instead of keeping a copy here. The desktop kind contains the plain
    // fullscreen bit, so this test finds it too.
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0U : Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP});
    show_again();
}

void SdlWindow::set_title(const std::string& title)
{
    SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace verimont::platform
