#pragma once
// box2: an oriented rectangle in the plan, the box in which a dimension line holds one of its numbers: an axis
// (start point, unit direction and length) and a width across it, half on each side.

#include "ZKCommon/Geometry/pvector.h"

class BoundingBox;

class box2
{
public:
    box2() = default;

    void setLocation(const location& start) { axis.start = start; }
    const location& getLocation() const { return axis.start; }
    // The axis direction; the length stays.
    void setOrientation(const vector& direction)
    {
        axis.vec.setvector(direction.vGetx(), direction.vGety(), axis.vec.getVectorLength());
    }
    void setLength(double length) { axis.vec.setvector(axis.vec.vGetx(), axis.vec.vGety(), length); }
    double getWidth() const { return width; }
    void setWidth(double newWidth) { width = newWidth; }
    const pvector& getAxis() const { return axis; }

    // Grows the target by the four corners (no height), through a box of the target's kind.
    void includeInBoundingBox(BoundingBox& target) const;
    // Whether the point lies within the tolerance of the rectangle (a negative tolerance counts as 0);
    // distance then tells how far outside it lies (0 inside).
    bool isNear(const location& point, double tolerance, double& distance) const;

private:
    double width = 0.0;
    pvector axis{location(0.0, 0.0), vector(1.0, 0.0, 0.0)};
};
