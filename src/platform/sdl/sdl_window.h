// The window that shows the emulated display: the picture of the renderer
// spread to 640x480 (4:3, as on the monitor), enlarged by a whole factor
// and letterboxed on black, so that every dot stays sharp.
//
// The window is drawn through its own surface, and only the part of the
// picture that changed is drawn and sent to the display: a blinking cursor
// costs one character cell, not the whole window. Drawing goes by rows: a
// picture row is converted to the surface's pixel format once, spread
// across through a column map made once per window size, and copied to
// the window rows that repeat it.
#pragma once

#include <SDL_rect.h>
#include <SDL_surface.h>
#include <SDL_video.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pc/letterbox.h"
#include "platform/pc/render.h"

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

    SDL_Window* handle() const { return window_; }

    // Shows a picture of the renderer, of which `changed` (in picture
    // pixels) is new; the picture must stay alive while it is shown.
    void show(const Picture& picture, PictureArea changed);
    // Draws the whole window again (after it was resized or uncovered).
    void show_again();
    void toggle_fullscreen();
    void set_title(const std::string& title);
    // Shows or hides the cue frame around the picture (sdl_cue_frame.h).
    void show_cue(bool shown);

  private:
    // A rectangle of the 640x480 picture: columns [left, right), rows [top, bottom).
    struct Area
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    SdlWindow() = default;
    // Draws an area of the 640x480 picture into the window and sends it.
    void send(Area area);
    // Draws an area of the 640x480 picture into the window's surface; gives
    // where it went.
    SDL_Rect draw(SDL_Surface& surface, Area area);
    // The picture column under each window column of the picture's place.
    void update_column_map(int place_width, int picture_width);

    SDL_Window* window_ = nullptr;
    bool cue_shown_ = false;
    // The picture shown: each of its dot rows fills two or three rows of
    // the 640x480 picture, and a mode with 320 dots across doubles each dot.
    const Picture* picture_ = nullptr;
    std::vector<int> column_map_;
    int column_map_place_width_ = 0;
    int column_map_picture_width_ = 0;
    // One picture row in the surface's pixel format.
    std::array<std::uint32_t, kMaxPictureWidth> converted_row_{};
};

}  // namespace verimont::platform
