// The folder where the program keeps what it writes for a user from one run
// to the next (session journals, results): $XDG_STATE_HOME/verimont, or
// ~/.local/state/verimont where XDG_STATE_HOME is unset, empty or not an
// absolute path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace verimont::platform {

// The folder's path from the environment; empty when neither
// XDG_STATE_HOME nor HOME gives an absolute path.
std::optional<std::filesystem::path> state_folder();

// `state_folder() / subfolder`, created where missing with the user's
// permissions alone (0700), each level a real folder (a link there is
// refused). Empty, with `error` set, when it cannot be.
std::optional<std::filesystem::path> make_state_folder(std::string_view subfolder,
                                                       std::string& error);

}  // namespace verimont::platform
