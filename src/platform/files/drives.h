// DOS drive letters mapped to host folders, and the safe translation of a
// DOS file name into a host path within its drive's folder.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace verimont::platform {

class DriveMap
{
  public:
    // Every letter is mapped to `folder`, which is also the current drive's.
    explicit DriveMap(const std::filesystem::path& folder);

    // Maps one letter (either case) to a folder; false for a non-letter.
    bool map(char letter, const std::filesystem::path& folder);
    // The folder behind a letter, or the current drive's for any other byte.
    const std::filesystem::path& folder(char letter) const;
    const std::filesystem::path& current_folder() const;

    // Files that the current drive's folder does not hold are created in
    // `folder` instead (a data set installed read-only keeps the user's files
    // apart); the program's view of its drive stays the same.
    void create_apart(const std::filesystem::path& folder) { created_apart_ = folder; }
    const std::optional<std::filesystem::path>& created_apart() const { return created_apart_; }

  private:
    std::array<std::filesystem::path, 26> folders_;
    std::filesystem::path current_;
    std::optional<std::filesystem::path> created_apart_;
};

// What a DOS name opens: a host file, the printer device, or nothing.
enum class DosTargetKind
{
    file,
    printer,
    invalid
};

struct DosTarget
{
    DosTargetKind kind = DosTargetKind::invalid;
    std::filesystem::path path;    // the host file, for DosTargetKind::file
    std::filesystem::path folder;  // its drive's folder
};

// Resolves a DOS name ("B:PAGE1.PIC", "prn", "Kw52.cfg") in the drive map.
// The file part must be a plain name: no path separator, not "." or "..",
// no control bytes. It is matched case-insensitively against the entries of
// the drive's folder; when none matches, the name is used as written (so
// that a file can be created). "PRN" (any case, an optional colon) is the
// printer.
DosTarget resolve_dos_name(const DriveMap& drives, const char* dos_name);

// True when `file`, with every link resolved, is an entry inside `folder`
// or a folder below it: a link may point elsewhere in the folder, never out.
// Worked out from the folders' identities, climbing from the file's folder,
// so that no absolute path is built (a current folder deeper than PATH_MAX
// works alike).
bool resolves_inside(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace verimont::platform
