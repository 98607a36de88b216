/*
 * Keeps a copy of the last picture shown and paints it on an SDL window's surface with the CPU. A
 * new picture is first compared with the copy, which yields the changed area in 640x480
 * coordinates; that area is then scaled to the window, written pixel by pixel and sent to the
 * screen. A full repaint from the copy serves a window whose surface is new or stale. The surface
 * is fetched again for each paint, since SDL invalidates it when the window changes size.
 */
#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace verimont::platform {
namespace {

constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;

// An explicit scale wins; otherwise the usable area of display 0 decides. A failed query falls
// back to the unscaled picture.
int initial_scale(WindowSize size)
{
    if (size.scale > 0) {
        return size.scale;
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1;
    }
    return default_scale(usable.w, usable.h);
}

constexpr std::uint32_t rgb_value(Rgb colour)
{
    // Each part is widened to 32 bits before its shift: {0xAA, 0x55, 0x00} becomes 0xAA5500. The
    // top byte stays zero, which SurfaceWriter relies on.
    return (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) |
           std::uint32_t{colour.blue};
}

// The first output pixel (of `output` pixels for `picture` picture pixels)
// whose nearest picture pixel is `picture_pixel` or beyond.
constexpr int output_start(int picture_pixel, int output, int picture)
{
    // A division rounded up, to match the rounded-down mapping in draw(). With 960 output pixels
    // for 640, picture pixel 1 starts at (960 + 639) / 640 = 2: output pixel 2 maps back to 2 *
    // 640 / 960 = 1, while output pixel 1 still belongs to picture pixel 0.
    return (picture_pixel * output + picture - 1) / picture;
}

// Writes pixels of one 0xRRGGBB value in the surface's own format.
class SurfaceWriter
{
  public:
    explicit SurfaceWriter(SDL_Surface& surface) : surface_(surface) {}

    void put(int x, int y, std::uint32_t value)
    {
        // SDL_MapRGB runs only when the colour changes, so a run of equal pixels costs one
        // mapping.
        if (value != last_value_) {
            last_value_ = value;
            mapped_ = SDL_MapRGB(surface_.format, static_cast<Uint8>(value >> 16),
                                 static_cast<Uint8>(value >> 8), static_cast<Uint8>(value));
        }
        // The pitch is in bytes and may exceed width times pixel size, so the row is found in
        // bytes before the cast.
        auto* row = static_cast<Uint8*>(surface_.pixels) + y * surface_.pitch;
        switch (surface_.format->BytesPerPixel) {
            case 4:
                reinterpret_cast<Uint32*>(row)[x] = mapped_;
                break;
            case 2:
                reinterpret_cast<Uint16*>(row)[x] = static_cast<Uint16>(mapped_);
                break;
            default: {
                SDL_Rect dot{x, y, 1, 1};
                SDL_FillRect(&surface_, &dot, mapped_);
                break;
            }
        }
    }

  private:
    SDL_Surface& surface_;
    // No 24-bit value equals this, so the first put() maps its colour.
    std::uint32_t last_value_ = 0xFFFFFFFFU;
    Uint32 mapped_ = 0;
};

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, WindowSize size,
                                           std::string& error)
{
    // The window's surface is drawn by the CPU in any case; a 3D driver
    // behind it would only add its threads and copies.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    const int scale = initial_scale(size);
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | (size.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0U);
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         kWindowPictureWidth * scale, kWindowPictureHeight * scale, flags);
    // Asking for the surface here makes a window that cannot be drawn on fail now, not at the
    // first picture. SDL's message is copied before the unique_ptr destroys the window.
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

// Copies the picture into shown_ and returns the box around all changed pixels, in 640x480
// coordinates.
SdlWindow::Area SdlWindow::take(const Picture& picture)
{
    const bool same_shape = picture.width == shown_.width && picture.height == shown_.height;
    const int width = picture.width;
    int first_row = picture.height;
    int end_row = 0;
    int first_column = width;
    int end_column = 0;
    for (int row = 0; row < picture.height; ++row) {
        const Rgb* in = &picture.pixels[static_cast<std::size_t>(row * width)];
        Rgb* out = &shown_.pixels[static_cast<std::size_t>(row * width)];
        int left = 0;
        int right = width;
        // With another shape the old pixels may be laid out for a different width, so they are not
        // compared and every row counts as changed in full.
        if (same_shape) {
            if (std::memcmp(in, out, sizeof(Rgb) * static_cast<std::size_t>(width)) == 0) {
                continue;
            }
            left = static_cast<int>(std::mismatch(in, in + width, out).first - in);
            // Counts equal pixels from the right end. If only pixels 10 to 19 of a 320 pixel row
            // differ, left is 10 and right is 320 - 300 = 20, one past the last change.
            right = width - static_cast<int>(std::mismatch(std::reverse_iterator(in + width),
                                                           std::reverse_iterator(in),
                                                           std::reverse_iterator(out + width))
                                                 .first -
                                             std::reverse_iterator(in + width));
        }
        std::copy(in, in + width, out);
        first_row = std::min(first_row, row);
        end_row = row + 1;
        first_column = std::min(first_column, left);
        end_column = std::max(end_column, right);
    }
    shown_.width = picture.width;
    shown_.height = picture.height;
    // Without a changed row these still hold their starting values, the height and 0. Otherwise
    // dot row 3 alone of 200 becomes picture rows 8 up to, but not including, 10.
    if (first_row >= end_row) {
        return Area{};
    }
    // Each dot row fills two or three rows of the 640x480 picture; a mode
    // with 320 dots across doubles every dot.
    return Area{first_column * kWindowPictureWidth / width,
                output_start(first_row, kWindowPictureHeight, picture.height),
                end_column * kWindowPictureWidth / width,
                output_start(end_row, kWindowPictureHeight, picture.height)};
}

void SdlWindow::send(Area area)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || area.left >= area.right || area.top >= area.bottom) {
        return;
    }
    const SDL_Rect target = draw(*surface, area);
    SDL_UpdateWindowSurfaceRects(window_, &target, 1);
}

SDL_Rect SdlWindow::draw(SDL_Surface& surface, Area area)
{
    const PictureRect place = letterbox(surface.w, surface.h);
    // The far edges are computed as the start of the next pixel, not from a scaled width, so
    // neighbouring areas meet without gap or overlap at any window size.
    const SDL_Rect target{place.x + output_start(area.left, place.width, kWindowPictureWidth),
                          place.y + output_start(area.top, place.height, kWindowPictureHeight),
                          output_start(area.right, place.width, kWindowPictureWidth) -
                              output_start(area.left, place.width, kWindowPictureWidth),
                          output_start(area.bottom, place.height, kWindowPictureHeight) -
                              output_start(area.top, place.height, kWindowPictureHeight)};
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) {
        return target;
    }
    SurfaceWriter writer(surface);
    const int width = std::max(shown_.width, 1);
    const int height = std::max(shown_.height, 1);
    // If the letterbox has no width or height, the target has none either, and the divisions by
    // place.width and place.height are not reached.
    for (int y = target.y; y < target.y + target.h; ++y) {
        const int row = display_row_for_picture_row(
            (y - place.y) * kWindowPictureHeight / place.height, height);
        for (int x = target.x; x < target.x + target.w; ++x) {
            const int column = (x - place.x) * kWindowPictureWidth / place.width;
            writer.put(x, y, rgb_value(shown_.at(column * width / kWindowPictureWidth, row)));
        }
    }
    if (SDL_MUSTLOCK(&surface)) {
        SDL_UnlockSurface(&surface);
    }
    return target;
}

void SdlWindow::show(const Picture& picture)
{
    send(take(picture));
}

void SdlWindow::show_again()
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return;
    }
    // A new surface needs its bars painted too, so all of it is cleared and the whole window
    // updated, not just the picture's rectangle as in send().
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    draw(*surface, Area{0, 0, kWindowPictureWidth, kWindowPictureHeight});
    SDL_UpdateWindowSurface(window_);
}

void SdlWindow::toggle_fullscreen()
{
    // SDL_WINDOW_FULLSCREEN is one of the bits of SDL_WINDOW_FULLSCREEN_DESKTOP, so this test also
    // holds for the desktop kind used here.
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0U : Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP});
    // The switch changes the window's size, so the picture must be painted on a fresh surface.
    show_again();
}

void SdlWindow::set_title(const std::string& title)
{
    SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace verimont::platform
