// A new folder in the system's temporary folder for frame files the tools
// write to run the program on, removed with everything in it.
#pragma once

#include <filesystem>
#include <string_view>

namespace verimont::frametool {

class WorkFolder
{
  public:
    // Throws std::runtime_error when no folder can be made.
    explicit WorkFolder(std::string_view purpose);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace verimont::frametool
