/*
 * Reads and writes whole files as raw bytes, splits text into lines and puts file and line into
 * error messages. The lines are views into the caller's text, so a string from read_whole_file
 * must outlive what split_lines makes of it.
 */
#include "authoring/source_file.h"

#include <fstream>
#include <iterator>

#include "authoring/text_escapes.h"

namespace verimont::authoring {

namespace {

std::string located(std::string_view file, int line, std::string_view message)
{
    std::string text(file);
    if (line > 0) {
        text += ':' + std::to_string(line);
    }
    return text + ": " + std::string(message);
}

}  // namespace

SourceError::SourceError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(located(file, line, message))
{
}

std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        // Stepping past the LF ends the loop after a final one, so "a\n\nb\n" gives "a", "" and
        // "b", and empty text gives no lines.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

bool blank_or_comment(std::string_view line)
{
    const std::string_view content = trim(line);
    return content.empty() || content.front() == '#';
}

std::string read_whole_file(const std::filesystem::path& path)
{
    // Binary mode keeps CR LF pairs as they are on platforms that would translate them.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_whole_file(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed stream stays failed, so this one test covers opening, writing and flushing. Without
    // the flush, an error in buffered bytes would surface in the destructor, which reports
    // nothing.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace verimont::authoring
