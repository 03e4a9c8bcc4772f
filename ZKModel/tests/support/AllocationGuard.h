#pragma once
// Watches the size of single allocations made on the calling thread while a guard lives: a request above the
// guard's limit is refused with std::bad_alloc and remembered, so that a reader sizing memory from a damaged
// count shows up at once instead of exhausting the machine. The test program's global operator new does the
// watching (AllocationGuard.cpp).

#include <cstddef>

namespace allocation_guard {

class Guard
{
public:
    explicit Guard(std::size_t largestAllocation);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    // The largest request refused while this guard lived; 0 when none was.
    std::size_t refused() const;

private:
    std::size_t mPreviousLimit;
    std::size_t mPreviousRefused;
};

} // namespace allocation_guard
