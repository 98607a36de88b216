/*
 * Each object owns one folder: the constructor draws random names until it has created a new one,
 * and the destructor deletes that tree.
 */
#include "frametool/work_folder.h"

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace verimont::frametool {

namespace {

constexpr int kFolderAttempts = 100;

}  // namespace

WorkFolder::WorkFolder(std::string_view purpose)
{
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < kFolderAttempts && path_.empty(); ++attempt) {
        const std::filesystem::path folder =
            base / ("verimont-" + std::string(purpose) + "-" + std::to_string(random()));
        std::error_code error;
        // False without an error means that the name is taken; such a folder is not adopted, since
        // the destructor would delete its files.
        if (std::filesystem::create_directory(folder, error)) {
            path_ = folder;
        }
    }
    if (path_.empty()) {
        throw std::runtime_error("no temporary folder can be made for the " + std::string(purpose));
    }
}

WorkFolder::~WorkFolder()
{
    // Taking the error here keeps a failed removal from throwing in the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace verimont::frametool
