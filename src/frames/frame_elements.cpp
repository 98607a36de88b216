// Elements of a frame and GETFRM. An element reference "[E]F" names element
// E of frame F; elements are written as "@" text "@" pairs, so element E is
// the text after the (2E + 1)-th "@" up to the next one.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "frames/frames.h"
#include "runtime/operands.h"
#include "runtime/variables.h"

namespace verimont::frames {

namespace {

constexpr char kElementDelimiter = '@';
constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;

// A variable name in a reference is read up to the longest variable reference.
constexpr int kNameBytes = 30;

// A frame or element number from `text` (`length` characters of it): a
// variable's value when it begins above "9", else the 16-bit decimal
// conversion, which stops at the "]" or the end of the text by itself.
std::int32_t reference_part_value(State& rt, const char* text, std::size_t length)
{
    if (length == 0 || text[0] <= '9') {
        return runtime::decimal_to_int16(length == 0 ? "" : text);
    }
    std::array<char, kNameBytes> name{};
    std::copy_n(text, std::min<std::size_t>(length, kNameBytes - 1), name.begin());
    return runtime::numeric_value(rt, runtime::find_symbol(rt, name.data()));
}

// Where the text in the frame buffer ends, from `from`: its NUL, or the end
// of the buffer should a NUL be missing.
int text_end(const FrameFile& frame_file, int from)
{
    const auto begin = frame_file.buffer.begin() + from;
    return static_cast<int>(std::find(begin, frame_file.buffer.end() - 1, 0) -
                            frame_file.buffer.begin());
}

}  // namespace

std::int16_t frame_element(State& rt, const char* reference)
{
    // "[E]F"; without the "]" the whole rest is E and F is empty (frame 0).
    std::string_view text(reference);
    text.remove_prefix(std::min<std::size_t>(1, text.size()));
    const std::size_t close = std::min(text.find(']'), text.size());
    const std::string_view element_text = text.substr(0, close);
    const std::string_view frame_text = text.substr(std::min(close + 1, text.size()));

    const auto element = static_cast<std::int16_t>(
        reference_part_value(rt, element_text.data(), element_text.size()));
    load_frame(rt, reference_part_value(rt, frame_text.data(), frame_text.size()));

    FrameFile& frame_file = rt.frame_file;
    const int end = text_end(frame_file, 0);
    const int delimiters_to_pass = 2 * element + 1;
    int start = 0;
    for (int passed = 0; passed < delimiters_to_pass && start < end; ++start) {
        if (frame_file.buffer[start] == kElementDelimiter) {
            ++passed;
        }
    }
    const auto element_end = std::find(frame_file.buffer.begin() + start,
                                       frame_file.buffer.begin() + end, kElementDelimiter);
    *element_end = 0;
    return static_cast<std::int16_t>(start);
}

void GETFRM(State& rt)
{
    const std::span<char> target =
        runtime::string_slot(rt, runtime::find_symbol(rt, runtime::operand_text(rt, 0)));
    const char* source = runtime::operand_text(rt, 1);
    int start = 0;
    if (source[0] == '[') {
        start = frame_element(rt, source);
    } else {
        load_frame(rt, reference_part_value(rt, source, std::strlen(source)));
    }

    if (target.empty()) {
        return;
    }
    const int declared_length = static_cast<int>(target.size()) - 1;
    const FrameFile& frame_file = rt.frame_file;
    const int end = text_end(frame_file, start);
    int length = 0;
    for (int i = start; i < end && length < declared_length; ++i) {
        const char c = frame_file.buffer[i];
        if (c != kCarriageReturn && c != kLineFeed) {
            target[length++] = c;
        }
    }
    target[length] = 0;
}

}  // namespace verimont::frames
