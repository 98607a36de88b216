#include "screen/text_display.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "frames/frames.h"
#include "runtime/operands.h"
#include "runtime/variables.h"
#include "screen/highlight.h"
#include "screen/screen_operations.h"

namespace verimont::screen {
namespace {

constexpr int kRowOperand = 0;
constexpr int kColumnOperand = 1;
constexpr int kForegroundOperand = 2;
constexpr int kBackgroundOperand = 3;
constexpr int kDirectionOperand = 4;
constexpr int kCountOperand = 5;
constexpr int kTextOperand = 6;
constexpr int kReverseOperand = 7;

constexpr int kMaxTextLength = frames::kFrameBufferBytes - 1;

// Attributes are kept as the 32-bit values they were computed as; the
// highlight switch compares those, the screen gets their low byte.
struct Attributes
{
    std::int32_t normal = 0;
    std::int32_t highlight = 0;
};

// Where the text starts; positions are passed on unclipped.
struct Origin
{
    std::int32_t row = 0;
    std::int32_t column = 0;
};

Attributes choose_attributes(State& rt)
{
    if (!colour_display(rt)) {
        const bool reverse = runtime::operand_present(rt, kReverseOperand);
        return {reverse ? kMonochromeReverse : kMonochromeNormal, kMonochromeReverse};
    }
    const std::int32_t background = runtime::operand_value(rt, kBackgroundOperand);
    return {colour_attribute(background, runtime::operand_value(rt, kForegroundOperand)),
            colour_attribute(background, runtime::operand_value(rt, kCountOperand))};
}

// Copies at most a frame buffer's worth of `text` to the start of the
// buffer.
void copy_to_buffer(State& rt, std::string_view text)
{
    auto& buffer = rt.frame_file.buffer;
    const std::size_t length = std::min<std::size_t>(text.size(), kMaxTextLength);
    // Forward copy: an element moves towards the start of the same buffer.
    std::copy_n(text.begin(), length, buffer.begin());
    buffer[length] = '\0';
}

std::string_view buffer_text_from(State& rt, std::int16_t start)
{
    auto& buffer = rt.frame_file.buffer;
    const std::size_t offset = std::clamp<std::int16_t>(start, 0, kMaxTextLength);
    return {buffer.data() + offset, strnlen(buffer.data() + offset, kMaxTextLength - offset)};
}

// A string variable's text: up to the first NUL inside its slot.
std::string_view slot_text(std::span<const char> slot)
{
    return slot.empty() ? std::string_view{}
                        : std::string_view{slot.data(), strnlen(slot.data(), slot.size())};
}

// Fills the frame buffer with the text that the text operand names and gives
// the repeat count: `count` for a literal or a string variable, 1 for a frame
// or a frame element. A missing frame or variable leaves the text empty.
std::int32_t fill_buffer(State& rt, std::int32_t count)
{
    const char* source = runtime::operand_text(rt, kTextOperand);
    rt.frame_file.buffer[0] = '\0';
    if (source[0] == '"') {
        // The text between the quotes; commas inside them were kept.
        const std::string_view quoted{source};
        copy_to_buffer(
            rt, quoted.size() < 2 ? std::string_view{} : quoted.substr(1, quoted.size() - 2));
        return count;
    }
    if (source[0] == '[') {
        copy_to_buffer(rt, buffer_text_from(rt, frames::frame_element(rt, source)));
        return 1;
    }
    if (static_cast<unsigned char>(source[0]) > '9') {
        const std::int16_t index = runtime::find_symbol(rt, source);
        const runtime::Symbol* symbol = runtime::symbol_at(rt, index);
        if (symbol == nullptr) {
            return count;
        }
        if (symbol->kind == 'S') {
            copy_to_buffer(rt, slot_text(runtime::string_slot(rt, index)));
            return count;
        }
        frames::load_frame(rt, symbol->value);
        return 1;
    }
    frames::load_frame(rt, runtime::decimal_to_int16(source));
    return 1;
}

void write_horizontally(State& rt, Origin origin, Attributes attributes, int count)
{
    const char* text = rt.frame_file.buffer.data();
    std::int64_t row = origin.row;
    std::int64_t offset = 0;
    std::int32_t current = attributes.normal;
    auto put = [&](char character, std::int32_t attribute, int repeat) {
        put_cells(rt, static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(attribute),
                  repeat);
    };
    for (int k = 0; text[k] != '\0'; ++k) {
        const char character = text[k];
        if (character == '\r') {
            ++row;
            offset = 0;
            continue;
        }
        if (character == '\n') {
            continue;
        }
        move_cursor(rt, as_position(row), as_position(origin.column + offset));
        if (character != rt.config.highlight_char) {
            put(character, current, count);
            ++offset;
        } else if (current == attributes.normal) {
            // The switch itself shows as a space before the highlighted run.
            put(' ', attributes.normal, 1);
            ++offset;
            current = attributes.highlight;
        } else {
            current = attributes.normal;
            if (!closes_highlight(text[k + 1])) {
                put(' ', attributes.normal, 1);
                ++offset;
            }
        }
    }
}

// One character a row downwards, the last one repeated below it; carriage
// returns and the highlight character are written like any other.
void write_vertically(State& rt, Origin origin, std::int32_t attribute, int count)
{
    const char* text = rt.frame_file.buffer.data();
    for (int i = 0; text[i] != '\0'; ++i) {
        for (int j = 0; j < count; ++j) {
            move_cursor(rt, as_position(std::int64_t{origin.row} + i + j), origin.column);
            put_cells(rt, static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(attribute),
                      1);
        }
    }
}

}  // namespace

void DISPLY(State& rt)
{
    const Origin origin{runtime::operand_value(rt, kRowOperand),
                        runtime::operand_value(rt, kColumnOperand)};
    const std::int32_t requested_count = runtime::operand_value(rt, kCountOperand);
    const Attributes attributes = choose_attributes(rt);
    const std::int32_t count = fill_buffer(rt, requested_count);
    rt.frame_file.buffer[kMaxTextLength] = '\0';  // the text always ends inside the buffer
    // Below 1 nothing is repeated; above a screenful the repeats are cut.
    const int repeat = static_cast<int>(std::clamp<std::int32_t>(count, 0, kMaxRepeatCount));
    if (runtime::operand_text(rt, kDirectionOperand)[0] == 'H') {
        write_horizontally(rt, origin, attributes, repeat);
    } else {
        write_vertically(rt, origin, attributes.normal, repeat);
    }
}

}  // namespace verimont::screen
