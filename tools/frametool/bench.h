// A fresh runtime over the emulated PC, for the tools that show frames and
// figures as the program shows them: a headless host that keeps what the
// program writes to standard output, a virtual clock, and console input
// from keys given in advance (a read after the last one throws
// platform::InputExhausted, as redirected input does when it runs out).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/state.h"
#include "platform/edge/clocks.h"
#include "platform/edge/headless_host.h"
#include "platform/files/drives.h"
#include "platform/files/folder_files.h"
#include "platform/pc/emulated_pc.h"
#include "platform/shell/console_sources.h"

namespace verimont::frametool {

// Screen mode 4: 200 dot rows of 320, text cells of 8 by 8 dots.
inline constexpr int kDotRows = 200;
inline constexpr int kDotColumns = 320;
inline constexpr int kCellDots = 8;
inline constexpr int kCellRows = kDotRows / kCellDots;
inline constexpr int kCellColumns = kDotColumns / kCellDots;

// One flag a dot, row * kDotColumns + column: set where the colour is not 0.
using Dots = std::vector<bool>;

bool dot_set(const Dots& dots, int row, int column);

class Bench
{
  public:
    explicit Bench(const platform::DriveMap& drives);
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    graphics::State& rt() { return rt_; }

    // Keys for console input, after those given before.
    void type(std::string_view keys) { keys_.append(keys); }

    // Statement lines in the statement runner's syntax.
    void run(std::string_view statements);

    Dots dots();
    // True when the character services wrote a character other than a
    // blank into the text cell since the last mode set.
    bool character_in_cell(int row, int column) const;

    // A text cell as the user sees it: the character (0 where none was
    // written since a graphics mode was set) and the background of its
    // attribute (0 in graphics modes, which have none).
    struct Cell
    {
        std::uint8_t character = 0;
        int background = 0;
    };
    Cell cell(int row, int column) const;
    // The text columns of the current mode (40 or 80).
    int text_columns() const;

    // Sees every key read of the program from now on (nullptr: none).
    void observe(platform::Observer* observer) { pc_.set_observer(observer); }

    // What the program wrote to standard output since the last call.
    std::string said();

  private:
    platform::HeadlessHost host_;
    platform::VirtualClock clock_;
    platform::ByteQueueSource keys_;
    platform::FolderFiles files_;
    platform::EmulatedPc pc_;
    graphics::State rt_;
};

}  // namespace verimont::frametool
