#include "ZKModel/Snapping/SnappingPoint.h"

#include <algorithm>

#include "ZKModel/Shape/Surface.h"

SnappingPoint::SnappingPoint() = default;
SnappingPoint::SnappingPoint(SnappingPoint const& other) = default;
SnappingPoint& SnappingPoint::operator=(SnappingPoint const& other) = default;
SnappingPoint::~SnappingPoint() = default;

void SnappingPoint::setup3DSnappingPoint(lobject const* object, Location3 const& point)
{
    mObject = object;
    mPoint = point;
}

location SnappingPoint::getCADSnapPoint(Surface const& surface) const
{
    return surface.toParametric(mPoint);
}

void SnappingPoint::setSnapAlgorithms(SnapAlgorithmList const& algorithms)
{
    mAlgorithms = algorithms.clone();
}

unsigned SnappingPoint::getSnapAlgorithmPriority(SnapFilter const& kind) const
{
    if (mAlgorithms.empty())
        return kNoPriority;
    const auto first = std::find_if(mAlgorithms.begin(), mAlgorithms.end(),
                                    [kind](SnapAlgorithm const& a) { return a.getSnapFilter() == kind; });
    return static_cast<unsigned>(first - mAlgorithms.begin());
}

bool SnappingPoint::containsSnappingType(SnapFilter kind) const
{
    return std::any_of(mAlgorithms.begin(), mAlgorithms.end(),
                       [kind](SnapAlgorithm const& a) { return a.getSnapFilter() == kind; });
}

bool SnappingPoint::containsExtensionSnappingType(SnapAlgorithmList const& algorithms)
{
    return std::any_of(algorithms.begin(), algorithms.end(),
                       [](SnapAlgorithm const& a) { return a.isExtensionSnappingType(); });
}
