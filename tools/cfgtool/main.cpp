// cfgtool: builds a configuration record from its readable source, and
// writes the source of a record.
//
//   cfgtool build SOURCE RECORD     e.g. cfgtool build KW52.cfg.txt KW52.CFG
//   cfgtool dump RECORD [SOURCE]    the source to SOURCE, or to standard output
#include <exception>
#include <iostream>
#include <string_view>

#include "authoring/source_file.h"
#include "cfgtool/config_source.h"

namespace {

constexpr int kUsageStatus = 64;

int usage()
{
    std::cerr << "usage: cfgtool build SOURCE RECORD\n"
                 "       cfgtool dump RECORD [SOURCE]\n";
    return kUsageStatus;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace verimont;
    if (argc < 3) {
        return usage();
    }
    const std::string_view command = argv[1];
    try {
        if (command == "build" && argc == 4) {
            const std::string source = authoring::read_whole_file(argv[2]);
            authoring::write_whole_file(argv[3], cfgtool::build_record(source, argv[2]));
            return 0;
        }
        if (command == "dump" && argc <= 4) {
            const std::string source = cfgtool::dump_record(authoring::read_whole_file(argv[2]));
            if (argc == 4) {
                authoring::write_whole_file(argv[3], source);
            } else {
                std::cout << source;
            }
            return 0;
        }
    } catch (const std::exception& error) {
        std::cerr << "cfgtool: " << error.what() << '\n';
        return 1;
    }
    return usage();
}
