// The PC as the runtime sees it: the BIOS and DOS services that the commands
// call, and nothing else. Every layer above the platform reaches display
// memory, the keyboard, the speaker, the clock, files, the printer and
// standard output only through this interface.
//
// One implementation, EmulatedPc, emulates the machine over a small host
// interface (headless, a window, ...). Values are passed as the services pass
// them on the real machine: rows and columns as the registers hold them,
// attributes and colours as bytes, without clipping.
#pragma once

#include <cstdint>
#include <span>

namespace verimont::platform {

// DOS time of day (function 2Ch) and date (function 2Ah).
struct TimeOfDay
{
    int hour = 0;        // 0-23
    int minute = 0;      // 0-59
    int second = 0;      // 0-59
    int hundredths = 0;  // 0-99
};

struct Date
{
    int year = 1980;  // full year
    int month = 1;    // 1-12
    int day = 1;      // 1-31
};

enum class SeekOrigin
{
    start,
    end
};

// A DOS file handle; kNoFile when an open or create failed.
using FileHandle = int;
inline constexpr FileHandle kNoFile = -1;

// Thrown by exit_program: the program ends with this status. The host's main
// routine (or a test) catches it after the shutdown sequence has run.
struct ProgramExit
{
    int status = 0;
};

// Thrown by console_input when scripted or redirected input has run out.
struct InputExhausted
{
};

// Thrown by a host whose window the user closed: the program then quits as
// after F10 (its shutdown sequence, exit status 0).
struct WindowClosed
{
};

inline constexpr int kCgaMemoryBytes = 16384;  // segment B800h
inline constexpr int kEgaMemoryBytes = 32768;  // segment A000h

class Pc
{
  public:
    virtual ~Pc() = default;

    // --- Video services (interrupt 10h) ---

    // 00h: selects a video mode; the display memory is cleared and the
    // cursor goes to row 0, column 0.
    virtual void set_video_mode(int mode) = 0;
    // 01h: cursor scan lines; a start line with bit 5 set hides the cursor.
    virtual void set_cursor_type(int start_line, int end_line) = 0;
    // 02h: cursor position on page 0.
    virtual void set_cursor_position(int row, int column) = 0;
    // 06h / 07h: scroll a window up / down by `lines` (0 blanks the window)
    // and fill the freed rows with spaces in `attribute` (in graphics modes
    // the area is filled with the attribute value).
    virtual void scroll_window_up(int lines, int top, int left, int bottom, int right,
                                  std::uint8_t attribute) = 0;
    virtual void scroll_window_down(int lines, int top, int left, int bottom, int right,
                                    std::uint8_t attribute) = 0;
    // 09h: `count` copies of the character in the attribute from the cursor
    // rightwards on page 0; the cursor stays. In graphics modes the BIOS's
    // glyph is drawn: in the colour's two low bits in mode 4, as foreground
    // in mode 6 (bit 7 XORs).
    virtual void write_character(std::uint8_t character, std::uint8_t attribute, int count) = 0;
    // 0Bh: colour palette; identifier 1 selects the mode 4 palette `value`.
    virtual void set_colour_palette(int identifier, int value) = 0;
    // 0Ch / 0Dh: a graphics dot.
    virtual void write_dot(int row, int column, std::uint8_t colour) = 0;
    virtual std::uint8_t read_dot(int row, int column) = 0;
    // 0Fh: the video mode in force.
    virtual int current_video_mode() = 0;

    // --- Display memory, written directly ---
    virtual std::span<std::uint8_t> cga_memory() = 0;  // kCgaMemoryBytes at B800h
    virtual std::span<std::uint8_t> ega_memory() = 0;  // kEgaMemoryBytes at A000h
    // Tells the display that memory was written directly (so that a window
    // presents it); the video services above do this themselves.
    virtual void display_memory_written() = 0;

    // --- Keyboard ---

    // BIOS 16h, 01h: true when a key typed at the keyboard waits; nothing is
    // removed. Redirected or scripted input never shows here.
    virtual bool keystroke_waiting() = 0;
    // DOS 21h, 07h: one byte of standard input without echo, waiting for it;
    // an extended key comes as 0 and then its code. Throws InputExhausted
    // when redirected or scripted input has run out.
    virtual std::uint8_t console_input() = 0;

    // --- Speaker (port 61h) and busy waits ---

    // The square wave of the speaker routine: `cycles` periods, each two
    // halves of `half_period_loops` busy-loop iterations.
    virtual void beep(int half_period_loops, int cycles) = 0;
    // An empty busy loop of that many iterations.
    virtual void busy_loop(int iterations) = 0;

    // --- Date and time (DOS 2Ch, 2Ah) ---
    // Each query also lets the host idle briefly and handle its events, so
    // that busy waits cost no CPU and a window stays responsive.
    virtual TimeOfDay time_of_day() = 0;
    virtual Date date() = 0;
    // A busy wait on the time of day has at least `hundredths` left: the
    // host may idle that long at once (on a real clock it sleeps, waking
    // for its own events; a virtual clock moves only with the queries, so
    // there it does not wait).
    virtual void await_time(int hundredths) = 0;

    // --- Files (DOS) ---
    // DOS names, optionally with a drive letter ("B:PAGE1.PIC"), matched
    // case-insensitively within the folder that the drive is mapped to.
    virtual FileHandle open_file(const char* dos_name) = 0;
    // Up to `count` bytes; gives the number read (0 at the end of the file).
    virtual int read_file(FileHandle handle, std::uint8_t* buffer, int count) = 0;
    // Gives the new position, or -1 for a bad handle.
    virtual std::int32_t seek_file(FileHandle handle, std::int32_t offset, SeekOrigin origin) = 0;
    virtual void close_file(FileHandle handle) = 0;
    // Creates or truncates a file for writing; "PRN" opens the printer.
    virtual FileHandle create_file(const char* dos_name) = 0;
    virtual int write_file(FileHandle handle, const std::uint8_t* bytes, int count) = 0;

    // --- Print screen (interrupt 5) ---
    virtual void print_screen() = 0;

    // --- Standard output and program end ---
    // Text written through the DOS console: shown at the cursor, or written
    // where standard output is redirected; either way LF goes out as CR LF.
    virtual void write_standard_output(const char* text, int length) = 0;
    // Ends the program with the status: throws ProgramExit.
    [[noreturn]] virtual void exit_program(int status) = 0;
};

}  // namespace verimont::platform
