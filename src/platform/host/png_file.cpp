/*
 * Encodes a picture row by row with libpng and says whether the whole file was written.
 */
#include "platform/host/png_file.h"

#include <png.h>

#include <cstdio>

namespace verimont::platform {

bool write_png(const Picture& picture, const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool written = false;
    // libpng reports an error by jumping back to this setjmp, which then gives a value other than
    // 0; control goes on to the cleanup with written still false.
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                     static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // Rows are handed over as raw bytes, so a pixel must be three bytes without padding.
        static_assert(sizeof(Rgb) == 3);
        for (int y = 0; y < picture.height; ++y) {
            const Rgb* row = &picture.pixels[static_cast<std::size_t>(y * picture.width)];
            png_write_row(png, reinterpret_cast<png_const_bytep>(row));
        }
        png_write_end(png, info);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may fail only at the close, so its result counts. It stands first so that the
    // file is closed even when written is false.
    return std::fclose(file) == 0 && written;
}

}  // namespace verimont::platform
