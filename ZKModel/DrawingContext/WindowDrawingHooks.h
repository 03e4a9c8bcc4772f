#pragma once
// What the window context needs of objects that other parts of the program define: the outline and the
// fill of an ellipse object and the drawing of a block instance. Their owners install these functions when
// they are loaded; until then ellipses have no outline and blocks draw nothing.

#include <functional>
#include <vector>

#include "ZKCommon/Geometry/location.h"

class EllipseC;
class FillObject;
class cadBlockInst;
class drawingContext;

struct WindowDrawingHooks
{
    // The ellipse's outline with the given number of points.
    std::function<std::vector<location>(const EllipseC&, unsigned)> ellipseOutline;
    // The ellipse's fill; null when its fill type is none.
    std::function<const FillObject*(const EllipseC&)> ellipseFill;
    // Draws the block instance through the context (the flag: as a whole block).
    std::function<void(cadBlockInst&, drawingContext&, bool)> drawBlock;
};

WindowDrawingHooks& windowDrawingHooks();
