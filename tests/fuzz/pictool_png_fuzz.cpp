// The picture tool's PNG reader: any file is read in every mode and palette
// or refused with a PictureError; a picture it reads goes to display memory
// and back to the same dots (png-to-pic, pic-to-png), and writes back to a
// PNG that reads as the same dots.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "fuzz_support.h"
#include "picture_formats.h"
#include "png_pictures.h"
#include "support/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace verimont;
    testing::Machine machine;  // for its temporary folder
    machine.write_file("in.png", fuzz::bytes_of(data, size));
    const std::string in = (machine.folder() / "in.png").string();
    const std::string out = (machine.folder() / "out.png").string();
    for (const auto& [mode, palette] :
         {std::pair{pictool::PictureMode::mode6, 1}, std::pair{pictool::PictureMode::mode4, 0},
          std::pair{pictool::PictureMode::mode4, 1}}) {
        pictool::DotImage image;
        try {
            image = pictool::read_png_picture(in, mode, palette);
        } catch (const pictool::PictureError&) {
            continue;
        }
        fuzz::check(image.colours.size() == static_cast<std::size_t>(pictool::screen_columns(mode) *
                                                                     pictool::kScreenRows),
                    "a picture has every dot");
        fuzz::check(
            pictool::dots_of(pictool::display_memory_of(image), mode).colours == image.colours,
            "the dots lay out as display memory and back");
        pictool::write_png_picture(out, image, palette);
        fuzz::check(pictool::read_png_picture(out, mode, palette).colours == image.colours,
                    "a written picture reads as its dots");
    }
    return 0;
}
