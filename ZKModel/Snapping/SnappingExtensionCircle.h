#pragma once
// SnappingExtensionCircle: a circle around the anchor that answers one snap kind (kAngleSnap by default).
// A negative radius points the other way. With allowed angles the target is the circle point at the allowed
// angle nearest the cursor's direction.

#include <vector>

#include "ZKModel/Snapping/SnappingExtension.h"

class SnappingExtensionCircle : public SnappingExtension
{
public:
    // Radii below this answer the centre.
    static constexpr double kZeroRadius = 100000.0 * 2.220446049250313e-16;

    SnappingExtensionCircle();
    SnappingExtensionCircle(SnappingExtensionCircle const& other);

    SnapFilter getKind() const { return mKind; }
    void setKind(SnapFilter kind) { mKind = kind; }
    double getRadius() const { return mRadius; }
    void setRadius(double radius) { mRadius = radius; }
    std::vector<double> const& getAllowedAngles() const { return mAngles; }
    void setAllowedAngles(std::vector<double> const& angles) { mAngles = angles; }

    std::optional<Location3> getSnapToPoint3D(SnapProjectionAlgorithm const& projection, double tolerance,
                                              SnapFilter kind, Location3 const& from) const override;
    void intersectWithObject(SnapObject const& other, std::vector<location>& out) const override;
    void intersectWithCADObject(CADObject const& other, std::vector<location>& out) const override;
    // The circle in space around the anchor, in the plane of the anchor surface's two parametric directions,
    // with a radial tick as long as the snap distance at each allowed angle. Draws in the pen and line style
    // the caller selected.
    void drawExtension(drawingContext& dc, genTrans const& view) const override;

private:
    // The allowed angle nearest the given one around the circle (the first of equal ones).
    double nearestAllowedAngle(double angle) const;

    SnapFilter mKind = kAngleSnap;
    double mRadius = 0.0;
    std::vector<double> mAngles;
};
