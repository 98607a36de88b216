// Journals: any bytes either read as a journal, every key of which is one
// key (a byte, or 0 and a code) that writes back to the same record; or are
// refused with an error that names the line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/edge/clocks.h"
#include "platform/shell/journal_format.h"

using namespace verimont;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::Journal journal = platform::parse_journal(fuzz::bytes_of(data, size));
    if (!journal.error.empty()) {
        fuzz::check(journal.error.find(": ") != std::string::npos, "an error names its line");
        return 0;
    }
    std::string written = platform::journal_header_text(journal.header);
    for (const platform::JournalRecord& record : journal.records) {
        fuzz::check(record.key_bytes == 1 || record.key_bytes == 2, "one key a record");
        fuzz::check((record.key[0] == 0) == (record.key_bytes == 2), "0 only before a code");
        fuzz::check(record.wait_hundredths >= 0, "a wait is not negative");
        written += platform::journal_record_text(record);
    }
    const platform::Journal again = platform::parse_journal(written);
    fuzz::check(again.error.empty(), "a journal written back reads");
    fuzz::check(again.records.size() == journal.records.size(), "every record written back");
    for (std::size_t i = 0; i < again.records.size(); ++i) {
        const platform::JournalRecord& a = journal.records[i];
        const platform::JournalRecord& b = again.records[i];
        fuzz::check(a.key == b.key && a.key_bytes == b.key_bytes &&
                        a.wait_hundredths == b.wait_hundredths && a.screen == b.screen &&
                        a.typed_ahead == b.typed_ahead &&
                        platform::date_time_text(a.arrived) == platform::date_time_text(b.arrived),
                    "a record reads back as it was");
    }
    return 0;
}
