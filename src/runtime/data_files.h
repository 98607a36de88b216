// The data files named after the base name (the configuration record, the
// frame file and index, the print file), and the one way start-up opens
// one: a file that cannot be opened ends the program.
#pragma once

#include <array>
#include <string_view>

#include "runtime/state.h"

namespace verimont::runtime {

// The exit status after a data file could not be opened at start-up.
inline constexpr int kUnableToOpenExitStatus = 2;

// The base name (at most 15 characters in its record) and a suffix of at
// most 4 characters (".CFG", ".FRM", a full stop and three characters).
inline constexpr int kDataFileNameBytes = kBaseNameBytes + 4;

struct DataFileName
{
    std::array<char, kDataFileNameBytes> text{};
    const char* c_str() const { return text.data(); }
};

// The base name followed by `suffix`, cut to fit.
DataFileName data_file_name(const State& rt, std::string_view suffix);

// Opens the base name followed by `suffix` for reading; when it cannot be
// opened, writes "Unable to open NAME" on a new line and ends the program.
platform::FileHandle open_data_file_or_end(State& rt, std::string_view suffix);

}  // namespace verimont::runtime
