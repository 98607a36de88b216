// The host edge: what the emulated PC needs from the outside world.
//
// EmulatedPc (emulated_pc.h) implements the BIOS and DOS services over its
// own display memory and reaches the outside world only through the small
// interfaces below. A front-end (headless, a window, a terminal) implements
// Host; the clock, the console byte source and the observer are separate so
// that any of them can be combined with any front-end:
//
//   Host           presents the display, owns the keyboard, sounds tones,
//                  idles, and takes standard output when it is redirected
//   Clock          the local date and time (real or virtual)
//   ConsoleSource  standard input when it is redirected or scripted
//   Observer       sees every key read, mode set and event (traces)
//   HostFiles      the files behind the DOS file services and the printer
//                  behind print screen (folder_files.h: host folders)
//
// Nothing here depends on a windowing or audio library.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/pc.h"

namespace verimont::platform {

struct Display;       // display.h: display memory and video state
struct Picture;       // render.h: the display rendered
class ProgramEvents;  // program_events.h: the program's named moments

struct DateTime
{
    Date date;
    TimeOfDay time;
};

class Host
{
  public:
    virtual ~Host() = default;

    // The display changed since the last call. Called at the points where
    // the program waits (key reads, keystroke checks, clock queries, busy
    // loops, tones) and when it ends, so a window may render it at once
    // (render.h) or only note it and render at its own pace.
    virtual void present(const Display& display) = 0;

    // Keys typed at the keyboard itself (the window or the terminal), as
    // DOS console bytes: an extended key is a 0 byte and then its code.
    // True when a key byte waits; nothing is removed.
    virtual bool key_waiting() = 0;
    // The next key byte, waiting for one while handling events. Empty when
    // no key can ever come (no keyboard, or the window was closed).
    virtual std::optional<std::uint8_t> read_key() = 0;

    // Queues a tone on the speaker and returns at once; tones queued one
    // after another play one after another.
    virtual void tone(int frequency_hz, std::chrono::microseconds duration) = 0;

    // Handles pending events, waiting for at most `budget` (0: do not wait).
    // Called at every time-of-day query and keystroke check, so that busy
    // waits cost no CPU and a window stays responsive.
    virtual void idle(std::chrono::microseconds budget) = 0;

    // Standard output when it is redirected (bytes as they go out, line
    // feeds already written as CR LF).
    virtual void write_standard_output(std::string_view bytes) = 0;
    // What of the program's events the front-end itself listens to (the
    // session passes them on to it); none by default.
    virtual ProgramEvents* program_events() { return nullptr; }
};

class Clock
{
  public:
    virtual ~Clock() = default;

    // The local date and time now.
    virtual DateTime now() = 0;
    // Called after every time-of-day query: a virtual clock advances one
    // hundredth of a second.
    virtual void count_time_query() = 0;
    // Lets `duration` pass: a virtual clock advances, a real one sleeps.
    // A key script's WAIT uses it.
    virtual void pass(std::chrono::microseconds duration) = 0;
    // The program's own busy loop takes `duration`: a real clock sleeps it;
    // a virtual clock stays, since it advances only one hundredth of a
    // second per time-of-day query and by a key script's WAIT.
    virtual void busy(std::chrono::microseconds duration) = 0;
    // How long the host may idle at each time-of-day query: a real clock
    // lets it sleep a little, a virtual one not at all.
    virtual std::chrono::microseconds idle_per_query() const = 0;
    // How long the host may idle when `left` must pass before a busy wait
    // ends: a real clock all of it, a virtual one nothing.
    virtual std::chrono::microseconds idle_within(std::chrono::microseconds left) const = 0;
    // The longest stretch of a key script's WAIT between two looks at the
    // host's events: short on a real clock, so that a window stays
    // responsive while the time passes; a virtual clock jumps at once.
    virtual std::chrono::microseconds wait_step() const = 0;
};

// Standard input when it is redirected or comes from a key script. Without
// one, console input reads the keyboard.
class ConsoleSource
{
  public:
    virtual ~ConsoleSource() = default;

    // The next byte, waiting for it; empty once the input has run out.
    virtual std::optional<std::uint8_t> next_byte() = 0;
};

// Sees what a trace records. Every call happens before the emulated PC acts
// on what it announces, so a snapshot taken in it shows the screen as it was.
class Observer
{
  public:
    virtual ~Observer() = default;

    // Before every console input read, except the read of the code byte
    // that follows the 0 byte of an extended key.
    virtual void before_key_read() = 0;
    // Before every video mode set.
    virtual void before_mode_set() = 0;
    // After every keystroke check, with its answer: a key read after a
    // check that found it waiting was typed ahead.
    virtual void keystroke_checked(bool /*waiting*/) {}
    // One event line: "key N", "beep HALF CYCLES", "mode N", "palette N",
    // "print-screen", "stdout TEXT", "exit N". In "stdout TEXT" the text is
    // escaped so that the line holds no control bytes: \r \n \t \\ and \xHH
    // for every other byte below 32 or above 126; a text longer than about
    // a thousand bytes comes as several "stdout" events.
    virtual void event(std::string_view line) = 0;
};

// The files of the DOS file services (by DOS name, with DOS's handles; the
// printer device "PRN" among them) and the printer that print screen uses.
// The results are the DOS services' (pc.h).
class HostFiles
{
  public:
    virtual ~HostFiles() = default;

    virtual FileHandle open(const char* dos_name) = 0;
    virtual FileHandle create(const char* dos_name) = 0;
    virtual int read(FileHandle handle, std::uint8_t* buffer, int count) = 0;
    virtual int write(FileHandle handle, const std::uint8_t* bytes, int count) = 0;
    virtual std::int32_t seek(FileHandle handle, std::int32_t offset, SeekOrigin origin) = 0;
    virtual void close(FileHandle handle) = 0;

    // A printed text screen, as one job of its own.
    virtual void print_text_page(std::string_view text) = 0;
    // A printed graphics screen.
    virtual void print_picture(const Picture& picture) = 0;
};

}  // namespace verimont::platform
