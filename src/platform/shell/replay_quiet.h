// While a resumed session replays its journal, the front-end and the
// printer stay quiet: nothing is drawn, sounded, printed or written to
// standard output again, and no key typed meanwhile comes before the
// journal's. Once live, everything passes through, and the front-end is
// shown the screen as the replay left it.
#pragma once

#include "platform/edge/host.h"
#include "platform/shell/journal_replay.h"

namespace verimont::platform {

class QuietHost final : public Host
{
  public:
    // `host` outlives this object.
    explicit QuietHost(Host& host) : host_(host) {}

    // While quiet, the keyboard is the journal's: keys typed ahead come
    // from `replay` (which outlives this object).
    void set_replay(JournalReplay* replay) { replay_ = replay; }

    // Passes everything on from now; shows the last display it was given.
    void go_live();

    void present(const Display& display) override;
    bool key_waiting() override;
    std::optional<std::uint8_t> read_key() override;
    void tone(int frequency_hz, std::chrono::microseconds duration) override;
    // Events are still handled, without waiting, so a window stays responsive.
    void idle(std::chrono::microseconds budget) override;
    void write_standard_output(std::string_view bytes) override;

  private:
    Host& host_;
    bool quiet_ = true;
    const Display* last_display_ = nullptr;
    JournalReplay* replay_ = nullptr;
};

class QuietFiles final : public HostFiles
{
  public:
    // `files` outlives this object.
    explicit QuietFiles(HostFiles& files) : files_(files) {}

    void go_live() { quiet_ = false; }

    FileHandle open(const char* dos_name) override { return files_.open(dos_name); }
    // A file created while quiet (the print stream: the only file the
    // program makes) takes its writes and keeps none.
    FileHandle create(const char* dos_name) override;
    int read(FileHandle handle, std::uint8_t* buffer, int count) override;
    int write(FileHandle handle, const std::uint8_t* bytes, int count) override;
    std::int32_t seek(FileHandle handle, std::int32_t offset, SeekOrigin origin) override;
    void close(FileHandle handle) override;

    void print_text_page(std::string_view text) override;
    void print_picture(const Picture& picture) override;

  private:
    // Far above the handles of the DOS files (dos_files.h).
    static constexpr FileHandle kDiscardingHandle = 0x7000;

    HostFiles& files_;
    bool quiet_ = true;
};

}  // namespace verimont::platform
