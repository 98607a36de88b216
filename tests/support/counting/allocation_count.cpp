/*
 * Replaces the global allocation operators: both forms of new go through one counting function on
 * top of malloc, and each delete hands its memory to free. The counter is atomic, so threads may
 * allocate at once.
 */
#include "support/counting/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

void* counted_allocation(std::size_t bytes)
{
    ++allocations;
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes); memory != nullptr) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

long verimont::testing::allocation_count()
{
    return allocations.load();
}

void* operator new(std::size_t bytes)
{
    return counted_allocation(bytes);
}
void* operator new[](std::size_t bytes)
{
    return counted_allocation(bytes);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
