/*
 * Converts between a FrameSource and the pair of frame file and index, and looks up single frames
 * by number. Building lays out the texts first, because the index can be written only once their
 * offsets are known. Dumping goes the other way: it sorts the index records by offset, cuts the
 * frame file into texts and filler, and keeps as raw bytes what the source form cannot express.
 * Both directions format records with the same function, which is what makes a rebuilt index match
 * byte for byte.
 */
#include "frametool/frame_files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

#include "authoring/source_file.h"
#include "runtime/operands.h"

namespace verimont::frametool {

namespace {

// Seven bytes of offset and two that end the record, so record n starts at byte 9n. An end or a
// raw record of another length would shift all records after it.
constexpr std::size_t kIndexRecordBytes = 9;
constexpr std::size_t kOffsetBytes = 7;
constexpr std::int32_t kLargestOffset = 9'999'999;
constexpr std::int32_t kNoFrame = -1;

// The seven bytes of an offset (or -1) in the index's layout, and its end.
std::string index_record(std::int32_t value, IndexAlign align, std::string_view end)
{
    std::array<char, 16> text{};
    // For 1234 the layouts give "   1234", "1234   " and "0001234"; for -1 they give "     -1",
    // "-1     " and "-000001".
    const char* format = align == IndexAlign::right  ? "%7d"
                         : align == IndexAlign::left ? "%-7d"
                         : value < 0                 ? "-%06d"
                                                     : "%07d";
    // The negative zero-filled format writes the minus sign itself, so it needs the positive
    // value; passing -1 would print "--00001".
    std::snprintf(text.data(), text.size(), format,
                  align == IndexAlign::zero && value < 0 ? -value : value);
    return std::string(text.data(), kOffsetBytes) + std::string(end);
}

// The offset that a record gives the program: the decimal conversion of its
// first seven bytes.
std::int32_t record_value(std::string_view record)
{
    // The extra byte stays zero and ends the string for the conversion. The record must have at
    // least seven bytes, which both callers see to.
    std::array<char, kOffsetBytes + 1> text{};
    std::copy_n(record.begin(), kOffsetBytes, text.begin());
    return runtime::decimal_to_int32(text.data());
}

// The terminator is not part of the text returned. In "AB~CD" with "~" as terminator, start 0
// gives "AB", terminated, and start 3 gives "CD", unterminated. A start past the end would make
// substr throw, so callers check the offset first.
FrameRead text_at(std::string_view frame_file, std::size_t start, char terminator)
{
    const std::size_t end = frame_file.find(terminator, start);
    const bool terminated = end != std::string_view::npos;
    return {std::string(frame_file.substr(start, (terminated ? end : frame_file.size()) - start)),
            terminated};
}

// One more than the highest number in use, whether by a frame or a raw record. Building takes it
// as the default record count, and dumping compares against it to decide whether the count must be
// stated.
std::int32_t records_needed(const FrameSource& frames)
{
    std::int32_t needed = frames.raw_records.empty() ? 0 : frames.raw_records.rbegin()->first + 1;
    for (const FrameItem& item : frames.items) {
        if (const auto* frame = std::get_if<FrameText>(&item)) {
            for (std::int32_t number : frame->numbers) {
                needed = std::max(needed, number + 1);
            }
        }
    }
    return needed;
}

// Tries each layout on all the records and takes the one that reproduces the most. A tie keeps the
// earlier layout, and an empty index gives right. Seven-digit offsets look alike in all three and
// so decide nothing.
IndexAlign most_common_align(const std::vector<std::string_view>& records,
                             const std::vector<std::int32_t>& values, std::string_view end)
{
    IndexAlign best = IndexAlign::right;
    std::size_t best_matches = 0;
    for (IndexAlign align : {IndexAlign::right, IndexAlign::left, IndexAlign::zero}) {
        std::size_t matches = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            matches += index_record(values[i], align, end) == records[i] ? 1 : 0;
        }
        if (matches > best_matches) {
            best = align;
            best_matches = matches;
        }
    }
    return best;
}

}  // namespace

std::optional<FrameRead> read_frame(const FrameFiles& files, std::int32_t n, char terminator)
{
    const std::size_t record = static_cast<std::size_t>(n) * kIndexRecordBytes;
    // Only the seven offset bytes must be there, so a last record cut off before its end bytes can
    // still be read. A negative n makes the product above meaningless, but it is refused before
    // that is used.
    if (n < 0 || record + kOffsetBytes > files.index_file.size()) {
        return std::nullopt;
    }
    const std::int32_t offset = record_value(std::string_view(files.index_file).substr(record));
    if (offset < 0 || static_cast<std::size_t>(offset) >= files.frame_file.size()) {
        return std::nullopt;
    }
    return text_at(files.frame_file, static_cast<std::size_t>(offset), terminator);
}

FrameFiles build_frame_files(const FrameSource& frames, std::string_view source_name)
{
    FrameFiles files;
    std::map<std::int32_t, std::int32_t> offsets;
    for (const FrameItem& item : frames.items) {
        const auto* frame = std::get_if<FrameText>(&item);
        if (frame == nullptr) {
            files.frame_file += std::get<FillerBytes>(item).bytes;
            continue;
        }
        // Only the start has to fit in seven digits; the text itself may run beyond. The test also
        // keeps the casts to 32 bits below in range.
        if (files.frame_file.size() > static_cast<std::size_t>(kLargestOffset)) {
            throw authoring::SourceError(source_name, frame->line,
                                         "the frame starts past offset 9999999, which the "
                                         "index cannot hold");
        }
        // The size before the text is appended is the frame's offset, and all its numbers share
        // it.
        for (std::int32_t number : frame->numbers) {
            offsets[number] = static_cast<std::int32_t>(files.frame_file.size());
        }
        files.frame_file += frame->text;
        if (frame->terminated) {
            files.frame_file += frames.terminator;
        }
    }

    const std::int32_t needed = records_needed(frames);
    const std::int32_t records = frames.index_records.value_or(needed);
    if (records < needed) {
        throw authoring::SourceError(source_name, 0,
                                     "index-records " + std::to_string(records) +
                                         " leaves out frame " + std::to_string(needed - 1));
    }
    for (std::int32_t n = 0; n < records; ++n) {
        // A raw record takes precedence over a frame of the same number.
        const auto raw = frames.raw_records.find(n);
        const auto offset = offsets.find(n);
        files.index_file += raw != frames.raw_records.end()
                                ? raw->second
                                : index_record(offset != offsets.end() ? offset->second : kNoFrame,
                                               frames.index_align, frames.index_end);
    }
    files.index_file += frames.index_trailer;
    return files;
}

FrameSource dump_frame_files(const FrameFiles& files, char terminator)
{
    FrameSource frames;
    frames.terminator = terminator;
    const std::string_view index = files.index_file;
    // Bytes left after the last whole record become the trailer: an index of 8101 bytes is 900
    // records and one trailing byte.
    const std::size_t record_count = index.size() / kIndexRecordBytes;
    if (record_count > static_cast<std::size_t>(kLargestFrameNumber) + 1) {
        throw std::runtime_error("the index holds " + std::to_string(record_count) +
                                 " records, more than frame numbers go to (" +
                                 std::to_string(kLargestFrameNumber) + ")");
    }
    frames.index_trailer = index.substr(record_count * kIndexRecordBytes);

    std::vector<std::string_view> records;
    std::vector<std::int32_t> values;
    for (std::size_t n = 0; n < record_count; ++n) {
        records.push_back(index.substr(n * kIndexRecordBytes, kIndexRecordBytes));
        values.push_back(record_value(records.back()));
    }
    if (!records.empty()) {
        // The first record sets the end for all; records that end differently fail the comparison
        // below and are kept raw.
        frames.index_end = records.front().substr(kOffsetBytes);
    }
    frames.index_align = most_common_align(records, values, frames.index_end);

    // Frame numbers by the text offset they point at, in file order.
    std::map<std::int32_t, std::vector<std::int32_t>> texts;
    for (std::size_t n = 0; n < record_count; ++n) {
        const auto number = static_cast<std::int32_t>(n);
        // A record may be reduced to its value only if formatting that value gives the same nine
        // bytes. In a right-aligned index, "0001234" fails this and stays raw.
        const bool regular =
            index_record(values[n], frames.index_align, frames.index_end) == records[n];
        // Nothing is stored, since building writes a "-1" record for any number without a frame.
        if (regular && values[n] == kNoFrame) {
            continue;
        }
        if (regular && values[n] >= 0 &&
            static_cast<std::size_t>(values[n]) < files.frame_file.size()) {
            texts[values[n]].push_back(number);
        } else {
            frames.raw_records[number] = std::string(records[n]);
        }
    }

    const std::string_view frame_file = files.frame_file;
    std::size_t covered = 0;  // bytes of the frame file written as items so far
    for (auto& [offset, numbers] : texts) {
        const auto start = static_cast<std::size_t>(offset);
        // The map yields offsets in ascending order, so comparing with the end of the previous
        // text is enough. After "AB~" at offset 0, covered is 3: a record pointing at 1 or 2 goes
        // raw, one pointing at 3 starts its own text.
        if (start < covered) {  // inside the text before: kept as raw records
            for (std::int32_t number : numbers) {
                frames.raw_records[number] = std::string(records[number]);
            }
            continue;
        }
        // Bytes that no record points at must be kept as filler, or the texts after them would
        // move to other offsets.
        if (start > covered) {
            frames.items.emplace_back(
                FillerBytes{std::string(frame_file.substr(covered, start - covered))});
        }
        FrameRead read = text_at(frame_file, start, terminator);
        covered = start + read.text.size() + (read.terminated ? 1 : 0);
        FrameText frame;
        frame.numbers = std::move(numbers);
        frame.text = std::move(read.text);
        frame.terminated = read.terminated;
        frames.items.emplace_back(std::move(frame));
    }
    if (covered < frame_file.size()) {
        frames.items.emplace_back(FillerBytes{std::string(frame_file.substr(covered))});
    }

    // Must come after the items and raw records are complete. If the highest frame is 812 but the
    // index has 900 records, 813 would be the default, so 900 is stored to bring back the "-1"
    // records at the end.
    if (static_cast<std::int32_t>(record_count) != records_needed(frames)) {
        frames.index_records = static_cast<std::int32_t>(record_count);
    }
    return frames;
}

void write_frame_files(const FrameFiles& files, const std::filesystem::path& base)
{
    // The extensions are appended to copies of the base, so a dot already in its name is kept.
    std::filesystem::path frame_path = base;
    std::filesystem::path index_path = base;
    authoring::write_whole_file(frame_path += ".FRM", files.frame_file);
    authoring::write_whole_file(index_path += ".IND", files.index_file);
}

}  // namespace verimont::frametool
