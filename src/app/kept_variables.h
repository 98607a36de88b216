// Variables put back as they were: what the script computes for its host
// beside the screens (the analysis of a results record) runs the program's
// own routines, and the program then goes on from exactly the state it had.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/state.h"

namespace verimont::app {

class KeptVariables
{
  public:
    // Keeps the value of each numeric variable and the whole slot of each
    // string variable of `names` (declared names).
    KeptVariables(runtime::State& rt, std::initializer_list<const char*> names);
    // Puts them back.
    ~KeptVariables();

    KeptVariables(const KeptVariables&) = delete;
    KeptVariables& operator=(const KeptVariables&) = delete;

  private:
    struct Kept
    {
        std::int16_t index = -1;
        std::int32_t value = 0;
        std::string slot;  // a string variable's slot, byte for byte
    };

    runtime::State& rt_;
    std::vector<Kept> kept_;
};

}  // namespace verimont::app
