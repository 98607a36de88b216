/*
 * Renders the display once and writes it as text, attributes and PNG under one prefix.
 */
#include "platform/host/screen_dump.h"

#include <fstream>
#include <memory>

#include "platform/host/png_file.h"
#include "platform/pc/render.h"
#include "platform/pc/screen_text.h"

namespace verimont::platform {
namespace {

bool write_text_file(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // The flush pushes buffered bytes out, so that a write error shows in the stream's state. A
    // file that did not open gives false as well.
    return static_cast<bool>(file.flush());
}

std::filesystem::path with_suffix(const std::filesystem::path& prefix, const char* suffix)
{
    std::filesystem::path path = prefix;
    // Appends instead of replacing an extension, so a dot in the prefix survives: run.1 becomes
    // run.1.txt.
    path += suffix;
    return path;
}

}  // namespace

bool write_screen_dump(const Display& display, const std::filesystem::path& prefix)
{
    const auto picture = std::make_unique<Picture>();  // 384 KB: kept off the stack
    render(display, *picture);
    const bool text = write_text_file(with_suffix(prefix, ".txt"), screen_text(display));
    const bool attributes =
        write_text_file(with_suffix(prefix, ".attr"), screen_attributes(display));
    const bool png = write_png(*picture, with_suffix(prefix, ".png"));
    // The results are combined only after all three attempts, so one failed file does not hold
    // back the others.
    return text && attributes && png;
}

}  // namespace verimont::platform
