// A trace of a run (--trace=DIR): a numbered screen snapshot
// (0001.txt/.attr/.png, ...) before every key read and every video mode
// set, and DIR/events.log with one line an event, prefixed with the number
// of the last snapshot ("0003 key 13").
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/edge/host.h"
#include "platform/files/output_file.h"
#include "platform/pc/display.h"

namespace verimont::platform {

class Trace : public Observer
{
  public:
    // Creates the folder when it does not exist; `display` must outlive the trace.
    Trace(std::filesystem::path folder, const Display& display);

    // Empty when the folder and its events.log could be created.
    const std::string& error() const { return error_; }
    const std::filesystem::path& folder() const { return folder_; }

    void before_key_read() override;
    void before_mode_set() override;
    void event(std::string_view line) override;

  private:
    void snapshot();

    std::filesystem::path folder_;
    const Display& display_;
    std::unique_ptr<OutputFile> log_;
    bool log_failed_ = false;  // reported once
    std::string error_;
    int snapshots_ = 0;
    bool snapshot_failed_ = false;  // reported once
};

}  // namespace verimont::platform
