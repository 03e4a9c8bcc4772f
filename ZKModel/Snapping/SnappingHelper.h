#pragma once
// SnappingHelper: the answers a polyline gives through its segments, and the test whether object snapping is
// on at all.

#include <optional>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Snapping/SnapObject.h"

class Line;

class SnappingHelper
{
public:
    using ExtensionList = SnapObject::ExtensionList;

    // The nearest answer of the segments (the first of equal ones); segments that are not snap objects
    // answer nothing.
    static std::optional<location> getSnapToPointFromLineList(std::vector<Line*> const& lines, SnapFilter kind,
                                                              location const& from, double tolerance);
    // The first segment's extensions that are not empty; the first extension line of each later answer is
    // merged into the first extension line of the result.
    static ExtensionList getSnapExtensionsFromLineList(std::vector<Line*> const& lines, SnapFilter kind,
                                                       location const& from);
    // The master switch (preference 168) and at least one individual object snap are on.
    static bool isOneOrMoreObjectSnapOn();
    // Object snapping (preference 168) and end-point snapping (preference 33) are both on: what moved lines
    // and outlines need to offer their corners as snapping points.
    static bool isEndPointObjectSnapOn();
};
