#pragma once
// Cone: the geometry of the program's cone objects: a base circle and an apex at base + height * axis.
// Moves, resizes, streams (88 bytes) and measures its angles as a CircularSolid; draws itself as wire lines.

#include "ZKModel/Shape/CircularSolid.h"

class BoundingBox;
class drawingContext;

class Cone : public CircularSolid
{
public:
    Cone() = default;

    // Widens the box by the four corners base +/- radius * X +/- radius * Y and the apex.
    void getBoundingBox(BoundingBox& box) const;
    // Nothing for a zero radius. The base circle; then, unless the view looks along the axis or the height is
    // 0, the two outline lines from the base circle to the apex as seen from the view's eye (only when the
    // context shows a 3-D view).
    void draw(drawingContext& dc) const;
};
