// The configuration tool: any record file it dumps builds back from the
// dumped source byte for byte.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "authoring/source_file.h"
#include "cfgtool/config_source.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace verimont;
    const std::string record_file(fuzz::bytes_of(data, size));
    std::string source;
    try {
        source = cfgtool::dump_record(record_file);
    } catch (const std::runtime_error&) {
        return 0;  // shorter than the record: refused
    }
    fuzz::check(cfgtool::build_record(source, "dumped") == record_file,
                "build(dump(record)) is the record");
    return 0;
}
