// The frame file and its index: frames and frame elements.
#pragma once

#include <cstdint>

#include "runtime/runtime.h"

namespace verimont::frames {

// Opens base name + ".FRM" and ".IND"; ends the program when one cannot be opened.
void open_frame_files(runtime::Runtime& rt);
// Reads frame n into the frame buffer; -1 (buffer unchanged) when it does not exist.
std::int32_t load_frame(runtime::Runtime& rt, std::int32_t n);
// Loads frame F of an element reference "[E]F" and gives the offset in the
// frame buffer of element E, NUL-terminated in place.
std::int16_t frame_element(runtime::Runtime& rt, const char* reference);
void close_frame_files(runtime::Runtime& rt);

void GETFRM(runtime::Runtime& rt);

}  // namespace verimont::frames
