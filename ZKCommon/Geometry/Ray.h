#pragma once
// Ray: the points origin + t * direction for t0 <= t <= t1, as a pick in a 3-D view produces them and as
// boxes and scene nodes test them.

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"

struct Ray
{
    double t0 = 0.0;
    double t1 = 0.0;
    Vector3 direction;
    Location3 origin;
};
