/*
 * Finds the program's state folder from the environment and creates it level by level.
 * make_state_folder() takes the path from state_folder(), has the folders above it made in the
 * ordinary way, and passes the program's own levels one at a time to make_level(), stopping at the
 * first that fails.
 */
#include "platform/shell/state_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace verimont::platform {

namespace {

std::optional<std::filesystem::path> absolute_variable(const char* name)
{
    const char* value = std::getenv(name);
    // An empty value fails this test too, so an empty or relative XDG_STATE_HOME falls through to
    // HOME.
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

// One level: made with 0700 where missing; what is there must be a folder
// (lstat: a link is not followed).
bool make_level(const std::filesystem::path& folder, std::string& error)
{
    // EEXIST is let through because the check below judges what is there. The mode of an existing
    // folder is not changed.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = folder.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat status
    {
    };
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        error = folder.string() + ": not a folder";
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> state_folder()
{
    if (auto base = absolute_variable("XDG_STATE_HOME")) {
        return *base / "verimont";
    }
    if (auto home = absolute_variable("HOME")) {
        return *home / ".local" / "state" / "verimont";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> make_state_folder(std::string_view subfolder,
                                                       std::string& error)
{
    const std::optional<std::filesystem::path> base = state_folder();
    if (!base) {
        error = "no folder for the program's state: set HOME or XDG_STATE_HOME";
        return std::nullopt;
    }
    // The levels above the program's own folder are the user's: made where
    // missing, and followed as they are.
    std::error_code ignored;
    // A failure here is not lost: make_level() then cannot make the folder below and reports why.
    std::filesystem::create_directories(base->parent_path(), ignored);
    std::filesystem::path folder = *base;
    if (!make_level(folder, error)) {
        return std::nullopt;
    }
    // An empty subfolder gives no levels and returns the base itself. Dot levels are dropped, not
    // followed: "a/../b" gives a/b.
    for (const auto& level : std::filesystem::path(subfolder)) {
        if (level.empty() || level == "." || level == "..") {
            continue;
        }
        folder /= level;
        if (!make_level(folder, error)) {
            return std::nullopt;
        }
    }
    return folder;
}

}  // namespace verimont::platform
