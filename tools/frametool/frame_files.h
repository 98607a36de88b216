// The frame file and index built from a FrameSource, and a FrameSource read
// back from the two files, such that building it gives both files again byte
// for byte.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "frametool/frame_source.h"

namespace verimont::frametool {

struct FrameFiles
{
    std::string frame_file;  // .FRM
    std::string index_file;  // .IND
};

// A frame's text as the program finds it: from the offset of its index
// record up to the terminator, or to the end of the file without one.
struct FrameRead
{
    std::string text;
    bool terminated = true;
};

// Frame n; nothing for a "-1" record, a number past the index, or an offset
// outside the frame file.
std::optional<FrameRead> read_frame(const FrameFiles& files, std::int32_t n, char terminator);

// Throws authoring::SourceError (naming `source_name`) for a source whose
// files cannot be written: an offset past seven digits, too few records.
FrameFiles build_frame_files(const FrameSource& frames, std::string_view source_name);

// Writes BASE.FRM and BASE.IND (`base` a path without extension).
void write_frame_files(const FrameFiles& files, const std::filesystem::path& base);

// Every index record that points at the start of a text in the frame file is
// written as that frame; records in another layout, or pointing elsewhere
// (inside another text, past the end), are kept as they stand. Throws
// std::runtime_error for an index of more records than frame numbers go to.
FrameSource dump_frame_files(const FrameFiles& files, char terminator);

}  // namespace verimont::frametool
