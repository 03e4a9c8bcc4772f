#pragma once
// ThickenedSlabSolid: a ground slab whose rim thickens into a footing. The slab fills the outline between its
// bottom and top surfaces; along the outline a band of the footing width reaches down to the footing surface.
// The outline and surfaces are read during construction only. Kernel failures are not caught here. Include
// from sources that use Open CASCADE topology themselves.

#include <TopoDS_Shape.hxx>

class Surface;
class polyLine;

class ThickenedSlabSolid
{
public:
    ThickenedSlabSolid(polyLine const& outline, double footingWidth, Surface& top, Surface& bottom, Surface& footing);

    TopoDS_Shape const& getShape() const { return shape; }

private:
    TopoDS_Shape shape;
};
