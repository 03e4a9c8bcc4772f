#include "ZKModel/CAD/cirArc.h"

#include "ZKCommon/Geometry/SolidAtCanonicalAngles.h"

double cirArc::getFacetAngle()
{
    if (getFacetAngleFollowsRadius())
        facetAngle = SolidAtCanonicalAngles::calcFacetAngle(arc.radius);
    return facetAngle;
}
