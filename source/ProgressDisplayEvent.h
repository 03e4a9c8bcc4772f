#pragma once
// The text shown beside the progress bar of library operations: nothing, the percentage done or the count done.
// The person cycles through them by clicking the bar; the choice is kept as a preference.

#include <cstdint>

struct ProgressDisplayEvent
{
    enum Type : std::int32_t {
        noText = 1,
        percentComplete = 2,
        countComplete = 3,
    };
};
