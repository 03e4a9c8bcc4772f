#pragma once
// PointThinner: one pass that removes the points of a facet chain that add nothing. Interior points whose
// squared distance from the line through their two neighbours is below the tolerance are removed, the
// flattest first; the first and the last point always stay.

#include <cstdint>
#include <map>
#include <set>

#include "ZKCommon/Geometry/Location3.h"

class PointThinner
{
public:
    // Thins points (keyed by parameter) with the tolerance, a squared length.
    void thinPoints(std::map<double, Location3>& points, double tolerance);

private:
    using Points = std::map<double, Location3>;

    // A candidate for removal: ordered by deviation, equal deviations in the order they were queued.
    struct Candidate
    {
        double deviation;
        std::uint64_t sequence;
        double parameter;
        bool operator<(Candidate const& other) const
        {
            return deviation != other.deviation ? deviation < other.deviation : sequence < other.sequence;
        }
    };
    using Queue = std::set<Candidate>;

    // Queues the point when it is interior and its deviation is below the tolerance.
    void consider(Points const& points, Points::const_iterator point);
    void forget(double parameter);

    double mTolerance = 0.0;
    std::uint64_t mNextSequence = 0;
    Queue mQueue;
    std::map<double, Queue::iterator> mQueued;
};
