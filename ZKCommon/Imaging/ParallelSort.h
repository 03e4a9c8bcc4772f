#pragma once
// parallelSort: an ascending sort of 32-bit values that splits large ranges about their median and sorts
// the two halves in OpenMP sections, as deep as the thread manager has threads.

#include <cstdint>
#include <vector>

void parallelSort(std::vector<std::uint32_t>& values);
