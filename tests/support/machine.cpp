/*
 * Builds a complete emulated computer for tests, with a headless host, a virtual clock and a
 * temporary folder for its files. Tests queue input, run code against the runtime state, then read
 * back screen cells, console output, files and recorded events. Queued keys and waits are used up
 * in order as the emulated computer asks for bytes, and the waits move the same clock that the
 * program reads. Text is read straight from display memory, graphics through single dots.
 */
#include "support/machine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <fstream>
#include <sstream>

#include "platform/edge/clocks.h"
#include "platform/edge/headless_host.h"
#include "platform/files/folder_files.h"
#include "platform/pc/cga_font.h"
#include "platform/pc/emulated_pc.h"
#include "platform/shell/key_script.h"
#include "support/temporary_folder.h"

namespace verimont::testing {
namespace {

// Keeps event lines in order of arrival, copied into strings because the view need not outlast the
// call.
class EventRecorder : public platform::Observer
{
  public:
    void before_key_read() override {}
    void before_mode_set() override {}
    void event(std::string_view line) override { events.emplace_back(line); }

    std::vector<std::string> events;
};

// Console input queued in advance: key bytes, and waits that let the
// virtual clock run on before the byte after them is read.
class QueuedConsole : public platform::ConsoleSource
{
  public:
    explicit QueuedConsole(platform::Clock& clock) : clock_(clock) {}

    void append(platform::KeyScriptItem item) { items_.push_back(std::move(item)); }

    std::optional<std::uint8_t> next_byte() override
    {
        // Waits ahead of a key are spent within the same call. Waits with no key after them still
        // advance the clock before the empty result is returned.
        while (!items_.empty()) {
            const platform::KeyScriptItem item = items_.front();
            items_.pop_front();
            if (item.action == platform::KeyScriptAction::key) {
                return item.byte;
            }
            // One hundredth of a second is 10,000 microseconds, so a wait of 5 passes 50,000.
            clock_.pass(std::chrono::microseconds{item.wait_hundredths * 10'000});
        }
        return std::nullopt;
    }

  private:
    platform::Clock& clock_;
    std::deque<platform::KeyScriptItem> items_;
};

}  // namespace

// Members are built in the order they are declared, whatever the initialiser list says: the folder
// path needs the temporary folder, the pc needs host, clock and files, and the runtime needs the
// pc. Moving a declaration above one it depends on would use an unbuilt object.
struct Machine::State
{
    State()
        : console(clock),
          files(platform::DriveMap(folder), {platform::PrinterKind::file, folder / "PRINTER.TXT"}),
          pc(host, clock, files),
          runtime(pc)
    {
        pc.set_console_source(&console);
        pc.set_observer(&recorder);
    }
    // First, so that it is removed last, after everything that uses it.
    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path();
    platform::HeadlessHost host;
    platform::VirtualClock clock;
    QueuedConsole console;
    EventRecorder recorder;
    platform::FolderFiles files;
    platform::EmulatedPc pc;
    graphics::State runtime;
};

Machine::Machine() : state_(std::make_unique<State>()) {}

// Defined here because State has to be a complete type where it is destroyed.
Machine::~Machine() = default;

// The reference points into State and is valid only as long as this Machine lives.
graphics::State& Machine::rt()
{
    return state_->runtime;
}

platform::Pc& Machine::pc()
{
    return state_->pc;
}

void Machine::type(std::string_view bytes)
{
    for (const char byte : bytes) {
        platform::KeyScriptItem key;
        key.byte = static_cast<std::uint8_t>(byte);
        state_->console.append(std::move(key));
    }
}

void Machine::type_keys(std::string_view key_script)
{
    platform::KeyScript script = platform::parse_key_script(key_script);
    // A script that doesn't parse throws before any of its keys are queued.
    if (!script.error.empty()) {
        throw std::invalid_argument("key script: " + script.error);
    }
    for (platform::KeyScriptItem& item : script.items) {
        if (item.action == platform::KeyScriptAction::snap) {
            throw std::invalid_argument("key script: the test machine takes no snapshots");
        }
        state_->console.append(std::move(item));
    }
}

void Machine::type_at_keyboard(std::string_view bytes)
{
    state_->host.type_at_keyboard(bytes);
}

std::string Machine::output() const
{
    return state_->host.output();
}

void Machine::clear_output()
{
    state_->host.clear_output();
}

std::vector<std::string> Machine::events() const
{
    return state_->recorder.events;
}

std::filesystem::path Machine::folder() const
{
    return state_->folder;
}

void Machine::write_file(std::string_view name, std::string_view bytes)
{
    // Binary mode keeps "\r\n" and other bytes exactly as given, so byte offsets in index files
    // stay right.
    std::ofstream file(state_->folder / std::string(name), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that can't be opened reads as an empty string.
std::string Machine::read_file(std::string_view name) const
{
    std::ifstream file(state_->folder / std::string(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void Machine::set_clock(platform::Date date, platform::TimeOfDay time)
{
    state_->clock.set({date, time});
}

namespace {

// Each cell takes two bytes, character then attribute: with 80 columns, row 4, column 5 is at (4 *
// 80 + 5) * 2 = 650. The mask wraps offsets past the end of display memory and keeps them even,
// which relies on the memory size being a power of two.
std::size_t text_offset(const platform::Display& display, int row, int column)
{
    const int offset = (row * platform::text_columns(display.mode) + column) * 2;
    return static_cast<std::size_t>(offset) & (platform::kCgaMemoryBytes - 2);
}

}  // namespace

std::uint8_t Machine::char_at(int row, int column)
{
    const platform::Display& display = state_->pc.display();
    return display.cga[text_offset(display, row, column)];
}

std::uint8_t Machine::attribute_at(int row, int column)
{
    const platform::Display& display = state_->pc.display();
    return display.cga[text_offset(display, row, column) + 1];
}

std::string Machine::row_text(int row)
{
    std::string text;
    // The width is fixed, so in a mode with fewer columns the text runs on into the next row.
    for (int column = 0; column < platform::kMaxTextColumns; ++column) {
        text += static_cast<char>(char_at(row, column));
    }
    return text;
}

std::string Machine::graphics_cells(int row, int column, int length)
{
    std::string shown;
    for (int cell = column; cell < column + length; ++cell) {
        std::array<std::uint8_t, 8> rows{};
        for (int line = 0; line < 8; ++line) {
            for (int d = 0; d < 8; ++d) {
                const bool set = state_->pc.read_dot(8 * row + line, 8 * cell + d) != 0;
                rows[line] = static_cast<std::uint8_t>(rows[line] | (set ? 0x80 >> d : 0));
            }
        }
        const auto found = platform::graphics_character(rows);
        shown += found ? static_cast<char>(*found) : '?';
    }
    return shown;
}

int Machine::cursor_row() const
{
    return state_->pc.display().cursor_row;
}

int Machine::cursor_column() const
{
    return state_->pc.display().cursor_column;
}

int Machine::cursor_start_line() const
{
    return state_->pc.display().cursor_start_line;
}

int Machine::cursor_end_line() const
{
    return state_->pc.display().cursor_end_line;
}

}  // namespace verimont::testing
