// A key script as the console input of the emulated PC: each read gives the
// next key byte, after the waits and snapshots that come before it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/edge/host.h"
#include "platform/shell/key_script.h"

namespace verimont::platform {

class KeyScriptSource : public ConsoleSource
{
  public:
    // Writes the snapshot that a SNAP names.
    using TakeSnapshot = std::function<void(const std::string& name)>;

    // `clock` and `host` must outlive the source.
    KeyScriptSource(KeyScript script, Clock& clock, Host& host, TakeSnapshot take_snapshot);

    std::optional<std::uint8_t> next_byte() override;

  private:
    void wait(std::int64_t hundredths);

    KeyScript script_;
    std::size_t next_ = 0;
    Clock& clock_;
    Host& host_;
    TakeSnapshot take_snapshot_;
};

}  // namespace verimont::platform
