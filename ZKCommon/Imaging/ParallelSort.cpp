#include "ZKCommon/Imaging/ParallelSort.h"

#include <algorithm>

#include <omp.h>

#include "ZKCommon/Thread/ThreadManager.h"

namespace parallel_sort_detail {

// Ranges this small are sorted in one piece.
constexpr std::ptrdiff_t smallestSplitRange = 50;

using Iterator = std::vector<std::uint32_t>::iterator;

void sortRange(Iterator first, Iterator last, unsigned level, unsigned threadCount)
{
    if (last - first < smallestSplitRange || level >= threadCount)
    {
        std::sort(first, last);
        return;
    }
    const Iterator middle = first + (last - first) / 2;
    std::nth_element(first, middle, last);
#pragma omp parallel sections
    {
#pragma omp section
        sortRange(first, middle, level * 2, threadCount);
#pragma omp section
        sortRange(middle + 1, last, level * 2, threadCount);
    }
}

// Nested parallelism on for the lifetime of the object; the previous depth back afterwards.
class NestedParallelism
{
public:
    NestedParallelism() : mPreviousLevels(omp_get_max_active_levels()) { omp_set_max_active_levels(64); }
    ~NestedParallelism() { omp_set_max_active_levels(mPreviousLevels); }
    NestedParallelism(const NestedParallelism&) = delete;
    NestedParallelism& operator=(const NestedParallelism&) = delete;

private:
    int mPreviousLevels;
};

} // namespace parallel_sort_detail

void parallelSort(std::vector<std::uint32_t>& values)
{
    using namespace parallel_sort_detail;
    const NestedParallelism nested;
    sortRange(values.begin(), values.end(), 1, std::max(getThreadManager().getThreadCount(), 1u));
}
