// The test machine: a fresh state of a run, at its top level, over the real
// emulated PC with a scripted headless host. The clock is virtual, console input comes from a
// byte queue, standard output is captured as if redirected, and every drive
// letter is mapped to a fresh temporary folder that is removed afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/state.h"
#include "platform/pc.h"

namespace verimont::testing {

class Machine
{
  public:
    // The virtual clock starts at 1988-01-05 15:04:05.00 and advances one
    // hundredth of a second per time-of-day query.
    Machine();
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    graphics::State& rt();
    platform::Pc& pc();

    // Bytes for console input (what standard input or a key script gives).
    // When the queue runs out, console input throws platform::InputExhausted.
    void type(std::string_view bytes);
    // Keys written as a key script ("25" ENTER F4 WAIT 25m ...), queued
    // after what was typed before; a WAIT lets the virtual clock run on by
    // its time just before the next byte is read. A script that does not
    // parse, or one that takes a SNAP, throws std::invalid_argument.
    void type_keys(std::string_view key_script);
    // Bytes typed at the keyboard itself: seen by keystroke_waiting, and
    // read by console input before the queue above, as on a PC whose
    // standard input is the keyboard.
    void type_at_keyboard(std::string_view bytes);

    // Everything written to standard output so far, as a redirected DOS
    // console writes it (LF as CR LF), and a way to start afresh.
    std::string output() const;
    void clear_output();

    // Events in the form of events.log without the snapshot number:
    // "beep 50 1000", "mode 4", "palette 0", "print-screen", "exit 1" ...
    std::vector<std::string> events() const;

    // The folder behind every drive letter, and files in it.
    std::filesystem::path folder() const;
    void write_file(std::string_view name, std::string_view bytes);
    std::string read_file(std::string_view name) const;

    // Sets the virtual clock.
    void set_clock(platform::Date date, platform::TimeOfDay time);

    // Text mode page 0, read from display memory.
    std::uint8_t char_at(int row, int column);
    std::uint8_t attribute_at(int row, int column);
    std::string row_text(int row);  // the 80 characters of a row
    // In graphics modes, the characters that `length` text cells from
    // (row, column) show, read from their dots against the BIOS's glyphs
    // (any colour but 0 is a set dot): '?' for a cell that is no glyph.
    std::string graphics_cells(int row, int column, int length);
    // Cursor as the video services hold it.
    int cursor_row() const;
    int cursor_column() const;
    int cursor_start_line() const;
    int cursor_end_line() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace verimont::testing
