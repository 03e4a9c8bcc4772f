#include "ZKModel/tests/support/AllocationGuard.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace allocation_guard_detail {
// 0: no guard on this thread.
thread_local std::size_t tLimit = 0;
thread_local std::size_t tRefused = 0;
} // namespace allocation_guard_detail

namespace allocation_guard {

using allocation_guard_detail::tLimit;
using allocation_guard_detail::tRefused;

Guard::Guard(std::size_t largestAllocation) : mPreviousLimit(tLimit), mPreviousRefused(tRefused)
{
    tLimit = largestAllocation;
    tRefused = 0;
}

Guard::~Guard()
{
    tLimit = mPreviousLimit;
    tRefused = mPreviousRefused;
}

std::size_t Guard::refused() const
{
    return tRefused;
}

} // namespace allocation_guard

namespace allocation_guard_detail {

void* allocate(std::size_t size)
{
    if (tLimit != 0 && size > tLimit) {
        tRefused = std::max(tRefused, size);
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

} // namespace allocation_guard_detail

void* operator new(std::size_t size)
{
    return allocation_guard_detail::allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocation_guard_detail::allocate(size);
}

// The nothrow forms too, so that every form of new and delete meets the same allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocation_guard_detail::allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocation_guard_detail::allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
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
