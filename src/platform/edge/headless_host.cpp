/*
 * Serves keys from a queue in the order typed, counts presented frames and discards tones. Output
 * is either appended to a string or written to the stream given at construction.
 */
#include "platform/edge/headless_host.h"

#include "platform/edge/host_sleep.h"
#include "platform/edge/standard_streams.h"

namespace verimont::platform {

void HeadlessHost::type_at_keyboard(std::string_view bytes)
{
    keyboard_.insert(keyboard_.end(), bytes.begin(), bytes.end());
}

void HeadlessHost::present(const Display&)
{
    ++frames_presented_;
}

bool HeadlessHost::key_waiting()
{
    return !keyboard_.empty();
}

std::optional<std::uint8_t> HeadlessHost::read_key()
{
    // An empty queue answers at once instead of waiting, which tells the caller that input has
    // ended.
    if (keyboard_.empty()) {
        return std::nullopt;  // nobody will ever type here
    }
    const std::uint8_t byte = keyboard_.front();
    keyboard_.pop_front();
    return byte;
}

void HeadlessHost::tone(int, std::chrono::microseconds) {}

void HeadlessHost::idle(std::chrono::microseconds budget)
{
    if (budget.count() > 0) {
        host_sleep(budget);
    }
}

void HeadlessHost::write_standard_output(std::string_view bytes)
{
    // Without a stream the bytes collect until clear_output.
    if (output_ == nullptr) {
        kept_output_.append(bytes);
        return;
    }
    write_standard_output_bytes(output_, bytes);
}

}  // namespace verimont::platform
