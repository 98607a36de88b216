// Source files of the authoring tools: read whole, split into numbered lines,
// and errors that say which file and line they are about.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace verimont::authoring {

// "FILE:LINE: message" (a line of 0 names the file alone).
class SourceError : public std::runtime_error
{
  public:
    SourceError(std::string_view file, int line, std::string_view message);
};

// The lines of a source text, without their line ends (LF, or CR LF).
std::vector<std::string_view> split_lines(std::string_view text);

// True for a line that holds nothing but blanks or a "#" comment.
bool blank_or_comment(std::string_view line);

// Whole files as bytes; a failure throws std::runtime_error naming the file.
std::string read_whole_file(const std::filesystem::path& path);
void write_whole_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace verimont::authoring
