#pragma once
// SnappingExtensionLine: rays from the anchor at a set of angles, each angle counting for a set of snap kinds
// (the continuation of a segment as kEndPointTangentSnap and its perpendicular as kEndPointPerpendicularSnap,
// for example). Angles are keys in [0, 2π); two angles within a relative 10000 epsilon (or of 2π) are one key.
// With a grid that snaps, targets along the rays round to multiples of its spacing.

#include <map>
#include <set>

#include "ZKModel/Snapping/SnappingExtension.h"

class editGrid;

class SnappingExtensionLine : public SnappingExtension
{
public:
    using AngleMap = std::map<double, std::set<SnapFilter>>;

    SnappingExtensionLine();
    SnappingExtensionLine(SnappingExtensionLine const& other);

    void addAngle(double angle, SnapFilter kind);
    // The angle and its opposite count for `along`, the two right angles to it for `across`.
    void addOrthogonalAngles(double angle, SnapFilter along, SnapFilter across);
    // Adds the other line's angles and kinds; this line's anchor is kept.
    void combineWithOtherExtensionLine(SnappingExtensionLine const& other);
    AngleMap const& getAngles() const { return mAngles; }

    // The grid whose spacing targets round to while it snaps; null (the default) for none. Not owned.
    void setGrid(editGrid const* grid) { mGrid = grid; }
    editGrid const* getGrid() const { return mGrid; }

    // The nearest ray point of the kind to `from` within the snap distance (any distance for kAngleSnap).
    std::optional<Location3> getSnapToPoint3D(SnapProjectionAlgorithm const& projection, double tolerance,
                                              SnapFilter kind, Location3 const& from) const override;
    void intersectWithObject(SnapObject const& other, std::vector<location>& out) const override;
    void intersectWithCADObject(CADObject const& other, std::vector<location>& out) const override;
    // Each ray from the anchor to the view's border (to its vanishing point in a perspective view), clipped to
    // the device, with ticks at the grid's multiples from the anchor while the grid snaps. Draws in the pen and
    // line style the caller selected.
    void drawExtension(drawingContext& dc, genTrans const& view) const override;

private:
    AngleMap::iterator findSameAngle(double normalizedAngle);
    // Distance t along the ray, rounded to the grid and never behind the anchor.
    double adjustDistanceAlongRay(double t) const;

    AngleMap mAngles;
    editGrid const* mGrid = nullptr;
};
