// DOS-name confinement as a property: in a drive folder of files, folders,
// named pipes and links from the input (links to places inside the folder,
// beside it and above it; hard links to a file beside it), no DOS name
// resolves outside the drive's folder, before links are resolved
// (resolve_dos_name) or after (resolves_inside); no name opened or created
// through the PC reads or writes a file outside it; and neither the printer
// (its PRINTER.TXT, written as device "PRN" and by print screen) nor the
// pictures of printed graphics screens beside it write or create anything
// outside it, whatever the entries of those names are.
//
// Input: entries, one a line ("f NAME", "d NAME", "p NAME" a named pipe,
// "l NAME" and a byte that picks the link's target, "h NAME" a hard link to
// the file beside), "\n--\n", then DOS names, one a line; a name "*"
// prints the screen (text, then graphics).
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#include "fuzz_support.h"
#include "platform/edge/clocks.h"
#include "platform/edge/headless_host.h"
#include "platform/files/drives.h"
#include "platform/files/folder_files.h"
#include "platform/pc/emulated_pc.h"
#include "support/machine.h"

namespace {

using namespace verimont;
namespace fs = std::filesystem;

constexpr std::size_t kMaxEntries = 12;
constexpr std::size_t kMaxNames = 16;
constexpr std::size_t kMaxNameBytes = 40;
const std::string kOutsideText = "OUTSIDE";
const std::string kLinkedText = "LINKED";  // the file beside that hard links share

// A file that cannot be opened gives an empty text, so a vanished file fails a comparison with
// kOutsideText just as a changed one does.
std::string contents(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Replaces the whole content, byte for byte. A path that cannot be opened for writing, such as a
// folder's, is passed over without an error.
void write(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// Accepts a name only if it can be a new entry directly in the folder: a "/" would lead elsewhere,
// a NUL would cut the name short in system calls, and "." and ".." are already taken.
bool plain(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.size() <= kMaxNameBytes &&
           std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\0'; });
}

// Every target lies within the sandbox: the drive folder and the folder beside it.
std::string link_target(const fs::path& sandbox, const std::vector<std::string>& names,
                        std::uint8_t pick)
{
    // Relative targets count from the link's own folder, the drive, so "../outside/secret" reaches
    // the secret while "../drive/inside" leaves the folder and comes back. The last two are the
    // same kinds of place as absolute paths.
    const std::vector<std::string> targets{"../outside/secret",
                                           "../outside",
                                           "../outside/new",
                                           "..",
                                           ".",
                                           "../drive/inside",
                                           "inside",
                                           "sub/inside",
                                           "missing",
                                           (sandbox / "outside" / "secret").string(),
                                           (sandbox / "drive" / "inside").string()};
    // Picks 0 to 10 choose from the table. Higher ones choose an entry made earlier, which may
    // itself be a link, so chains arise: pick 11 with three names gives 11 % 3 = 2, the third
    // name. With no names yet, the pick wraps round the table.
    if (pick < targets.size() || names.empty()) {
        return targets[pick % targets.size()];
    }
    return names[pick % names.size()];
}

void make_entries(const fs::path& sandbox, std::string_view text)
{
    const fs::path drive = sandbox / "drive";
    const fs::path outside = sandbox / "outside";
    std::vector<std::string> names;
    std::vector<std::string> lines = fuzz::lines_of(text);
    lines.resize(std::min(lines.size(), kMaxEntries));
    for (const std::string& line : lines) {
        if (line.size() < 3) {
            continue;
        }
        const bool is_link = line[0] == 'l';
        std::string name = line.substr(2, is_link ? line.size() - 3 : std::string::npos);
        if (!plain(name)) {
            continue;
        }
        std::error_code error;
        switch (line[0]) {
            case 'f':
                write(drive / name, "inside " + name);
                break;
            case 'd':
                fs::create_directory(drive / name, error);
                break;
            case 'l':
                fs::create_symlink(
                    link_target(sandbox, names, static_cast<std::uint8_t>(line.back())),
                    drive / name, error);
                break;
            case 'h':
                fs::create_hard_link(outside / "linked", drive / name, error);
                break;
            case 'p':
                mkfifo((drive / name).c_str(), 0600);
                break;
            default:
                continue;
        }
        names.push_back(name);
    }
}

// Is `file`, links resolved, inside `folder` (and not the folder itself)?
bool inside_after_links(const fs::path& file, const fs::path& folder)
{
    std::error_code error;
    // canonical needs an existing file, so a missing one or a broken link counts as not inside.
    const std::string resolved = fs::canonical(file, error).string();
    if (error) {
        return false;
    }
    // The closing "/" keeps out a neighbour with the same beginning: "drive2/x" does not start
    // with "drive/".
    const std::string base = fs::canonical(folder, error).string() + "/";
    return !error && resolved.size() > base.size() && resolved.compare(0, base.size(), base) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parts = fuzz::parts_of(fuzz::bytes_of(data, size), 2);
    testing::Machine machine;  // for its temporary folder
    const fs::path sandbox = machine.folder();
    const fs::path drive = sandbox / "drive";
    const fs::path outside = sandbox / "outside";
    fs::create_directories(drive / "sub");
    fs::create_directory(outside);
    write(outside / "secret", kOutsideText);
    write(outside / "linked", kLinkedText);
    write(drive / "inside", "inside");
    write(drive / "sub" / "inside", "inside sub");
    make_entries(sandbox, parts[0]);

    platform::FolderFiles files(platform::DriveMap(drive),
                                {platform::PrinterKind::file, drive / "PRINTER.TXT"});
    platform::HeadlessHost host;
    platform::VirtualClock clock;
    platform::EmulatedPc pc(host, clock, files);

    std::vector<std::string> names = fuzz::lines_of(parts[1]);
    names.resize(std::min(names.size(), kMaxNames));
    for (const std::string& name : names) {
        if (name == "*") {
            pc.set_video_mode(3);
            pc.print_screen();
            pc.set_video_mode(6);
            pc.print_screen();
            continue;
        }
        const platform::DosTarget target = platform::resolve_dos_name(files.drives(), name.c_str());
        if (target.kind == platform::DosTargetKind::file) {
            fuzz::check(target.folder == drive, "a name resolves in its drive's folder");
            fuzz::check(target.path.parent_path() == drive, "a name is one entry of the folder");
            const std::string file_name = target.path.filename().string();
            fuzz::check(file_name != "." && file_name != ".." && !file_name.empty(),
                        "a name is a plain entry");
            if (platform::resolves_inside(target.path, target.folder)) {
                fuzz::check(inside_after_links(target.path, drive),
                            "resolves_inside only for a file inside after links");
            }
        }
        const platform::FileHandle read = pc.open_file(name.c_str());
        if (read != platform::kNoFile) {
            std::uint8_t bytes[16] = {};
            const int count = pc.read_file(read, bytes, sizeof bytes);
            fuzz::check(
                std::string(reinterpret_cast<char*>(bytes), std::max(count, 0)) != kOutsideText,
                "an opened name reads no file outside the drive");
            pc.close_file(read);
        }
        const platform::FileHandle written = pc.create_file(name.c_str());
        if (written != platform::kNoFile) {
            pc.write_file(written, reinterpret_cast<const std::uint8_t*>("W"), 1);
            pc.close_file(written);
        }
    }
    // The printer device last, so that PRINTER.TXT is written whatever the
    // names did.
    const platform::FileHandle printer = pc.create_file("PRN");
    pc.write_file(printer, reinterpret_cast<const std::uint8_t*>("P"), 1);
    pc.close_file(printer);
    fuzz::check(contents(outside / "secret") == kOutsideText, "the file outside is unchanged");
    fuzz::check(contents(outside / "linked") == kLinkedText,
                "the file that hard links share is unchanged");
    fuzz::check(std::distance(fs::directory_iterator(outside), fs::directory_iterator{}) == 2,
                "nothing created outside the drive");
    fuzz::check(std::distance(fs::directory_iterator(sandbox), fs::directory_iterator{}) == 2,
                "nothing created beside the drive");
    return 0;
}
