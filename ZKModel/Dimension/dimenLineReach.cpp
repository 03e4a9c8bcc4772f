// Whether a dimension line reaches a point closely enough to be moved onto it.

#include <algorithm>
#include <cmath>

#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/dimenLine.h"

bool dimenLine::reaches(const devTrans& view, const location& point) const
{
    const double length = getVectorLength();
    const double scale = view.devOvrLog();
    double reach = scale > 0.0 ? reachPixels / scale : static_cast<double>(reachPixels);
    reach = std::min({reach, static_cast<double>(sm_foot), length / 4.0});

    const pvector flat = getViewParametricPVector();
    std::int16_t nearerEnd = 0;
    if (flat.distAlong2(nearerEnd, point) > reach)
        return false;
    return std::fabs(distanceToSide(point)) <= std::min(2.0 * length, fDimenLimit);
}
