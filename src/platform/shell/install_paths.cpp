/*
 * Derives the places of modules and sample data from the running executable's own folder, and sets
 * the options to the installed sample when asked. The installed paths start one level above that
 * folder, the built ones in it.
 */
#include "platform/shell/install_paths.h"

#include <system_error>

#include "platform/shell/state_folder.h"

namespace verimont::platform {
namespace {

std::optional<std::filesystem::path> sample_at(const std::filesystem::path& folder)
{
    std::error_code error;
    // With the error code, a folder that cannot be looked into counts as having no sample instead
    // of throwing.
    if (!std::filesystem::is_regular_file(folder / "KW52.CFG", error)) {
        return std::nullopt;
    }
    return folder / "KW52";
}

}  // namespace

std::filesystem::path program_folder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the link, the paths built on this become relative to the current folder.
    return error ? std::filesystem::path(".") : program.parent_path();
}

std::filesystem::path built_module_folder()
{
    return program_folder();
}

std::filesystem::path installed_module_folder()
{
    return program_folder().parent_path() / "lib" / "verimont";
}

std::optional<std::filesystem::path> installed_sample()
{
    return sample_at(program_folder().parent_path() / "share" / "verimont" / "sample");
}

std::optional<std::filesystem::path> built_sample()
{
    return sample_at(program_folder() / "data" / "sample");
}

std::string use_installed_sample(Options& options)
{
    const std::optional<std::filesystem::path> sample = installed_sample();
    if (!sample) {
        std::string error =
            "no BASENAME: name the data files without their extension, as in "
            "verimont data/sample/KW52";
        if (const auto built = built_sample()) {
            error += " (this build's sample test is " + built->string() + ")";
        }
        return error;
    }
    std::string error;
    // Made before the options are touched, so that a failure here leaves them as they were.
    const std::optional<std::filesystem::path> apart = make_state_folder("sample", error);
    if (!apart) {
        return "the sample test's files cannot be kept: " + error;
    }
    error = set_base_name(options, sample->string());
    options.created_apart = *apart;
    return error;
}

}  // namespace verimont::platform
