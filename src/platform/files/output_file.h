// Every file the program creates or appends to (the printer's file, printed
// screen pictures, screen dumps, traces, files the program writes through
// DOS) is opened here, under one rule:
//
//   OutputRule::data_file   a link is never followed, not even a dangling
//                           one; only a regular file with no other hard link
//                           is written, or a file created new. Anything else
//                           is refused as a failed open, before a byte of it
//                           is changed.
//   OutputRule::named       a path the user named on the command line (the
//                           printer): followed as named, and a device or a
//                           named pipe is written too.
//
// Nothing blocks without a bound: files are opened without blocking (a pipe
// without a reader is refused at once), and a write to a pipe or a device
// that takes no bytes for kLongestWriteWait fails. Every write and the close
// are checked.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace verimont::platform {

enum class OutputMode
{
    replace,  // emptied first, or created
    append    // written at its end, or created
};

enum class OutputRule
{
    data_file,
    named
};

inline constexpr std::chrono::milliseconds kLongestWriteWait{5000};

// Opens `path` for writing under the rule: a descriptor, or -1 with `reason`
// saying why ("is a link", "is not a regular file", "has other hard links",
// or the system's words for the error). A file created has `permissions`
// (less the umask): 0644, or 0600 for what is the user's alone (a journal).
int open_output(const std::filesystem::path& path, OutputMode mode, OutputRule rule,
                std::string& reason, unsigned permissions = 0644);

// Writes all of `bytes`, waiting at most kLongestWriteWait for a pipe or a
// device that takes none; false, with `reason`, when not all were written.
bool write_all(int descriptor, std::string_view bytes, std::string& reason);

// One file being written: every failure is kept, the first one's reason said.
class OutputFile
{
  public:
    OutputFile(const std::filesystem::path& path, OutputMode mode,
               OutputRule rule = OutputRule::data_file);
    // Takes an open descriptor (a pipe to a command), written without
    // blocking as a named output is; -1 is a failed open.
    explicit OutputFile(int descriptor);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool is_open() const { return descriptor_ >= 0; }
    // False once anything failed (the open, a write); nothing more is written then.
    bool write(std::string_view bytes);
    // Closes the file; false when the open, a write or the close failed.
    bool close();
    // Why the first failure happened; empty while none has.
    const std::string& reason() const { return reason_; }

  private:
    int descriptor_ = -1;
    bool failed_ = false;
    std::string reason_;
};

// The most numbered files first_free_numbered_file gives out.
inline constexpr int kMaxNumberedFiles = 999;

// The first name STEM-NNN.SUFFIX (NNN from 001) in `folder` that nothing
// holds, a link (dangling or not) counting as held; empty when all are taken.
std::filesystem::path first_free_numbered_file(const std::filesystem::path& folder,
                                               std::string_view stem, std::string_view suffix);

// Writes the whole file at once (replacing it); false, with `reason`, when
// it could not be written in full.
bool write_output_file(const std::filesystem::path& path, std::string_view bytes,
                       std::string& reason);

}  // namespace verimont::platform
