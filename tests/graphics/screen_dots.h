// The dots of the graphics screen as CGA display memory holds them, read
// independently of the dot services, for comparing whole screens.
#pragma once

#include <compare>
#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include "support/machine.h"

namespace verimont::testing {

struct Dot
{
    int row = 0;
    int column = 0;
    auto operator<=>(const Dot&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Dot& dot)
{
    return out << "(" << dot.row << "," << dot.column << ")";
}

// The colour of a dot in mode 4 (`four_colours`) or mode 6.
inline int dot_colour(std::span<const std::uint8_t> memory, bool four_colours, int row, int column)
{
    const int bits = four_colours ? 2 : 1;
    const int per_byte = 8 / bits;
    const int offset = (row % 2) * 8192 + 80 * (row / 2) + column / per_byte;
    const int shift = 8 - bits * (column % per_byte + 1);
    return (memory[offset] >> shift) & ((1 << bits) - 1);
}

// Every dot that is not background, row by row, in the mode of the screen
// mode letter ('M' mode 4, otherwise mode 6).
inline std::vector<Dot> set_dots(Machine& machine)
{
    const bool four_colours = machine.rt().screen_mode == 'M';
    const int columns = four_colours ? 320 : 640;
    const std::span<const std::uint8_t> memory = machine.pc().cga_memory();
    std::vector<Dot> dots;
    for (int row = 0; row < 200; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (dot_colour(memory, four_colours, row, column) != 0) {
                dots.push_back(Dot{row, column});
            }
        }
    }
    return dots;
}

}  // namespace verimont::testing
