// cirArc as a snap object: the arc's middle, centre and quadrant points, and the circle and quadrant guide
// lines, on top of what its chord offers as a Line.

#include <array>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Snapping/SnappingExtensionCircle.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"

namespace cir_arc_snapping_detail {

// The circle points straight above, below, right and left of the centre, in the order they are tried.
std::array<location, 4> quadrantPoints(const CircularArc& arc)
{
    const location& c = arc.center;
    const double r = arc.radius;
    return {location(c.pGetx(), c.pGety() + r), location(c.pGetx(), c.pGety() - r),
            location(c.pGetx() + r, c.pGety()), location(c.pGetx() - r, c.pGety())};
}

bool within(const location& candidate, const location& point, double distance)
{
    return candidate.distSquare(point) < distance * distance;
}

} // namespace cir_arc_snapping_detail

location cirArc::getArcMiddle() const
{
    return locAlongC(getLineLength() / 2.0, STARTV);
}

std::optional<location> cirArc::getSnapToPoint2D(SnapFilter kind, const location& from, double distance) const
{
    namespace detail = cir_arc_snapping_detail;
    std::optional<location> found = Line::getSnapToPoint2D(kind, from, distance);
    if (kind == kMidPointSnap) {
        if (!found && detail::within(getArcMiddle(), from, distance))
            found = getArcMiddle();
    } else if (kind == kCenterSnap) {
        if (detail::within(arc.center, from, distance))
            found = arc.center;
    } else if (kind == kQuadrantSnap) {
        for (const location& quadrant : detail::quadrantPoints(arc)) {
            if (locInPvect(quadrant) && detail::within(quadrant, from, distance))
                return quadrant;
        }
    }
    return found;
}

SnapObject::ExtensionList cirArc::getSnapExtensions2D(SnapFilter kind, const location& from) const
{
    namespace detail = cir_arc_snapping_detail;
    ExtensionList result = Line::getSnapExtensions2D(kind, from);
    if (kind == kEndPointSnap && !result.empty()) {
        auto circle = std::make_shared<SnappingExtensionCircle>();
        circle->setOwner(this);
        circle->getAnchor().setParametric(arc.center);
        circle->setRadius(arc.radius);
        circle->setKind(kEndPointTangentSnap);
        result.push_back(circle);
    } else if (kind == kQuadrantSnap) {
        const std::array<location, 4> quadrants = detail::quadrantPoints(arc);
        for (std::size_t i = 0; i < quadrants.size(); ++i) {
            if (!locInPvect(quadrants[i]) || quadrants[i].distSquare(from) >= SnapObject::kNearZero)
                continue;
            auto line = std::make_shared<SnappingExtensionLine>();
            line->setOwner(this);
            line->getAnchor().setParametric(quadrants[i]);
            const bool aboveOrBelow = i < 2;
            line->addOrthogonalAngles(0.0, aboveOrBelow ? kQuadrantTangentSnap : kQuadrantPerpendicularSnap,
                                      aboveOrBelow ? kQuadrantPerpendicularSnap : kQuadrantTangentSnap);
            result.push_back(line);
        }
    }
    return result;
}
