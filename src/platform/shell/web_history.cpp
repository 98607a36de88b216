// The page's History panel asks the program for the attempts kept in the
// page's results folder (results.js fills it from the page's storage), as
// the table or the CSV that --history prints.
#include <emscripten.h>

#include <string>
#include <vector>

#include "platform/shell/results_history.h"

namespace {

// The folder that results.js gives the program as --results.
constexpr const char* kPageResultsFolder = "/results";

}  // namespace

// The table (csv 0) or the CSV (csv 1), valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* verimont_history(int csv)
{
    static std::string text;
    std::vector<std::string> warnings;
    const auto attempts = verimont::platform::read_history(kPageResultsFolder, "", warnings);
    text = csv != 0 ? verimont::platform::history_csv(attempts)
                    : verimont::platform::history_table(attempts);
    return text.c_str();
}
