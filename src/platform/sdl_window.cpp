#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>

namespace verimont::platform {
namespace {

constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;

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

constexpr std::uint32_t argb(Rgb colour)
{
    return 0xFF000000U | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) |
           std::uint32_t{colour.blue};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, WindowSize size,
                                           std::string& error)
{
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    const int scale = initial_scale(size);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (size.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0U);
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         kWindowPictureWidth * scale, kWindowPictureHeight * scale, flags);
    if (window->window_ != nullptr) {
        SDL_SetWindowMinimumSize(window->window_, kMinimumWidth, kMinimumHeight);
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
    }
    if (window->renderer_ != nullptr) {
        // Nearest-neighbour scaling keeps every dot sharp.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        window->texture_ = SDL_CreateTexture(window->renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, kWindowPictureWidth,
                                             kWindowPictureHeight);
    }
    if (window->texture_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(window->texture_, SDL_BLENDMODE_NONE);
    window->show(Picture{});  // black until the program shows something
    return window;
}

SdlWindow::~SdlWindow()
{
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

void SdlWindow::spread(const Picture& picture)
{
    // Each dot row fills two or three rows of the 640x480 picture; a mode
    // with 320 dots across doubles every dot.
    const int height = std::max(picture.height, 1);
    for (int row = 0; row < kWindowPictureHeight; ++row) {
        std::uint32_t* out = &spread_[static_cast<std::size_t>(row * kWindowPictureWidth)];
        const int source_row = display_row_for_picture_row(row, height);
        if (row > 0 && source_row == display_row_for_picture_row(row - 1, height)) {
            std::copy_n(out - kWindowPictureWidth, kWindowPictureWidth, out);
            continue;
        }
        for (int column = 0; column < kWindowPictureWidth; ++column) {
            out[column] =
                argb(picture.at(column * picture.width / kWindowPictureWidth, source_row));
        }
    }
}

void SdlWindow::show(const Picture& picture)
{
    spread(picture);
    SDL_UpdateTexture(texture_, nullptr, spread_.data(),
                      kWindowPictureWidth * static_cast<int>(sizeof(std::uint32_t)));
    show_again();
}

void SdlWindow::show_again()
{
    int output_width = 0;
    int output_height = 0;
    SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
    const PictureRect place = letterbox(output_width, output_height);
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::toggle_fullscreen()
{
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0U : Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP});
    show_again();
}

void SdlWindow::set_title(const std::string& title)
{
    SDL_SetWindowTitle(window_, title.c_str());
}

std::uint32_t SdlWindow::id() const
{
    return SDL_GetWindowID(window_);
}

}  // namespace verimont::platform
