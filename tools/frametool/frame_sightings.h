// The explanation frames a screen shows, read from its text cells: frames
// whose text is their own number after a '#' ("#501"), each with where it
// starts and the room its page leaves it there. The room reaches as far
// right as the background under the frame's first cell runs (the screen's
// edge in a graphics mode, which has no backgrounds), and down to the first
// row where the page shows anything else in those columns (a character that
// is no frame's, another background) or the box ends.
#pragma once

#include <cstdint>
#include <vector>

#include "frametool/bench.h"
#include "frametool/program_frames.h"

namespace verimont::frametool {

inline constexpr char kFrameMarker = '#';
inline constexpr int kScreenRows = 25;

// A frame seen on the screen, the room its page leaves it, and the last row
// of the box it stands on (the rows its background runs down to).
struct Sighting
{
    std::int32_t frame = 0;
    ScreenArea area;
    int box_bottom = 0;
};

// Every frame the screen shows, in reading order.
std::vector<Sighting> sightings_on(const Bench& bench);

}  // namespace verimont::frametool
