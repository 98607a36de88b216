/*
 * Renders the display once for the picture, then writes the text, attribute and PNG files in turn.
 * A failure does not stop the later files, but the result is then false.
 */
#include "platform/shell/screen_dump.h"

#include <memory>

#include "platform/files/output_file.h"
#include "platform/files/png_file.h"
#include "platform/pc/render.h"
#include "platform/pc/screen_text.h"

namespace verimont::platform {
namespace {

// Appends to the name without a separator and leaves existing dots alone: "shot.1" becomes
// "shot.1.png".
std::filesystem::path with_suffix(const std::filesystem::path& prefix, const char* suffix)
{
    std::filesystem::path path = prefix;
    path += suffix;
    return path;
}

}  // namespace

bool write_screen_dump(const Display& display, const std::filesystem::path& prefix,
                       std::string& reason)
{
    const auto picture = std::make_unique<Picture>();  // 384 KB: kept off the stack
    render(display, *picture);
    bool written = true;
    // Only the first failure sets reason. The parameter why is a reference, so it is read here
    // after the writer has filled it, whatever the order of argument evaluation.
    const auto check = [&](const std::filesystem::path& path, bool file_written,
                           const std::string& why) {
        if (!file_written && written) {
            reason = path.string() + ": " + why;
        }
        written = written && file_written;
    };
    std::string why;
    const std::filesystem::path text = with_suffix(prefix, ".txt");
    check(text, write_output_file(text, screen_text(display), why), why);
    const std::filesystem::path attributes = with_suffix(prefix, ".attr");
    check(attributes, write_output_file(attributes, screen_attributes(display), why), why);
    const std::filesystem::path png = with_suffix(prefix, ".png");
    check(png, write_png(*picture, png, why), why);
    return written;
}

}  // namespace verimont::platform
