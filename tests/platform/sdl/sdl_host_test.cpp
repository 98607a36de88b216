// The window host over SDL's dummy video and audio drivers: keyboard events
// as the program reads them, the screenshot key, closing the window.
#include "platform/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/pc.h"
#include "platform/pc/display.h"
#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

void push_key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

void push_text(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

class SdlHostTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() /
                  ("verimont-window-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        WindowOptions options;
        options.data_set_name = "KW52";
        options.screenshot_folder = folder_;
        options.size = WindowSize{1, false};
        std::string error;
        host_ = SdlHost::open(options, error);
        ASSERT_TRUE(host_) << error;
        set_video_mode(display_, 3);
    }

    void TearDown() override
    {
        host_.reset();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    // Every key byte waiting, after the host has handled its events.
    std::vector<int> waiting_bytes()
    {
        std::vector<int> bytes;
        host_->idle(std::chrono::microseconds{0});
        while (host_->key_waiting()) {
            bytes.push_back(*host_->read_key());
        }
        return bytes;
    }

    std::filesystem::path folder_;
    std::unique_ptr<SdlHost> host_;
    Display display_;
};

TEST_F(SdlHostTest, TakesEachKeyOnceWhetherItBringsTextOrNot)
{
    // A letter comes as a key event and as text; Enter, Backspace and F10
    // as key events alone; an accented letter as text alone.
    push_key(SDLK_a);
    push_text("a");
    push_key(SDLK_RETURN);
    push_key(SDLK_BACKSPACE);
    push_key(SDLK_F10);
    push_key(SDLK_LSHIFT, KMOD_LSHIFT);
    push_text("\xC3\xA9");
    EXPECT_EQ(waiting_bytes(), (std::vector<int>{'a', 13, 8, 0, 68, 130}));
}

TEST_F(SdlHostTest, KeepsFifteenKeystrokesTypedAhead)
{
    for (int key = 0; key < 20; ++key) {
        push_text("x");
    }
    EXPECT_EQ(waiting_bytes().size(), 15U);
}

TEST_F(SdlHostTest, SavesNumberedScreenshotsBesideTheDataWithoutTypingAKey)
{
    host_->present(display_);
    push_key(SDLK_F5, KMOD_LCTRL);
    push_key(SDLK_F5, KMOD_RCTRL);
    EXPECT_EQ(waiting_bytes(), std::vector<int>{});
    EXPECT_TRUE(std::filesystem::exists(folder_ / "KW52-001.png"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "KW52-002.png"));
}

TEST_F(SdlHostTest, ClosingTheWindowQuitsTheProgram)
{
    push_key(SDLK_b);  // typed, not yet read: the close still ends the program
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_THROW(
        {
            host_->read_key();
            host_->read_key();
        },
        WindowClosed);
}

}  // namespace
}  // namespace verimont::platform
