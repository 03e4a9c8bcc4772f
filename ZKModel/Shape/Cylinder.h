#pragma once
// Cylinder: the geometry of the program's cylinder objects: a base circle and an equal top circle at
// base + height * axis. Moves, resizes, streams (88 bytes) and measures its angles as a CircularSolid; draws
// itself as wire lines.

#include "ZKModel/Shape/CircularSolid.h"

class BoundingBox;
class drawingContext;

class Cylinder : public CircularSolid
{
public:
    Cylinder() = default;

    // Widens the box by the four corners base +/- radius * X +/- radius * Y and the same corners moved by
    // height * axis.
    void getBoundingBox(BoundingBox& box) const;
    // Nothing for a zero radius. The base circle; then, unless the view looks along the axis or the height is
    // 0, the top circle and (only when the context shows a 3-D view) the two outline lines between the
    // circles as seen from the view's eye.
    void draw(drawingContext& dc) const;
};
