#pragma once
// Areas for checking triangulations: clockwise triangles and rings count positive (y up).

#include <cstddef>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"

namespace triangle_test_support {

// Positive for a clockwise ring.
inline double clockwiseArea(const location* points, std::size_t count)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const location& a = points[i];
        const location& b = points[(i + 1) % count];
        sum += (b.pGetx() - a.pGetx()) * (a.pGety() + b.pGety()) / 2.0;
    }
    return sum;
}

inline double clockwiseArea(const Triangle<location>& t) { return clockwiseArea(t.corners, 3); }
inline double clockwiseArea(const std::vector<location>& ring) { return clockwiseArea(ring.data(), ring.size()); }

} // namespace triangle_test_support
