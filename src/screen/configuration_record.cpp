/*
 * Turns the raw bytes of a configuration record into a RuntimeConfig by walking kConfigFields,
 * whose entries say where the bytes lie, how to read them and which member receives them. The
 * compile-time check on that table is what lets the decoder slice the record without testing
 * bounds.
 */
#include "screen/configuration_record.h"

#include "runtime/operands.h"

namespace verimont::screen {

namespace {

// Each field must start where the one before it ended: offset 1 with width 6 demands 7 next. A
// gap, an overlap or a wrong total stops the build.
constexpr bool fields_cover_the_record()
{
    int next_offset = 0;
    for (const ConfigField& field : kConfigFields) {
        if (field.offset != next_offset) {
            return false;
        }
        next_offset += field.width;
    }
    return next_offset == kConfigRecordBytes;
}
static_assert(fields_cover_the_record());

}  // namespace

ConfigRecord blank_configuration_record()
{
    ConfigRecord record{};
    record.fill(' ');
    return record;
}

std::int16_t decode_number_field(std::span<const std::uint8_t, kNumberFieldBytes> bytes)
{
    // The extra byte stays zero and ends the conversion, since the record has no NULs of its own;
    // three blanks give 0.
    std::array<char, kNumberFieldBytes + 1> text{};
    for (int i = 0; i < kNumberFieldBytes; ++i) {
        text[i] = static_cast<char>(bytes[i]);
    }
    return runtime::decimal_to_int16(text.data());
}

RuntimeConfig decode_configuration(const ConfigRecord& record)
{
    RuntimeConfig config;
    for (const ConfigField& field : kConfigFields) {
        const std::span<const std::uint8_t> bytes =
            std::span(record).subspan(field.offset, field.width);
        switch (field.encoding) {
            case FieldEncoding::character:
                config.*field.character = static_cast<char>(bytes[0]);
                break;
            case FieldEncoding::text: {
                std::array<char, 4>& text = config.*field.text;
                text = {};
                for (int i = 0; i < field.width && bytes[i] != 0; ++i) {
                    text[i] = static_cast<char>(bytes[i]);
                }
                break;
            }
            case FieldEncoding::number:
                config.*field.number = decode_number_field(bytes.first<kNumberFieldBytes>());
                break;
            case FieldEncoding::unused:
                break;
        }
    }
    return config;
}

}  // namespace verimont::screen
