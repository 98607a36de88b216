// The emulated PC: the BIOS and DOS services of platform::Pc over emulated
// display memory, with the host edge (host.h) for everything outside.
//
// The data flow: a command calls a service here; video services change the
// Display (display.h) through video_bios.h and mark it changed; at the
// points where the program waits (key reads, keystroke checks, clock
// queries, busy loops) a changed display is handed to Host::present, which
// shows it through the renderer (render.h). Keys come from the host's
// keyboard or from a ConsoleSource; time from a Clock; files and the
// printer from HostFiles. An Observer sees every key read, mode set and
// event, for traces. Nothing here touches the host system itself.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/edge/host.h"
#include "platform/pc.h"
#include "platform/pc/display.h"

namespace verimont::platform {

// The time one iteration of an empty busy loop takes, and so the pitch and
// length of a beep: the error beep, 50 by 1000, is a 2500 Hz tone of 0.4 s.
inline constexpr std::chrono::microseconds kBusyLoopIteration{4};

inline constexpr std::size_t kScreenOutputLineBytes = 256;

enum class StandardOutput
{
    screen,     // shown at the cursor as teletype output
    redirected  // handed to Host::write_standard_output, LF as CR LF
};

class EmulatedPc final : public Pc
{
  public:
    // Starts in text mode 3 with a blank screen. `host`, `clock` and
    // `files` must outlive the PC.
    EmulatedPc(Host& host, Clock& clock, HostFiles& files,
               StandardOutput standard_output = StandardOutput::redirected);
    EmulatedPc(const EmulatedPc&) = delete;
    EmulatedPc& operator=(const EmulatedPc&) = delete;

    // Standard input when redirected or scripted (nullptr: the keyboard).
    void set_console_source(ConsoleSource* source) { console_ = source; }
    void set_observer(Observer* observer) { observer_ = observer; }

    const Display& display() const { return display_; }
    // The last line of standard output shown on the screen (the last one
    // with text, at most kScreenOutputLineBytes of it); empty where standard
    // output is redirected. The host repeats it where the screen goes away
    // with the program, as for a message the program ends with.
    std::string_view screen_output_line() const { return screen_output_line_; }
    Clock& clock() { return clock_; }

    void set_video_mode(int mode) override;
    void set_cursor_type(int start_line, int end_line) override;
    void set_cursor_position(int row, int column) override;
    void scroll_window_up(int lines, int top, int left, int bottom, int right,
                          std::uint8_t attribute) override;
    void scroll_window_down(int lines, int top, int left, int bottom, int right,
                            std::uint8_t attribute) override;
    void write_character(std::uint8_t character, std::uint8_t attribute, int count) override;
    void set_colour_palette(int identifier, int value) override;
    void write_dot(int row, int column, std::uint8_t colour) override;
    std::uint8_t read_dot(int row, int column) override;
    int current_video_mode() override;

    std::span<std::uint8_t> cga_memory() override;
    std::span<std::uint8_t> ega_memory() override;
    void display_memory_written() override;

    bool keystroke_waiting() override;
    std::uint8_t console_input() override;

    void beep(int half_period_loops, int cycles) override;
    void busy_loop(int iterations) override;

    TimeOfDay time_of_day() override;
    Date date() override;
    void await_time(int hundredths) override;

    FileHandle open_file(const char* dos_name) override;
    int read_file(FileHandle handle, std::uint8_t* buffer, int count) override;
    std::int32_t seek_file(FileHandle handle, std::int32_t offset, SeekOrigin origin) override;
    void close_file(FileHandle handle) override;
    FileHandle create_file(const char* dos_name) override;
    int write_file(FileHandle handle, const std::uint8_t* bytes, int count) override;

    void print_screen() override;

    void write_standard_output(const char* text, int length) override;
    [[noreturn]] void exit_program(int status) override;

  private:
    void changed() { display_changed_ = true; }
    void present_if_changed();
    void emit(const char* format, int first, int second = 0);
    void emit_standard_output(std::string_view text);
    void write_redirected(std::string_view text);
    std::uint8_t next_console_byte();

    Host& host_;
    Clock& clock_;
    ConsoleSource* console_ = nullptr;
    Observer* observer_ = nullptr;
    HostFiles& files_;
    StandardOutput standard_output_;
    Display display_;
    bool display_changed_ = true;
    bool awaiting_extended_code_ = false;
    std::string screen_output_line_;
    bool screen_output_line_ended_ = false;
};

}  // namespace verimont::platform
