#include "ZKModel/Polyline/ExtrusionSupport.h"

#include <limits>
#include <optional>

#include "ZKCommon/Geometry/Vector3.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace extrusion_support_detail {

// The offset that brings the profile into place; none when it has no edges.
std::optional<Vector3> placingOffset(const polyLine& profile, const polyLine& faceted)
{
    if (const Line* back = faceted.getBackLine())
        return Vector3(-back->getLoc(STARTV).pGetx(), -profile.getObjectPVector().getLoc(ENDV).pGety(), 0.0);
    if (faceted.numEdges() > 0) {
        const location start = faceted.getEdgePtr(0)->getLoc(STARTV);
        return Vector3(-start.pGetx(), -start.pGety(), 0.0);
    }
    return std::nullopt;
}

} // namespace extrusion_support_detail

std::unique_ptr<polyLine> ExtrusionSupport::getExtrusionPolyline(const polyLine& profile, bool keepPosition)
{
    // The faceted copy carries the profile's reference segment and frame width.
    std::unique_ptr<polyLine> result(
        profile.makeFacets(ProfileFacetAngle, 0.0, std::numeric_limits<double>::max()));
    if (const auto offset = extrusion_support_detail::placingOffset(profile, *result))
        result->move3(*offset);
    if (!keepPosition)
        result->move3(Vector3(0.0, result->getObjectPVector().vec.getVectorLength(), 0.0));
    return result;
}
