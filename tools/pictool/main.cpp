// pictool: converts between PNG and the picture files of modes 4 and 6.
//
//   pictool png-to-pic --mode=6 IN.png OUT.PIC
//   pictool png-to-cmp --mode=4 --palette=0 IN.png OUT.CMP
//   pictool pic-to-png --mode=6 IN.PIC OUT.png
//   pictool cmp-to-png --mode=4 IN.CMP OUT.png
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "picture_formats.h"
#include "png_pictures.h"

namespace {

using namespace verimont::pictool;

constexpr int kUsageError = 64;

const char* const kUsage =
    "usage: pictool COMMAND --mode=4|6 [--palette=0|1] IN OUT\n"
    "commands: png-to-pic, png-to-cmp, pic-to-png, cmp-to-png\n"
    "  .PIC: screen image (7-byte header, then CGA display memory)\n"
    "  .CMP: compressed image (value and count pairs)\n"
    "  --palette: the mode 4 palette of the PNG's colours (default 1)\n";

// parse fills this and run reads it. The mode has a default, so mode_given is what records whether
// the option was really present.
struct Arguments
{
    std::string command;
    PictureMode mode = PictureMode::mode6;
    bool mode_given = false;
    int palette = 1;
    std::vector<std::string> files;
};

// Options and file names may come in any order after the command. The command word is stored
// unchecked, because run is what recognises it. When an option is repeated, the last one wins.
bool parse(int argc, char** argv, Arguments& arguments)
{
    if (argc < 2) {
        return false;
    }
    arguments.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--mode=4" || argument == "--mode=6") {
            // The comparison above admits just two spellings, so the last character is enough to
            // tell them apart.
            arguments.mode = argument.back() == '4' ? PictureMode::mode4 : PictureMode::mode6;
            arguments.mode_given = true;
        } else if (argument == "--palette=0" || argument == "--palette=1") {
            arguments.palette = argument.back() - '0';
        } else if (argument.starts_with("--")) {
            // Stops a mistyped option from being taken as a file name: "--palette=2" matches
            // nothing above and ends here, while a name with a single dash would still count as a
            // file.
            return false;
        } else {
            arguments.files.emplace_back(argument);
        }
    }
    // run indexes files[0] and files[1] without checking, so exactly two names must be present
    // before it is called.
    return arguments.mode_given && arguments.files.size() == 2;
}

std::vector<std::uint8_t> read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw PictureError(path + ": cannot be read");
    }
    // The stream-buffer iterator takes raw bytes without skipping white space, and the empty
    // braces make the end-of-stream iterator. An empty file gives an empty vector, which the
    // format functions then judge.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open is caught here too, since writing to a stream that did not open leaves it in
    // the failed state.
    if (!out) {
        throw PictureError(path + ": cannot be written");
    }
}

// Runs the command; false when it is not one.
bool run(const Arguments& arguments)
{
    const std::string& in = arguments.files[0];
    const std::string& out = arguments.files[1];
    if (arguments.command == "png-to-pic" || arguments.command == "png-to-cmp") {
        // Both PNG commands meet in display memory, and just the last step differs. The conversion
        // finishes before the output is opened, so a bad PNG leaves an existing output file
        // untouched.
        const std::vector<std::uint8_t> memory =
            display_memory_of(read_png_picture(in, arguments.mode, arguments.palette));
        write_bytes(out, arguments.command == "png-to-pic" ? screen_image_file(memory)
                                                           : compressed_file(memory));
        return true;
    }
    if (arguments.command == "pic-to-png" || arguments.command == "cmp-to-png") {
        const std::vector<std::uint8_t> file = read_bytes(in);
        const std::vector<std::uint8_t> memory = arguments.command == "pic-to-png"
                                                     ? display_memory_of_screen_image(file)
                                                     : display_memory_of_compressed(file);
        write_png_picture(out, dots_of(memory, arguments.mode), arguments.palette);
        return true;
    }
    // An unknown command gets here before any file has been read or written.
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    try {
        // The short circuit keeps run away from incomplete arguments. A false result from either
        // call falls through to the usage text and status 64, while a PictureError gives status 1.
        if (parse(argc, argv, arguments) && run(arguments)) {
            return 0;
        }
    } catch (const PictureError& error) {
        std::fprintf(stderr, "pictool: %s\n", error.what());
        return 1;
    }
    std::fputs(kUsage, stderr);
    return kUsageError;
}
