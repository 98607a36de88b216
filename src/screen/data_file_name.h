// Names of the data files, built from the base name: the configuration
// record, the frame file and index, and the print file.
#pragma once

#include <array>
#include <string_view>

#include "runtime/runtime.h"

namespace verimont::screen {

// The base name (at most 15 characters in its record) and a suffix of at
// most 4 characters (".CFG", ".FRM", a full stop and three characters).
inline constexpr int kDataFileNameBytes = runtime::kBaseNameBytes + 4;

struct DataFileName
{
    std::array<char, kDataFileNameBytes> text{};
    const char* c_str() const { return text.data(); }
};

// The base name followed by `suffix`, cut to fit.
DataFileName data_file_name(const runtime::Runtime& rt, std::string_view suffix);

}  // namespace verimont::screen
