// compare_window_capture CAPTURE.ppm DUMP.ppm
//
// Checks a capture of the whole window against the screen dump of the same
// screen: the dump's 640x200 (or 320x200) dots, spread to 640x480 (each dot
// row shown on the rows y of the 640x480 picture with y * 200 / 480 equal to
// it, a 320-dot mode doubled across), enlarged by the largest whole factor
// that fits the window, centred, and black all around. Exit status 0 when
// every pixel is as expected; 1 with the first differences otherwise.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Image
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    unsigned long pixel(int x, int y) const
    {
        const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
        return (rgb[at] << 16UL) | (rgb[at + 1] << 8UL) | rgb[at + 2];
    }
};

// Reads a binary PPM (P6, maximum value 255).
bool read_ppm(const char* path, Image& image)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int max_value = 0;
    in >> magic >> image.width >> image.height >> max_value;
    in.get();
    if (!in || magic != "P6" || max_value != 255 || image.width <= 0 || image.height <= 0) {
        return false;
    }
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()),
            static_cast<std::streamsize>(image.rgb.size()));
    return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv)
{
    Image capture;
    Image dump;
    if (argc != 3 || !read_ppm(argv[1], capture) || !read_ppm(argv[2], dump)) {
        std::cerr << "usage: compare_window_capture CAPTURE.ppm DUMP.ppm (binary PPM files)\n";
        return 2;
    }
    const int factor = std::min(capture.width / 640, capture.height / 480);
    if (factor < 1 || dump.height != 200 || (dump.width != 640 && dump.width != 320)) {
        std::cerr << "unexpected sizes: capture " << capture.width << "x" << capture.height
                  << ", dump " << dump.width << "x" << dump.height << "\n";
        return 1;
    }
    const int left = (capture.width - 640 * factor) / 2;
    const int top = (capture.height - 480 * factor) / 2;
    int differences = 0;
    for (int y = 0; y < capture.height; ++y) {
        for (int x = 0; x < capture.width; ++x) {
            const int picture_x = x - left;
            const int picture_y = y - top;
            unsigned long expected = 0;
            if (picture_x >= 0 && picture_x < 640 * factor && picture_y >= 0 &&
                picture_y < 480 * factor) {
                const int dump_x = picture_x / factor * dump.width / 640;
                const int dump_y = picture_y / factor * 200 / 480;
                expected = dump.pixel(dump_x, dump_y);
            }
            const unsigned long shown = capture.pixel(x, y);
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
