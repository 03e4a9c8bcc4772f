#pragma once
// SnapObject: everything the cursor can snap to. Objects answer 2-D questions in the parametric coordinates
// of their own edit surface (getSnapToPoint2D, getSnapExtensions2D); the 3-D defaults carry the algorithms'
// points onto that surface through a projection first. Kept by a SnapToPoint only through getWeakPtr.

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Snapping/SnapAlgorithm.h"

class CADObject;
class Location3;
class SnapProjectionAlgorithm;
class Surface;
class basePlan;
class drawingContext;
class genTrans;

class SnapObject
{
public:
    // The tolerance for near-zero lengths: 10000 times the double epsilon.
    static constexpr double kNearZero = 10000.0 * 2.220446049250313e-16;

    using ExtensionList = SnapAlgorithm::ExtensionList;

    virtual ~SnapObject();

    // Whether the object may snap to itself while it is the object being edited.
    virtual bool canSnapToSelf() const;
    // Lets the object being edited reorder, remove or replace the request's algorithms.
    virtual void adjustSnapAlgorithms(SnapAlgorithmList& algorithms) const;
    virtual basePlan* getBasePlanPtr() const = 0;
    // A managed document object answers the shared pointer its document keeps; anything else answers empty.
    virtual std::weak_ptr<SnapObject const> getWeakPtr() const;
    // Append the crossing points with the other object, in this object's parametric coordinates.
    virtual void intersectWithObject(SnapObject const& other, std::vector<location>& out) const = 0;
    virtual void intersectWithCADObject(CADObject const& other, std::vector<location>& out) const = 0;
    // The target of the kind for the 3-D point: its nearest 2-D answer on the object's edit surface.
    virtual std::optional<Location3> getSnapToPoint3D(SnapProjectionAlgorithm const& projection, double tolerance,
                                                      SnapFilter kind, Location3 const& from) const;
    // The extensions of the kind offered at the 3-D point; their anchors are parametric only.
    virtual ExtensionList getSnapExtensions3D(SnapProjectionAlgorithm const& projection, SnapFilter kind,
                                              Location3 const& from) const;

    // The surface in whose parametric coordinates the object answers.
    Surface makeSnapEditSurface() const;

    // Draws what the object shows while a snap of the kind onto it is kept, at the target's device position;
    // nothing by default.
    virtual void drawSnap(drawingContext& dc, genTrans const& view, SnapFilter kind,
                          location const& deviceTarget) const;

private:
    virtual std::optional<location> getSnapToPoint2D(SnapFilter kind, location const& from, double tolerance) const;
    virtual ExtensionList getSnapExtensions2D(SnapFilter kind, location const& from) const;
    // The edit surface of the object as a model object; an object that is not one throws.
    virtual Surface makeSnapEditSurfaceIMPL() const;

    friend class SnappingHelper;
    friend class WallLayerSnapObject;
};
