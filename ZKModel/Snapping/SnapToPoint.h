#pragma once
// SnapToPoint: the chosen snap: the point that snapped (its SnappingPoint part), the target, a private copy
// of the algorithm that found it, and weak references to the object snapped to (slot 0) and, for
// intersections, the second object (slot 1). A deleted object simply reads back as null.

#include <array>
#include <memory>

#include "ZKModel/Snapping/SnappingPoint.h"

class SnapObject;
class SnapProjectionAlgorithm;
class Surface;
class drawingContext;
class genTrans;

class SnapToPoint : public SnappingPoint
{
public:
    SnapToPoint();
    SnapToPoint(SnapToPoint const& other);
    SnapToPoint& operator=(SnapToPoint const& other);
    ~SnapToPoint() override;

    void setSnappingPoint(SnappingPoint const& point);
    SnappingPoint const& getSnappingPoint() const { return *this; }
    void setSnapToPoint(Location3 const& target) { mTarget = target; }
    Location3 const& getSnapToPoint() const { return mTarget; }

    // Keeps a copy of the algorithm, dropping the previous one.
    void setSnapAlgorithm(SnapAlgorithm const& algorithm);
    SnapAlgorithm const* getSnapAlgorithm() const { return mAlgorithm.get(); }
    // The algorithm's kind, or kNoSnap without algorithm.
    SnapFilter getSnapType() const;

    // Slot 0 or 1; a null object clears the slot. Any other slot throws std::runtime_error.
    void setSnapToObject(SnapObject const* object, unsigned ii);
    SnapObject const* getSnapToObject(unsigned ii) const;

    // The device distance between the snapping point and the target.
    double deviceDistFromSource(SnapProjectionAlgorithm const& projection) const;
    // A higher-priority kind wins; on equal kinds priority the strictly nearer target wins.
    bool isHigherPriorityThan(SnapToPoint const& other, SnapProjectionAlgorithm const& projection) const;
    // Moves the logical location onto the target: to the target itself for the cursor, by the target's
    // offset from the snapping point for an extra point. A mapping that fails leaves loc unchanged.
    void adjustLogicalLocUsingSnap(genTrans const& view, location& loc, Surface const& surface) const;

    // The algorithm's glyph at the target, then (except for angle snaps) what the objects still alive show.
    // Nothing without an algorithm.
    void drawSnapIndicator(drawingContext& dc, genTrans const& view) const;
    // Asks each object still alive to draw its part of the snap at the target's device position.
    void drawSnapObjects(drawingContext& dc, genTrans const& view) const;

private:
    Location3 mTarget;
    std::unique_ptr<SnapAlgorithm> mAlgorithm;
    std::array<std::weak_ptr<SnapObject const>, 2> mObjects;
};
