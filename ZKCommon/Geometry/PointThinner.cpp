#include "ZKCommon/Geometry/PointThinner.h"

#include <iterator>

#include "ZKCommon/Geometry/PVector3.h"

void PointThinner::thinPoints(std::map<double, Location3>& points, double tolerance)
{
    mTolerance = tolerance;
    mQueue.clear();
    mQueued.clear();
    for (auto point = points.cbegin(); point != points.cend(); ++point)
        consider(points, point);
    while (!mQueue.empty()) {
        const double flattest = mQueue.begin()->parameter;
        forget(flattest);
        // A queued point is interior: it has neighbours on both sides.
        const auto next = points.erase(points.find(flattest));
        const auto previous = std::prev(next);
        for (const auto neighbour : {previous, next}) {
            forget(neighbour->first);
            consider(points, neighbour);
        }
    }
}

void PointThinner::consider(Points const& points, Points::const_iterator point)
{
    if (point == points.begin() || std::next(point) == points.end())
        return;
    const PVector3 throughNeighbours(std::prev(point)->second, std::next(point)->second);
    const double deviation = throughNeighbours.distanceToSquared(point->second);
    if (!(deviation < mTolerance))
        return;
    mQueued[point->first] = mQueue.insert(Candidate{deviation, mNextSequence++, point->first}).first;
}

void PointThinner::forget(double parameter)
{
    const auto queued = mQueued.find(parameter);
    if (queued == mQueued.end())
        return;
    mQueue.erase(queued->second);
    mQueued.erase(queued);
}
