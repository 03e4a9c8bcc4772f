#pragma once
// What the window context needs of objects that other parts of the program define: the outline and the
// fill of an ellipse object. Their owners install these functions when they are loaded; until then ellipses
// have no outline.

#include <functional>
#include <vector>

#include "ZKCommon/Geometry/location.h"

class EllipseC;
class FillObject;

struct WindowDrawingHooks
{
    // The ellipse's outline with the given number of points.
    std::function<std::vector<location>(const EllipseC&, unsigned)> ellipseOutline;
    // The ellipse's fill; null when its fill type is none.
    std::function<const FillObject*(const EllipseC&)> ellipseFill;
};

WindowDrawingHooks& windowDrawingHooks();
