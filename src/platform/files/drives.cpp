/*
 * Turns a DOS name into a host path and checks where such a path really leads. resolve_dos_name
 * picks a folder from the DriveMap, by letter or the current one, and matches the name against its
 * entries without opening the file. resolves_inside is a separate step for the caller: it follows
 * links one at a time, then climbs from the last folder towards the root. It compares folders by
 * device and inode number, not by path text, and answers false when a step cannot be opened or
 * read.
 */
#include "platform/files/drives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

namespace verimont::platform {
namespace {

constexpr std::size_t kMaxDosNameBytes = 255;
// Bounds on what resolves_inside follows: links one after another (as the
// system's own limit), a link's length, folders climbed.
constexpr int kMostLinks = 40;
constexpr std::size_t kMostLinkBytes = 4096;
constexpr int kDeepestFolder = 4096;

// An open descriptor, closed with its owner.
class Descriptor
{
  public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        // Swapping leaves the old descriptor in the temporary, which closes it. So `at` can be
        // replaced by a folder opened relative to `at` itself.
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    bool valid() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

  private:
    int descriptor_ = -1;
};

int letter_index(char letter)
{
    // toupper is undefined for negative values other than EOF, so a plain char above 127 has to
    // pass through unsigned char.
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
    // The cast keeps bytes from 128 up: 0xE9 in a signed char is -23 and would otherwise count as
    // a control byte.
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
    // For "page.pic" in a folder holding "Page.pic" and "PAGE.PIC", the second wins, since 'A'
    // (65) sorts before 'a' (97). A folder that cannot be listed simply gives no match.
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
    folders_.fill(folder);
}

bool DriveMap::map(char letter, const std::filesystem::path& folder)
{
    const int index = letter_index(letter);
    if (index < 0) {
        return false;
    }
    // The current folder stays as the constructor set it, so names without a letter are unaffected
    // by any mapping.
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
    // Reading stops after 256 bytes even without a terminator; a length of 256 therefore means too
    // long, while 255 is still accepted.
    std::string_view name(dos_name, strnlen(dos_name, kMaxDosNameBytes + 1));
    if (name.size() > kMaxDosNameBytes) {
        return {};
    }
    // Tested before the name is split, because the colon of "PRN:" would fail plain_name.
    if (equal_ignoring_case(name, "PRN") || equal_ignoring_case(name, "PRN:")) {
        return {DosTargetKind::printer, {}, {}};
    }
    const std::filesystem::path* folder = &drives.current_folder();
    if (name.size() >= 2 && name[1] == ':') {
        // folder() answers a non-letter with the current folder, so "1:A.TXT" has to be refused
        // here or it would open from there.
        if (letter_index(name[0]) < 0) {
            return {};
        }
        folder = &drives.folder(name[0]);
        name.remove_prefix(2);
    }
    if (!plain_name(name)) {
        return {};
    }
    const auto entry = find_entry(*folder, name);
    if (entry) {
        return {DosTargetKind::file, *entry, *folder};
    }
    // Folders are compared, not letters, so a letter mapped to the current folder's path is
    // treated alike. The apart folder is searched as well, so that a file created there is found
    // again, and it becomes the target's folder for later checks.
    if (drives.created_apart() && *folder == drives.current_folder()) {
        folder = &*drives.created_apart();
        const auto created = find_entry(*folder, name);
        return {DosTargetKind::file, created ? *created : *folder / std::string(name), *folder};
    }
    return {DosTargetKind::file, *folder / std::string(name), *folder};
}

bool resolves_inside(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    // Holding the folder open keeps its inode number from being reused while the climb compares
    // against it.
    const Descriptor root(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat root_status
    {
    };
    if (!root.valid() || fstat(root.get(), &root_status) != 0) {
        return false;
    }
    // Each link in turn, from the file's own folder: the entry that is not a
    // link is `name` in the folder `at`.
    Descriptor at(::open(file.has_parent_path() ? file.parent_path().c_str() : ".",
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string name = file.filename().string();
    for (int links = 0;; ++links) {
        // Tested again for every link: a target such as "sub/" has an empty last part and names no
        // entry to look at.
        if (!at.valid() || name.empty() || name == "." || name == "..") {
            return false;
        }
        struct stat status
        {
        };
        if (fstatat(at.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            return false;
        }
        if (!S_ISLNK(status.st_mode)) {
            break;
        }
        // Forty links are followed and a forty-first is refused, which also ends a loop of links.
        if (links == kMostLinks) {
            return false;
        }
        std::array<char, kMostLinkBytes> target{};
        const ssize_t length = readlinkat(at.get(), name.c_str(), target.data(), target.size());
        // readlinkat cuts a long target without saying so, so a full buffer counts as too long and
        // 4095 bytes is the most accepted.
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
            return false;
        }
        const std::filesystem::path followed(std::string(target.data(), length));
        const std::filesystem::path parent = followed.parent_path();
        // A relative target starts from the folder holding the link. One that is a bare name, such
        // as "B.PIC", leaves `at` unchanged.
        if (followed.is_absolute()) {
            at = Descriptor(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        } else if (!parent.empty()) {
            at = Descriptor(::openat(at.get(), parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
        name = followed.filename().string();
    }
    // The entry's folder, or one of the folders above it, is `folder`.
    for (int level = 0; level < kDeepestFolder; ++level) {
        struct stat status
        {
        };
        if (fstat(at.get(), &status) != 0) {
            return false;
        }
        // The first pass compares the file's own folder, so a file directly in `folder` succeeds
        // without climbing.
        if (status.st_dev == root_status.st_dev && status.st_ino == root_status.st_ino) {
            return true;
        }
        Descriptor above(::openat(at.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat above_status
        {
        };
        if (!above.valid() || fstat(above.get(), &above_status) != 0 ||
            (above_status.st_dev == status.st_dev && above_status.st_ino == status.st_ino)) {
            return false;  // the root of the file system: `folder` was not above
        }
        // The swap passes the lower folder to `above`, which closes it at the end of this pass, so
        // the climb does not pile up descriptors.
        at = std::move(above);
    }
    return false;
}

}  // namespace verimont::platform
