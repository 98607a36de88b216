// The window that shows the emulated display: the picture of the renderer
// spread to 640x480 (4:3, as on the monitor), enlarged by a whole factor
// and letterboxed on black, so that every dot stays sharp.
#pragma once

#include <SDL_render.h>
#include <SDL_video.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render.h"
#include "platform/sdl_geometry.h"

namespace verimont::platform {

struct WindowSize
{
    int scale = 0;  // 640x480 times this; 0: the largest that fits the desktop
    bool fullscreen = false;
};

class SdlWindow
{
  public:
    // Opens the window (SDL video must be initialised); empty when it cannot
    // be opened, with SDL's reason in `error`.
    static std::unique_ptr<SdlWindow> open(const std::string& title, WindowSize size,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Shows a picture of the renderer.
    void show(const Picture& picture);
    // Shows the last picture again (after the window was resized or uncovered).
    void show_again();
    void toggle_fullscreen();
    void set_title(const std::string& title);
    std::uint32_t id() const;

  private:
    SdlWindow() = default;
    void spread(const Picture& picture);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    // The picture spread to 640x480, as 0xAARRGGBB.
    std::array<std::uint32_t, kWindowPictureWidth * kWindowPictureHeight> spread_{};
};

}  // namespace verimont::platform
