// The clock reading that every read of the clock overwrites.
#pragma once

#include <array>
#include <cstdint>

namespace verimont::clock {

inline constexpr int kClockTextBytes = 50;

struct ClockReading
{
    std::int16_t year = 0;
    std::int16_t month = 0;
    std::int16_t day = 0;
    std::int16_t hour = 0;
    std::int16_t minute = 0;
    std::int16_t second = 0;
    std::int16_t hundredths = 0;
    // The 29-character date/time text, NUL-terminated.
    std::array<char, kClockTextBytes> text{};
};

}  // namespace verimont::clock
