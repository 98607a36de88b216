// The records of the text screen, keyboard and printer: the decoded
// configuration record, the function-key table, the input line's size and
// the print stream.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pc.h"

namespace verimont::screen {

// Decoded from the 51-byte configuration record at start-up; read-only after.
struct RuntimeConfig
{
    char display_kind = ' ';               // 'C' colour, anything else monochrome
    std::array<char, 4> printer_target{};  // three characters and a NUL
    std::int16_t demo_delay = 0;           // hundredths of a second
    std::int16_t enter_key = 0;
    std::int16_t alternate_key = 0;
    char highlight_char = ' ';
    char key_mode = ' ';  // 'D' demonstration, 'L' key logging
    std::int16_t escape_key_12 = 0;
    std::int16_t escape_key_11 = 0;
    std::int16_t box_top_left = 0;
    std::int16_t box_horizontal = 0;
    std::int16_t box_top_right = 0;
    std::int16_t box_vertical = 0;
    std::int16_t box_bottom_left = 0;
    std::int16_t box_bottom_right = 0;
    char type_ahead = ' ';  // 'N' discards waiting keystrokes
    char frame_terminator = ' ';
};

struct KeyBinding
{
    std::int16_t key_code = 0;  // 0: unbound
    std::int16_t result = 0;    // the fixed negative result of the slot
};

// Slots in order: Esc, F1 ... F10, key 11, key 12, slot 73, slot 81.
inline constexpr int kKeySlots = 15;

struct FunctionKeyTable
{
    std::array<KeyBinding, kKeySlots> slots{{{0, -27},
                                             {0, -1},
                                             {0, -2},
                                             {0, -3},
                                             {0, -4},
                                             {0, -5},
                                             {0, -6},
                                             {0, -7},
                                             {0, -8},
                                             {0, -9},
                                             {0, -10},
                                             {0, -11},
                                             {0, -12},
                                             {0, -73},
                                             {0, -81}}};
};

inline constexpr int kInputLineBytes = 81;  // 80 characters and a NUL

struct PrintStream
{
    platform::FileHandle handle = platform::kNoFile;
};

}  // namespace verimont::screen
