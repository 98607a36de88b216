// Counts every allocation of the program that links this library: the
// global operator new is replaced by one that counts and then allocates.
// Only the allocation test and the statement benchmark link it.
#pragma once

namespace verimont::testing {

// Allocations made through operator new since the program started.
long allocation_count();

}  // namespace verimont::testing
