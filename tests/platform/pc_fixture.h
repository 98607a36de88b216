// An emulated PC over the headless host with a virtual clock, its drives
// and printer in a fresh temporary folder, and a recorder of what a trace
// would see.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/edge/clocks.h"
#include "platform/edge/headless_host.h"
#include "platform/files/folder_files.h"
#include "platform/pc/emulated_pc.h"
#include "platform/shell/console_sources.h"
#include "support/temporary_folder.h"

namespace verimont::platform {

using testing::TemporaryFolder;

// The whole file. Named apart from the platform's read_whole_file: two
// inline functions of one name and parameters would be one function to the
// linker, whatever they return.
inline std::string file_contents(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

inline void write_whole_file(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Records the observer calls as lines: "<key read>", "<mode set>", events.
class Recorder : public Observer
{
  public:
    void before_key_read() override { lines.emplace_back("<key read>"); }
    void before_mode_set() override { lines.emplace_back("<mode set>"); }
    void event(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

struct PcFixture
{
    explicit PcFixture(StandardOutput output = StandardOutput::redirected)
        : files(DriveMap(folder.path()), {PrinterKind::file, folder.path() / "PRINTER.TXT"}),
          pc(host, clock, files, output)
    {
        pc.set_console_source(&console);
        pc.set_observer(&recorder);
    }

    void write_text(std::string_view text)
    {
        pc.write_standard_output(text.data(), static_cast<int>(text.size()));
    }

    TemporaryFolder folder;
    HeadlessHost host;
    VirtualClock clock;
    ByteQueueSource console;
    Recorder recorder;
    FolderFiles files;
    EmulatedPc pc;
};

}  // namespace verimont::platform
