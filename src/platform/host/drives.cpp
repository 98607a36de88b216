/*
 * Turns the name a DOS program gives into a host path or the printer. resolve_dos_name checks the
 * name, picks a folder from the DriveMap and looks there for an entry that matches in either case;
 * a name without one still gives a path, so that a file can be created. A refused name gives a
 * default DosTarget. resolves_inside is a separate check that follows links on the host.
 */
#include "platform/host/drives.h"

#include <cctype>
#include <cstring>
#include <string_view>
#include <system_error>

namespace verimont::platform {
namespace {

constexpr std::size_t kMaxDosNameBytes = 255;

int letter_index(char letter)
{
    // The cast matters because toupper is undefined for the negative values a plain char can hold.
    const int upper = std::toupper(static_cast<unsigned char>(letter));
    return (upper >= 'A' && upper <= 'Z') ? upper - 'A' : -1;
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool plain_name(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) {
            return false;
        }
    }
    return true;
}

// The folder's entry whose name equals `name` ignoring case, if any: the
// one spelt exactly so, else the first in byte order, so that the choice
// does not depend on the order of the folder's entries.
std::optional<std::filesystem::path> find_entry(const std::filesystem::path& folder,
                                                std::string_view name)
{
    // With DATA.DAT and Data.dat in the folder, "data.dat" gives DATA.DAT, as 'A' sorts before
    // 'a'. A folder that cannot be opened gives no entry.
    std::optional<std::string> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (entry == name) {
            return folder / entry;
        }
        if (equal_ignoring_case(entry, name) && (!found || entry < *found)) {
            found = std::move(entry);
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return folder / *found;
}

}  // namespace

DriveMap::DriveMap(const std::filesystem::path& folder) : current_(folder)
{
    // Every letter starts at the same folder, so map needs to name only the exceptions; it leaves
    // current_ as it was.
    folders_.fill(folder);
}

bool DriveMap::map(char letter, const std::filesystem::path& folder)
{
    const int index = letter_index(letter);
    if (index < 0) {
        return false;
    }
    folders_[static_cast<std::size_t>(index)] = folder;
    return true;
}

const std::filesystem::path& DriveMap::folder(char letter) const
{
    const int index = letter_index(letter);
    return index < 0 ? current_ : folders_[static_cast<std::size_t>(index)];
}

const std::filesystem::path& DriveMap::current_folder() const
{
    return current_;
}

DosTarget resolve_dos_name(const DriveMap& drives, const char* dos_name)
{
    if (dos_name == nullptr) {
        return {};
    }
    // Looks at no more than 256 bytes: a length of 255 is accepted, and 256 shows that the name is
    // too long without reading on.
    std::string_view name(dos_name, strnlen(dos_name, kMaxDosNameBytes + 1));
    if (name.size() > kMaxDosNameBytes) {
        return {};
    }
    // Tested before plain_name, which would refuse the colon of "PRN:".
    if (equal_ignoring_case(name, "PRN") || equal_ignoring_case(name, "PRN:")) {
        return {DosTargetKind::printer, {}, {}};
    }
    const std::filesystem::path* folder = &drives.current_folder();
    if (name.size() >= 2 && name[1] == ':') {
        if (letter_index(name[0]) < 0) {
            return {};
        }
        folder = &drives.folder(name[0]);
        name.remove_prefix(2);
    }
    // Runs after the drive is cut off: "C:GAME.DAT" leaves GAME.DAT, while "C:" leaves nothing and
    // is refused.
    if (!plain_name(name)) {
        return {};
    }
    const auto entry = find_entry(*folder, name);
    if (entry) {
        return {DosTargetKind::file, *entry, *folder};
    }
    // An entry already in the current folder was taken above; only a name missing there moves to
    // the separate folder. The paths are compared, so a letter still mapped to the current folder
    // counts as well.
    if (drives.created_apart() && *folder == drives.current_folder()) {
        folder = &*drives.created_apart();
        const auto created = find_entry(*folder, name);
        return {DosTargetKind::file, created ? *created : *folder / std::string(name), *folder};
    }
    return {DosTargetKind::file, *folder / std::string(name), *folder};
}

bool resolves_inside(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path resolved_file = std::filesystem::canonical(file, error);
    if (error) {
        return false;
    }
    const std::filesystem::path resolved_folder = std::filesystem::canonical(folder, error);
    if (error) {
        return false;
    }
    // Seen from /data, /data/a/x is "a/x" and inside, /other/x is "../other/x" and outside, and
    // the folder itself is "." and not inside.
    const std::filesystem::path relative = resolved_file.lexically_relative(resolved_folder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace verimont::platform
