// The frame tool: any frame file and index it dumps build back from the
// dumped source byte for byte.
//
// Input: terminator byte, then FRM "\n--\n" IND.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "authoring/source_file.h"
#include "frametool/frame_files.h"
#include "frametool/frame_source.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace verimont;
    if (size == 0) {
        return 0;
    }
    const char terminator = static_cast<char>(data[0]);
    const auto parts = fuzz::parts_of(fuzz::bytes_of(data + 1, size - 1), 2);
    const frametool::FrameFiles files{std::string(parts[0]), std::string(parts[1])};
    std::string source;
    try {
        source = frametool::format_frame_source(frametool::dump_frame_files(files, terminator));
    } catch (const std::runtime_error&) {
        return 0;  // an index of more records than frame numbers go to: refused
    }
    const frametool::FrameFiles built =
        frametool::build_frame_files(frametool::parse_frame_source(source, "dumped"), "dumped");
    fuzz::check(built.frame_file == files.frame_file, "build(dump(files)) is the frame file");
    fuzz::check(built.index_file == files.index_file, "build(dump(files)) is the index");
    return 0;
}
