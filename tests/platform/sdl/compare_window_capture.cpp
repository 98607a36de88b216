// compare_window_capture CAPTURE.xwd DUMP.ppm
//
// Checks a capture of the whole window (as xwd writes it) against the
// screen dump of the same
// screen: the dump's 640x200 (or 320x200) dots, spread to 640x480 (each dot
// row shown on the rows y of the 640x480 picture with y * 200 / 480 equal to
// it, a 320-dot mode doubled across), enlarged by the largest whole factor
// that fits the window, centred, and black all around. Exit status 0 when
// every pixel is as expected; 1 with the first differences otherwise.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Three bytes a pixel in the order red, green, blue, rows from the top with no padding. Both
// readers produce this form, so the comparison need not know the file formats.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // Gives 0xRRGGBB. There is no range check, so x and y must lie inside the image.
    unsigned long pixel(int x, int y) const
    {
        // Widening y first makes the whole sum size_t. In an image 640 wide, pixel (2, 1) starts
        // at (640 + 2) * 3 = 1926.
        const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
        return (rgb[at] << 16UL) | (rgb[at + 1] << 8UL) | rgb[at + 2];
    }
};

// Needs four readable bytes. Each is widened before its shift, because a byte promoted to int
// could overflow when shifted by 24.
std::uint32_t big_endian(const unsigned char* bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// Finds the position of the lowest set bit: 0x00FF0000 gives 16, 0x000000FF gives 0.
int mask_shift(std::uint32_t mask)
{
    int shift = 0;
    while (shift < 32 && ((mask >> shift) & 1U) == 0) {
        ++shift;
    }
    return shift;
}

// Reads an X window dump of a true-colour window: 24 or 32 bits a pixel in
// Z format, 8 bits a colour channel.
bool read_xwd(const char* path, Image& image)
{
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // can't be opened gives no bytes and fails the size check below.
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    constexpr std::size_t kHeaderFields = 25;
    if (file.size() < kHeaderFields * 4) {
        return false;
    }
    std::uint32_t header[kHeaderFields] = {};
    for (std::size_t field = 0; field < kHeaderFields; ++field) {
        // The header fields are read high byte first whatever the byte order of the pixels, which
        // field 7 gives separately.
        header[field] = big_endian(&file[field * 4]);
    }
    const std::uint32_t header_size = header[0];
    const std::uint32_t format = header[2];
    const std::uint32_t byte_order = header[7];  // 0: least significant byte first
    const std::uint32_t bits_per_pixel = header[11];
    const std::uint32_t bytes_per_line = header[12];
    const std::uint32_t masks[3] = {header[14], header[15], header[16]};
    const std::uint32_t colours = header[19];
    image.width = static_cast<int>(header[4]);
    image.height = static_cast<int>(header[5]);
    // The pixels follow the header, whose length the file states, and a colour map of 12 bytes an
    // entry. A header of 100 bytes and 256 entries put them at 3172.
    const std::size_t pixels_at = header_size + std::size_t{colours} * 12;
    const std::uint32_t bytes_per_pixel = bits_per_pixel / 8;
    // A width or height too large for int turns negative in the casts above and is refused here,
    // before the height enters the size_t product.
    if (format != 2 || (bits_per_pixel != 24 && bits_per_pixel != 32) || image.width <= 0 ||
        image.height <= 0 || pixels_at + std::size_t{bytes_per_line} * image.height > file.size()) {
        return false;
    }
    image.rgb.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows are stepped by bytes_per_line and not by width times pixel size, since a row
            // may end in padding.
            const unsigned char* bytes = &file[pixels_at + std::size_t{bytes_per_line} * y +
                                               std::size_t{bytes_per_pixel} * x];
            std::uint32_t value = 0;
            for (std::uint32_t index = 0; index < bytes_per_pixel; ++index) {
                // The value is built from its high byte down, so with the low byte first the bytes
                // are taken backwards: 11 22 33 00 gives 0x00332211.
                const std::uint32_t byte = byte_order == 0 ? bytes_per_pixel - 1 - index : index;
                value = (value << 8) | bytes[byte];
            }
            for (int channel = 0; channel < 3; ++channel) {
                // The masks put the channels into red, green, blue order however the window lays
                // them out. With mask 0x0000FF00, 0x00AA5500 gives 0x5500, shifted by 8 to 0x55.
                image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3 + channel] =
                    static_cast<unsigned char>((value & masks[channel]) >>
                                               mask_shift(masks[channel]));
            }
        }
    }
    return true;
}

// Reads a binary PPM (P6, maximum value 255).
bool read_ppm(const char* path, Image& image)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int max_value = 0;
    in >> magic >> image.width >> image.height >> max_value;
    // Takes exactly the one whitespace byte that ends the header. Skipping whitespace with >>
    // could swallow pixel bytes that look like blanks.
    in.get();
    if (!in || magic != "P6" || max_value != 255 || image.width <= 0 || image.height <= 0) {
        return false;
    }
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()),
            static_cast<std::streamsize>(image.rgb.size()));
    // A file with too few pixel bytes leaves the stream in a failed state, so it is refused here.
    return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv)
{
    Image capture;
    Image dump;
    // The argument count is tested first, so argv[1] and argv[2] are read only when they exist.
    // Bad arguments or files end with status 2, apart from the 1 for a mismatch.
    if (argc != 3 || !read_xwd(argv[1], capture) || !read_ppm(argv[2], dump)) {
        std::cerr << "usage: compare_window_capture CAPTURE.xwd DUMP.ppm (a true-colour X window "
                     "dump and a binary PPM file)\n";
        return 2;
    }
    // Whole division, with the tighter direction deciding: 1920x1080 gives 3 and 2, so 2. A window
    // below 640x480 gives 0 and is refused next.
    const int factor = std::min(capture.width / 640, capture.height / 480);
    if (factor < 1 || dump.height != 200 || (dump.width != 640 && dump.width != 320)) {
        std::cerr << "unexpected sizes: capture " << capture.width << "x" << capture.height
                  << ", dump " << dump.width << "x" << dump.height << "\n";
        return 1;
    }
    // An odd remainder leaves the extra black column on the right, and likewise the extra row at
    // the bottom.
    const int left = (capture.width - 640 * factor) / 2;
    const int top = (capture.height - 480 * factor) / 2;
    int differences = 0;
    for (int y = 0; y < capture.height; ++y) {
        for (int x = 0; x < capture.width; ++x) {
            const int picture_x = x - left;
            const int picture_y = y - top;
            unsigned long expected = 0;
            // The signs have to be tested before the divisions, which round towards zero: -1 / 2
            // is 0 and would pass a border pixel off as dot 0. Outside the picture the expected
            // colour stays black.
            if (picture_x >= 0 && picture_x < 640 * factor && picture_y >= 0 &&
                picture_y < 480 * factor) {
                // The enlargement is undone first, then the doubling of a 320-dot mode: at factor
                // 2, x = 5 gives column 2 and then dot 1.
                const int dump_x = picture_x / factor * dump.width / 640;
                // At factor 1, picture rows 0 to 2 give dump row 0, rows 3 and 4 give row 1, and
                // row 5 gives row 2.
                const int dump_y = picture_y / factor * 200 / 480;
                expected = dump.pixel(dump_x, dump_y);
            }
            const unsigned long shown = capture.pixel(x, y);
            // Every mismatch is counted, but only the first ten are printed.
            if (shown != expected && ++differences <= 10) {
                char line[96] = {};
                std::snprintf(line, sizeof line, "pixel %d,%d: expected %06lX, shown %06lX\n", x, y,
                              expected, shown);
                std::cerr << line;
            }
        }
    }
    if (differences > 0) {
        std::cerr << differences << " pixels differ (window " << capture.width << "x"
                  << capture.height << ", factor " << factor << ")\n";
        return 1;
    }
    std::cout << "window " << capture.width << "x" << capture.height << " matches the dump at "
              << factor << "x\n";
    return 0;
}
