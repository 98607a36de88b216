// The layout of the 51-byte configuration record: where each field sits, how
// it is encoded, and the RuntimeConfig member it decodes into. The program's
// start-up and the configuration authoring tool share this one table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "screen/screen_records.h"

namespace verimont::screen {

inline constexpr int kConfigRecordBytes = 51;
inline constexpr int kNumberFieldBytes = 3;

enum class FieldEncoding
{
    character,  // one byte, taken as a character (case matters)
    text,       // characters, cut at a zero byte
    number,     // three bytes of decimal text
    unused,     // bytes that nothing reads
};

struct ConfigField
{
    std::string_view name;
    int offset = 0;
    int width = 0;
    FieldEncoding encoding = FieldEncoding::unused;
    char RuntimeConfig::*character = nullptr;
    std::array<char, 4> RuntimeConfig::*text = nullptr;
    std::int16_t RuntimeConfig::*number = nullptr;
};

// Every byte of the record belongs to exactly one field; in offset order.
inline constexpr std::array<ConfigField, 20> kConfigFields{{
    {"display_kind", 0, 1, FieldEncoding::character, &RuntimeConfig::display_kind},
    {"unused_1", 1, 6, FieldEncoding::unused},
    {"printer_target", 7, 3, FieldEncoding::text, nullptr, &RuntimeConfig::printer_target},
    {"demo_delay", 10, 3, FieldEncoding::number, nullptr, nullptr, &RuntimeConfig::demo_delay},
    {"enter_key", 13, 3, FieldEncoding::number, nullptr, nullptr, &RuntimeConfig::enter_key},
    {"alternate_key", 16, 3, FieldEncoding::number, nullptr, nullptr,
     &RuntimeConfig::alternate_key},
    {"highlight_char", 19, 1, FieldEncoding::character, &RuntimeConfig::highlight_char},
    {"key_mode", 20, 1, FieldEncoding::character, &RuntimeConfig::key_mode},
    {"unused_21", 21, 1, FieldEncoding::unused},
    {"escape_key_12", 22, 3, FieldEncoding::number, nullptr, nullptr,
     &RuntimeConfig::escape_key_12},
    {"unused_25", 25, 3, FieldEncoding::unused},
    {"escape_key_11", 28, 3, FieldEncoding::number, nullptr, nullptr,
     &RuntimeConfig::escape_key_11},
    {"box_top_left", 31, 3, FieldEncoding::number, nullptr, nullptr, &RuntimeConfig::box_top_left},
    {"box_horizontal", 34, 3, FieldEncoding::number, nullptr, nullptr,
     &RuntimeConfig::box_horizontal},
    {"box_top_right", 37, 3, FieldEncoding::number, nullptr, nullptr,
     &RuntimeConfig::box_top_right},
    {"box_vertical", 40, 3, FieldEncoding::number, nullptr, nullptr, &RuntimeConfig::box_vertical},
    {"box_bottom_left", 43, 3, FieldEncoding::number, nullptr, nullptr,
     &RuntimeConfig::box_bottom_left},
    {"box_bottom_right", 46, 3, FieldEncoding::number, nullptr, nullptr,
     &RuntimeConfig::box_bottom_right},
    {"type_ahead", 49, 1, FieldEncoding::character, &RuntimeConfig::type_ahead},
    {"frame_terminator", 50, 1, FieldEncoding::character, &RuntimeConfig::frame_terminator},
}};

using ConfigRecord = std::array<std::uint8_t, kConfigRecordBytes>;

// A record of 51 blanks: what a missing or short record reads as.
ConfigRecord blank_configuration_record();

// A number field: at most three characters (fewer before a zero byte) read
// with the decimal conversion.
std::int16_t decode_number_field(std::span<const std::uint8_t, kNumberFieldBytes> bytes);

RuntimeConfig decode_configuration(const ConfigRecord& record);

}  // namespace verimont::screen
