/*
 * Encodes a picture with libpng into memory and hands the finished bytes to write_output_file. A
 * failure in encoding therefore leaves a file already at the path untouched. libpng reports errors
 * by jumping back to the setjmp, so success and failure both reach the clean-up that follows.
 */
#include "platform/files/png_file.h"

#include <png.h>

#include <string>

#include "platform/files/output_file.h"

namespace verimont::platform {
namespace {

// libpng's output, into memory: the file is written whole once encoded.
void append_bytes(png_structp png, png_bytep bytes, png_size_t count)
{
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(bytes), count);
}

}  // namespace

bool write_png(const Picture& picture, const std::filesystem::path& path, std::string& reason)
{
    std::string encoded;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Changed after setjmp, so it must be volatile to have a defined value after a jump back.
    volatile bool complete = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_set_write_fn(png, &encoded, append_bytes, nullptr);
        png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                     static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // Rows are passed to libpng as raw bytes, which works only while a pixel is exactly three
        // bytes without padding.
        static_assert(sizeof(Rgb) == 3);
        for (int y = 0; y < picture.height; ++y) {
            const Rgb* row = &picture.pixels[static_cast<std::size_t>(y * picture.width)];
            png_write_row(png, reinterpret_cast<png_const_bytep>(row));
        }
        png_write_end(png, info);
        complete = true;
    }
    png_destroy_write_struct(&png, &info);
    if (!complete) {
        reason = "cannot be encoded";
        return false;
    }
    return write_output_file(path, encoded, reason);
}

}  // namespace verimont::platform
