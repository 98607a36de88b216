// The frame file and its index as a readable source.
//
//   # comment
//   terminator "~"            the frame terminator (the configuration's last byte)
//   index-align right         offsets in the index: right (blanks before), left, zero
//   index-end "\r\n"          the two bytes that end each index record
//   index-records 900         how many records (default: the highest number + 1)
//   index-trailer "\x1A"      bytes after the last index record
//
//   frame 799                 a frame; its text follows, one "|" line a line
//   |  1  Practice mode       of text; the lines are joined with CR LF
//   |  0  Exit
//   bytes "\r\n"              bytes of the frame file between texts
//   frame 812 813             one text that several numbers point at
//   frame 5 unterminated      a text that runs to the end of the file
//   index 17 "  12345\r\n"    an index record taken exactly as it stands
//
// Texts and quoted bytes use the escapes of text_escapes.h. Each frame's
// text is written to the frame file followed by the terminator (unless
// unterminated), and the items follow each other in the order of the source.
// Numbers without a frame get "-1" records.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace verimont::frametool {

// Frame numbers go from 0 to this (what a numeric literal of the script can name).
inline constexpr std::int32_t kLargestFrameNumber = 32767;

enum class IndexAlign
{
    right,
    left,
    zero
};

struct FrameText
{
    std::vector<std::int32_t> numbers;
    std::string text;
    bool terminated = true;
    int line = 0;  // where the source declares it (0: not from a source)
};

struct FillerBytes
{
    std::string bytes;
};

using FrameItem = std::variant<FrameText, FillerBytes>;

struct FrameSource
{
    char terminator = 0;
    IndexAlign index_align = IndexAlign::right;
    std::string index_end = "\r\n";
    std::optional<std::int32_t> index_records;
    std::string index_trailer;
    std::vector<FrameItem> items;
    std::map<std::int32_t, std::string> raw_records;  // number: the nine bytes
};

// Throws authoring::SourceError naming the source and line.
FrameSource parse_frame_source(std::string_view source, std::string_view source_name);
std::string format_frame_source(const FrameSource& frames);

}  // namespace verimont::frametool
