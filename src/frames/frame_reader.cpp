// Frames are read through the index: record n, nine bytes at 9 x n, holds the
// offset of frame n's text in the frame file as decimal text ("-1" for a
// number without a frame). The text runs from that offset up to the frame
// terminator that the configuration record names, and is read afresh on
// every load.
#include <algorithm>
#include <array>
#include <cstdint>

#include "frames/frames.h"
#include "runtime/data_files.h"
#include "runtime/messages.h"
#include "runtime/operands.h"

namespace verimont::frames {

namespace {

constexpr int kIndexRecordBytes = 9;
constexpr int kIndexOffsetBytes = 7;  // the offset text; the last two bytes are not read
constexpr int kMaxFrameCharacters = kFrameBufferBytes - 1;
constexpr std::int32_t kNoFrame = -1;

// The frame file offset that index record n gives, or kNoFrame when the
// record says "-1" or cannot be read: a negative number, a number past the
// end of the index, or no index open.
std::int32_t frame_offset(State& rt, std::int32_t n)
{
    const std::int64_t record_offset = std::int64_t{kIndexRecordBytes} * n;
    if (n < 0 || record_offset > INT32_MAX) {
        return kNoFrame;
    }
    const platform::FileHandle index = rt.frame_file.index_handle;
    if (rt.pc.seek_file(index, static_cast<std::int32_t>(record_offset),
                        platform::SeekOrigin::start) < 0) {
        return kNoFrame;
    }
    std::array<std::uint8_t, kIndexOffsetBytes + 1> text{};
    if (rt.pc.read_file(index, text.data(), kIndexOffsetBytes) != kIndexOffsetBytes) {
        return kNoFrame;
    }
    return runtime::decimal_to_int32(reinterpret_cast<const char*>(text.data()));
}

}  // namespace

void open_frame_files(State& rt)
{
    rt.frame_file.frame_handle = runtime::open_data_file_or_end(rt, ".FRM");
    rt.frame_file.index_handle = runtime::open_data_file_or_end(rt, ".IND");
}

std::int32_t load_frame(State& rt, std::int32_t n)
{
    const std::int32_t offset = frame_offset(rt, n);
    const platform::FileHandle frames = rt.frame_file.frame_handle;
    if (offset == kNoFrame || rt.pc.seek_file(frames, offset, platform::SeekOrigin::start) < 0) {
        runtime::print_message(rt, "\nERROR, FRAME %ld NOT FOUND", static_cast<long>(n));
        return kNoFrame;
    }
    // One read of as much as the buffer can take, then the text up to the
    // terminator: the same buffer contents as reading a byte at a time until
    // the terminator, which is replaced by the NUL. A text without its
    // terminator ends at the end of the file or after 1920 characters.
    std::array<std::uint8_t, kFrameBufferBytes> scratch{};
    const int count = std::max(0, rt.pc.read_file(frames, scratch.data(), kFrameBufferBytes));
    const auto* text_end = scratch.data() + std::min(count, kMaxFrameCharacters);
    const auto* terminator = std::find(scratch.data(), scratch.data() + count,
                                       static_cast<std::uint8_t>(rt.frame_file.terminator));
    const int length = static_cast<int>(std::min(terminator, text_end) - scratch.data());
    std::copy_n(scratch.data(), length, rt.frame_file.buffer.data());
    rt.frame_file.buffer[length] = 0;
    return 0;
}

void close_frame_files(State& rt)
{
    for (platform::FileHandle* file : {&rt.frame_file.frame_handle, &rt.frame_file.index_handle}) {
        if (*file != platform::kNoFile) {
            rt.pc.close_file(*file);
            *file = platform::kNoFile;
        }
    }
}

}  // namespace verimont::frames
