// The frame file and its index: frames and frame elements.
#pragma once

#include <cstdint>

#include "frames/state.h"

namespace verimont::frames {

// Opens base name + ".FRM" and ".IND"; ends the program when one cannot be opened.
void open_frame_files(State& rt);
// Reads frame n into the frame buffer; -1 (buffer unchanged) when it does not exist.
std::int32_t load_frame(State& rt, std::int32_t n);
// Loads frame F of an element reference "[E]F" and gives the offset in the
// frame buffer of element E, NUL-terminated in place.
std::int16_t frame_element(State& rt, const char* reference);
void close_frame_files(State& rt);

void GETFRM(State& rt);

}  // namespace verimont::frames
