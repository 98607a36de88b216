/*
 * Carries out the PC's services on one Display. A video call that alters the screen applies a free
 * function to display_ and sets a flag; a later call that waits, sounds or exits presents the
 * picture if the flag is set, so many small writes cost one presentation. Input is taken byte by
 * byte from the host's keyboard or the console source, and a flag carries a half-read extended key
 * over to the next call. Standard output is reported to the observer first, then goes to the host
 * or is typed onto the display. The observer is optional, hence the null checks.
 */
#include "platform/pc/emulated_pc.h"

#include <array>
#include <cstdio>
#include <memory>

#include "platform/pc/render.h"
#include "platform/pc/screen_text.h"
#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

// The bell of the console: a tone as the BIOS sounds it.
constexpr int kBellFrequencyHz = 896;
constexpr std::chrono::milliseconds kBellDuration{500};
// Tones longer than this are cut short, so a wild count cannot queue hours.
constexpr std::chrono::seconds kLongestTone{10};

constexpr std::size_t kEventBytes = 1024;
constexpr int kTabColumns = 8;

// Appends the escaped form of one byte of standard output to an event line.
void append_escaped(std::array<char, kEventBytes>& line, std::size_t& used, unsigned char byte)
{
    // The longest form is four characters and the terminating NUL: byte 1Bh becomes \x1B. The
    // callers' space check relies on that limit of four.
    char piece[5] = {};
    switch (byte) {
        case '\r':
            std::snprintf(piece, sizeof piece, "\\r");
            break;
        case '\n':
            std::snprintf(piece, sizeof piece, "\\n");
            break;
        case '\t':
            std::snprintf(piece, sizeof piece, "\\t");
            break;
        case '\\':
            std::snprintf(piece, sizeof piece, "\\\\");
            break;
        default:
            if (byte < 32 || byte > 126) {
                std::snprintf(piece, sizeof piece, "\\x%02X", byte);
            } else {
                piece[0] = static_cast<char>(byte);
            }
    }
    // There is no bounds check here; the caller must leave at least four free bytes in the line.
    for (const char* c = piece; *c != '\0'; ++c) {
        line[used++] = *c;
    }
}

}  // namespace

// The qualified call picks the free function, not the member of the same name. display_changed_
// starts out true, so the blank screen is presented at the first wait even if nothing has been
// drawn.
EmulatedPc::EmulatedPc(Host& host, Clock& clock, HostFiles& files, StandardOutput standard_output)
    : host_(host), clock_(clock), files_(files), standard_output_(standard_output)
{
    platform::set_video_mode(display_, 3);
}

void EmulatedPc::present_if_changed()
{
    if (display_changed_) {
        // Cleared before the call, so that a host that throws from present is not handed the same
        // picture again by a later call.
        display_changed_ = false;
        host_.present(display_);
    }
}

// The format may use one or both numbers; snprintf ignores an argument left over. The returned
// length is used as it is, so the finished text has to fit the 64-byte buffer.
void EmulatedPc::emit(const char* format, int first, int second)
{
    if (observer_ == nullptr) {
        return;
    }
    std::array<char, 64> line{};
    const int length = std::snprintf(line.data(), line.size(), format, first, second);
    observer_->event(std::string_view(line.data(), static_cast<std::size_t>(length)));
}

// --- Video ---

void EmulatedPc::set_video_mode(int mode)
{
    if (observer_ != nullptr) {
        // Must come before the mode change, which clears the display: the observer can still look
        // at the old screen here.
        observer_->before_mode_set();
    }
    emit("mode %d", mode);
    platform::set_video_mode(display_, mode);
    changed();
}

void EmulatedPc::set_cursor_type(int start_line, int end_line)
{
    platform::set_cursor_type(display_, start_line, end_line);
    changed();
}

void EmulatedPc::set_cursor_position(int row, int column)
{
    platform::set_cursor_position(display_, row, column);
    changed();
}

void EmulatedPc::scroll_window_up(int lines, int top, int left, int bottom, int right,
                                  std::uint8_t attribute)
{
    scroll_window(display_, ScrollDirection::up, lines, top, left, bottom, right, attribute);
    changed();
}

void EmulatedPc::scroll_window_down(int lines, int top, int left, int bottom, int right,
                                    std::uint8_t attribute)
{
    scroll_window(display_, ScrollDirection::down, lines, top, left, bottom, right, attribute);
    changed();
}

void EmulatedPc::write_character(std::uint8_t character, std::uint8_t attribute, int count)
{
    platform::write_character(display_, character, attribute, count);
    changed();
}

void EmulatedPc::set_colour_palette(int identifier, int value)
{
    // Only the low byte counts, as in an 8-bit register, so 101h is reported as a palette choice
    // just like 1.
    if ((identifier & 0xFF) == 1) {
        emit("palette %d", value);
    }
    platform::set_colour_palette(display_, identifier, value);
    changed();
}

void EmulatedPc::write_dot(int row, int column, std::uint8_t colour)
{
    platform::write_dot(display_, row, column, colour);
    changed();
}

std::uint8_t EmulatedPc::read_dot(int row, int column)
{
    return platform::read_dot(display_, row, column);
}

int EmulatedPc::current_video_mode()
{
    return display_.mode;
}

std::span<std::uint8_t> EmulatedPc::cga_memory()
{
    return display_.cga;
}

std::span<std::uint8_t> EmulatedPc::ega_memory()
{
    return display_.ega;
}

void EmulatedPc::display_memory_written()
{
    changed();
}

// --- Keyboard ---

bool EmulatedPc::keystroke_waiting()
{
    present_if_changed();
    // A zero idle gives the host its turn without asking for a delay, and comes before the check
    // so that a key arriving in that turn is already seen.
    host_.idle(std::chrono::microseconds{0});
    const bool waiting = host_.key_waiting();
    if (observer_ != nullptr) {
        observer_->keystroke_checked(waiting);
    }
    return waiting;
}

std::uint8_t EmulatedPc::next_console_byte()
{
    // Keys typed at the keyboard come first, as on a PC whose standard
    // input is the keyboard; then the redirected or scripted input.
    std::optional<std::uint8_t> byte;
    // Without a console source the keyboard is read even when no key waits, which leaves the
    // waiting to read_key. An empty result from either source ends the input with InputExhausted.
    if (host_.key_waiting() || console_ == nullptr) {
        byte = host_.read_key();
    } else {
        byte = console_->next_byte();
    }
    if (!byte) {
        throw InputExhausted{};
    }
    return *byte;
}

std::uint8_t EmulatedPc::console_input()
{
    // An extended key takes two calls: F10 arrives as 0 and then 68. The observer's
    // before_key_read runs for the first byte only, so one key press counts once.
    const bool code_byte = awaiting_extended_code_;
    if (!code_byte && observer_ != nullptr) {
        observer_->before_key_read();
    }
    present_if_changed();
    const std::uint8_t byte = next_console_byte();
    // Testing code_byte as well keeps a second byte of 0 from being taken for the start of another
    // extended key. If the read throws, the flag keeps its old value.
    awaiting_extended_code_ = !code_byte && byte == 0;
    emit("key %d", byte);
    return byte;
}

// --- Speaker and busy waits ---

void EmulatedPc::beep(int half_period_loops, int cycles)
{
    emit("beep %d %d", half_period_loops, cycles);
    present_if_changed();
    if (half_period_loops <= 0 || cycles <= 0) {
        return;
    }
    // One period is two halves: 100 loops give 2 * 100 * 4 = 800 microseconds, hence 1250 Hz. The
    // check above keeps the period from being zero, since the frequency divides by it.
    const auto period = 2 * half_period_loops * kBusyLoopIteration;
    // The count is widened to 64 bits before multiplying. 500 cycles of 800 microseconds last 0.4
    // s; 20000 would last 16 s and are cut to 10 s.
    const auto duration = std::min<std::chrono::microseconds>(
        static_cast<std::int64_t>(cycles) * period, kLongestTone);
    const auto frequency_hz = static_cast<int>(std::chrono::seconds{1} / period);
    host_.tone(frequency_hz, duration);
}

void EmulatedPc::busy_loop(int iterations)
{
    present_if_changed();
    if (iterations > 0) {
        // The time is charged to the clock, not idled away in the host: 1000 iterations count as 4
        // ms.
        clock_.busy(static_cast<std::int64_t>(iterations) * kBusyLoopIteration);
    }
}

// --- Date and time ---

TimeOfDay EmulatedPc::time_of_day()
{
    present_if_changed();
    host_.idle(clock_.idle_per_query());
    const TimeOfDay now = clock_.now().time;
    // Counted after the clock is read, so any effect of the count shows from the next query on,
    // not in the value returned here.
    clock_.count_time_query();
    return now;
}

Date EmulatedPc::date()
{
    return clock_.now().date;
}

void EmulatedPc::await_time(int hundredths)
{
    present_if_changed();
    if (hundredths > 0) {
        // The remaining wait is only an upper bound handed to the clock, which decides how long
        // the host idles; 25 hundredths are passed as 250 ms.
        host_.idle(clock_.idle_within(std::chrono::milliseconds{hundredths * 10}));
    }
}

// --- Files ---

FileHandle EmulatedPc::open_file(const char* dos_name)
{
    return files_.open(dos_name);
}

int EmulatedPc::read_file(FileHandle handle, std::uint8_t* buffer, int count)
{
    return files_.read(handle, buffer, count);
}

std::int32_t EmulatedPc::seek_file(FileHandle handle, std::int32_t offset, SeekOrigin origin)
{
    return files_.seek(handle, offset, origin);
}

void EmulatedPc::close_file(FileHandle handle)
{
    files_.close(handle);
}

FileHandle EmulatedPc::create_file(const char* dos_name)
{
    return files_.create(dos_name);
}

int EmulatedPc::write_file(FileHandle handle, const std::uint8_t* bytes, int count)
{
    return files_.write(handle, bytes, count);
}

// --- Print screen ---

void EmulatedPc::print_screen()
{
    if (observer_ != nullptr) {
        observer_->event("print-screen");
    }
    if (mode_kind(display_.mode) == ModeKind::text) {
        // Text modes print as characters, with a form feed to end the page; graphics modes are
        // rendered to a picture below.
        files_.print_text_page(screen_text(display_) + '\f');
        return;
    }
    const auto picture = std::make_unique<Picture>();
    render(display_, *picture);
    files_.print_picture(*picture);
}

// --- Standard output and program end ---

void EmulatedPc::emit_standard_output(std::string_view text)
{
    // Long output is split over several events, each starting with the prefix. An empty line
    // buffer (used == 0) is what marks the start of an event.
    if (observer_ == nullptr) {
        return;
    }
    constexpr std::string_view kPrefix = "stdout ";
    std::array<char, kEventBytes> line{};
    std::size_t used = 0;
    auto flush = [&] {
        observer_->event(std::string_view(line.data(), used));
        used = 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (used == 0) {
            for (const char c : kPrefix) {
                line[used++] = c;
            }
        }
        append_escaped(line, used, static_cast<unsigned char>(text[i]));
        // Flushes once fewer than four bytes are free, so that the longest escape always fits
        // whole and is never split between two events.
        if (used + 4 > line.size()) {
            flush();
        }
    }
    if (used > 0) {
        flush();
    }
}

void EmulatedPc::write_redirected(std::string_view text)
{
    std::array<char, 512> chunk{};
    std::size_t used = 0;
    for (const char c : text) {
        if (c == '\n') {
            chunk[used++] = '\r';
        }
        chunk[used++] = c;
        // One character can need two bytes (LF becomes CR LF), so the chunk goes out as soon as
        // fewer than two are free.
        if (used + 2 > chunk.size()) {
            host_.write_standard_output(std::string_view(chunk.data(), used));
            used = 0;
        }
    }
    if (used > 0) {
        host_.write_standard_output(std::string_view(chunk.data(), used));
    }
}

void EmulatedPc::write_standard_output(const char* text, int length)
{
    if (text == nullptr || length <= 0) {
        return;
    }
    const std::string_view bytes(text, static_cast<std::size_t>(length));
    emit_standard_output(bytes);
    if (standard_output_ == StandardOutput::redirected) {
        write_redirected(bytes);
        return;
    }
    for (const char c : bytes) {
        if (c == '\n') {
            // A line feed only marks the line as ended; the text is dropped when the next line's
            // first character arrives. After "Loading\nDone\n" the kept line is therefore "Done",
            // and blank lines do not erase it.
            screen_output_line_ended_ = true;
        } else if (c != '\r') {
            if (screen_output_line_ended_) {
                screen_output_line_.clear();
                screen_output_line_ended_ = false;
            }
            if (screen_output_line_.size() < kScreenOutputLineBytes) {
                screen_output_line_ += c;
            }
        }
        if (c == '\n') {
            // The console gets a line break as CR LF, as where it is redirected.
            write_teletype(display_, '\r');
            write_teletype(display_, '\n');
        } else if (c == '\t') {
            // The console expands a tab to the next multiple of 8 columns.
            do {
                // Writes at least one space: from column 5 it takes three, from column 8 a full
                // eight. The 40 and 80 column widths are multiples of 8, so a wrap to column 0
                // also ends the loop.
                write_teletype(display_, ' ');
            } while (display_.cursor_column % kTabColumns != 0);
        } else if (write_teletype(display_, static_cast<std::uint8_t>(c))) {
            // A true result from write_teletype is answered with the bell tone.
            host_.tone(kBellFrequencyHz, kBellDuration);
        }
    }
    changed();
}

void EmulatedPc::exit_program(int status)
{
    emit("exit %d", status);
    // Last chance to show the final screen, since the throw below leaves the program's normal
    // flow; the exit event is sent before it.
    present_if_changed();
    throw ProgramExit{status};
}

}  // namespace verimont::platform
