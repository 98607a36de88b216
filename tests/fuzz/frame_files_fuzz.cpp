// The frame file and its index from the input, written into the drive
// folder, then frames and elements looked up by every line of references:
// load_frame, frame_element, GETFRM and DISPLY of the frame. The program's
// reading of a frame agrees with the frame tool's wherever the tool finds a
// text.
//
// Input: FRM "\n--\n" IND "\n--\n" terminator, then one reference a line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "app/declarations.h"
#include "app/statements.h"
#include "frames/frames.h"
#include "frametool/frame_files.h"
#include "fuzz_support.h"
#include "runtime/operands.h"
#include "screen/text_display.h"
#include "support/machine.h"

namespace {

using namespace verimont;

constexpr std::size_t kMaxReferences = 16;
// One byte of the buffer is left for the closing NUL, so a longer text is expected cut to this
// length.
constexpr int kMaxFrameCharacters = frames::kFrameBufferBytes - 1;

// Looks for a NUL from the given offset to the end of the whole buffer. The offset must lie within
// the buffer, since it is added to an iterator unchecked.
bool buffer_terminated(const frames::State& rt, int from)
{
    const auto& buffer = rt.frame_file.buffer;
    return std::find(buffer.begin() + from, buffer.end(), '\0') != buffer.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parts = fuzz::parts_of(fuzz::bytes_of(data, size), 3);
    // parts_of returns exactly three parts even for an input with no separators, so parts[2]
    // exists but may be empty.
    const char terminator = parts[2].empty() ? '~' : parts[2][0];
    const frametool::FrameFiles files{std::string(parts[0]), std::string(parts[1])};

    testing::Machine machine;
    graphics::State& rt = machine.rt();
    std::strcpy(rt.base_name.data(), "KW52");
    rt.frame_file.terminator = terminator;
    machine.write_file("KW52.FRM", files.frame_file);
    machine.write_file("KW52.IND", files.index_file);
    frames::open_frame_files(rt);
    app::declare_variables(rt);
    app::Statements statements(rt);

    // The first character was the terminator and is dropped: "~12\nKEY" gives the references "12"
    // and "KEY". The min keeps substr from throwing on an empty part.
    auto references = fuzz::lines_of(parts[2].substr(std::min<std::size_t>(1, parts[2].size())));
    references.resize(std::min(references.size(), kMaxReferences));
    // The runtime state is shared by all references of one input, so each lookup starts from what
    // the last one left in the buffer.
    for (const std::string& reference : references) {
        const std::int32_t number = runtime::decimal_to_int32(reference.c_str());
        const std::int32_t loaded = frames::load_frame(rt, number);
        fuzz::check(buffer_terminated(rt, 0), "frame buffer NUL-terminated");
        const std::optional<frametool::FrameRead> read =
            frametool::read_frame(files, number, terminator);
        // The comparison goes one way: where the tool finds no frame, the result of load_frame is
        // left open.
        if (read) {
            fuzz::check(loaded == 0, "a frame the tool reads loads");
            const std::string expected = read->text.substr(0, kMaxFrameCharacters);
            // strlen stops at the first NUL, so the lengths can differ when the text itself holds
            // one. For "AB\0CD" the buffer measures 2 against 5, and the check below compares just
            // "AB".
            fuzz::check(std::strlen(rt.frame_file.buffer.data()) == expected.size() ||
                            expected.find('\0') != std::string::npos,
                        "the loaded frame has the tool's length");
            fuzz::check(std::memcmp(rt.frame_file.buffer.data(), expected.data(),
                                    std::strlen(rt.frame_file.buffer.data())) == 0,
                        "the loaded frame is the tool's text");
        }

        const std::int16_t start = frames::frame_element(rt, reference.c_str());
        // This range check comes first because buffer_terminated needs a valid offset.
        fuzz::check(start >= 0 && start < frames::kFrameBufferBytes, "element inside the buffer");
        fuzz::check(buffer_terminated(rt, start), "element NUL-terminated in the buffer");

        statements.run(frames::GETFRM, ("KEYSTR," + reference).c_str());
        statements.run(frames::GETFRM, ("RESPAR," + reference).c_str());
        // Keeps the two numbers within 0 to 24 and 0 to 79: a reference of 12 characters gives
        // "12,4".
        const std::string place =
            std::to_string(reference.size() % 25) + "," + std::to_string(reference.size() * 7 % 80);
        statements.run(screen::DISPLY, (place + ",7,0,H,14," + reference).c_str());
        // Passing true adds the string slot and pool checks to those of the counters and operands.
        fuzz::check_runtime_invariants(rt, true);
    }
    frames::close_frame_files(rt);
    return 0;
}
