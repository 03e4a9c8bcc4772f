#pragma once
// SnappingPoint: a point that may snap: the cursor itself or an extra point of the object being moved, with
// the algorithms it uses in priority order (first = highest). A copy owns clones of the algorithms.

#include <limits>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Snapping/SnapAlgorithm.h"
#include "ZKModel/Snapping/WallLayerSnap.h"

class Surface;
class lobject;

class SnappingPoint
{
public:
    // The priority of any kind in an empty algorithm list.
    static constexpr unsigned kNoPriority = std::numeric_limits<unsigned>::max();

    SnappingPoint();
    SnappingPoint(SnappingPoint const& other);
    SnappingPoint& operator=(SnappingPoint const& other);
    virtual ~SnappingPoint();

    void setup3DSnappingPoint(lobject const* object, Location3 const& point);
    Location3 const& getSnappingPoint() const { return mPoint; }
    lobject const* getObject() const { return mObject; }
    // The point in the surface's parametric coordinates.
    location getCADSnapPoint(Surface const& surface) const;

    // Replaces the list by clones of the given one.
    void setSnapAlgorithms(SnapAlgorithmList const& algorithms);
    SnapAlgorithmList const& getSnapAlgorithms() const { return mAlgorithms; }
    // The index of the first algorithm of the kind; the list length when the kind is absent; kNoPriority for
    // an empty list. Smaller is higher.
    unsigned getSnapAlgorithmPriority(SnapFilter const& kind) const;
    bool containsSnappingType(SnapFilter kind) const;
    static bool containsExtensionSnappingType(SnapAlgorithmList const& algorithms);

    WallLayerSnap getWallLayerSnap() const { return mWallLayer; }
    void setWallLayerSnap(WallLayerSnap layer) { mWallLayer = layer; }
    bool isCursor() const { return mIsCursor; }
    void setIsCursor(bool cursor) { mIsCursor = cursor; }

private:
    Location3 mPoint;
    lobject const* mObject = nullptr;
    SnapAlgorithmList mAlgorithms;
    WallLayerSnap mWallLayer = kNoWallLayerSnap;
    bool mIsCursor = false;
};
