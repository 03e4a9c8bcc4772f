// Picking of lines and arcs, and where an arrow line draws its heads.

#include <cmath>
#include <limits>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"

namespace line_drawing_detail {

constexpr double kSingleEpsilon = 1.1920928955078125e-7; // 2^-23
constexpr double kFoldedBack = 0.999;

// The signed side distance of the point from the edge, for a curved edge from its tangent line at the end.
double sideDistanceAt(const Line& edge, short end, const location& point)
{
    if (!edge.isCurved())
        return edge.distanceToSide(point);
    const location corner = edge.getLoc(end);
    const vector away = edge.unitVect(end, corner);
    const vector forward = end == STARTV ? away : -away;
    return pvector(corner, forward).distanceToSide(point);
}

bool equalInSize(double a, double b)
{
    const double larger = std::max(std::fabs(a), std::fabs(b));
    if (larger < kSingleEpsilon)
        return true;
    return std::fabs(std::fabs(a) - std::fabs(b)) <= kSingleEpsilon * larger;
}

bool foldsBack(const Line& self, short end, const Line& neighbour, short neighbourEnd, double l, double g)
{
    if ((l < 0.0) == (g < 0.0) || !equalInSize(l, g))
        return false;
    const location corner = self.getLoc(end);
    const vector a = self.unitVect(end, corner);
    const vector b = neighbour.unitVect(neighbourEnd, corner);
    return a.vGetx() * b.vGetx() + a.vGety() * b.vGety() > kFoldedBack;
}

} // namespace line_drawing_detail

double Line::findLineArcDistance(const location& point, short& part) const
{
    namespace detail = line_drawing_detail;
    const double snap = ApplicationStates::getSnapDistance();
    const double side = distanceToSide(point);
    short which = 0;
    const double along = -distAlong2(which, point);
    if (along >= 0.0) {
        part = std::fabs(along) <= snap ? which : 2;
        if (std::fabs(side) > snap)
            part = 2;
        return side;
    }
    double d = side;
    bool nudge = true;
    short neighbourEnd = 0;
    const Line* neighbour = isLinkedTo(which, neighbourEnd);
    short neighbourNearer = 0;
    if (neighbour != nullptr && neighbour->distAlong2(neighbourNearer, point) > 0.0 &&
        neighbourNearer == neighbourEnd) {
        const double l = detail::sideDistanceAt(*this, which, point);
        const double g = detail::sideDistanceAt(*neighbour, neighbourEnd, point);
        if (std::fabs(l) < std::fabs(g)) {
            d = g;
        } else {
            d = l;
            nudge = false;
        }
        if (detail::foldsBack(*this, which, *neighbour, neighbourEnd, l, g)) {
            part = which;
            return std::numeric_limits<double>::lowest();
        }
    }
    const location corner = which == STARTV ? getLoc(STARTV) : getNextStartLoc();
    double distance = point.DistToLoc(corner);
    if (nudge)
        distance = std::nextafter(distance, std::numeric_limits<double>::infinity());
    part = distance > snap ? 3 : which;
    return std::copysign(distance, d);
}

bool Line::drawsArrowHeadAt(short end) const
{
    if (!getArrowPresent())
        return false;
    short linkedEnd = 0;
    if (end == ENDV)
        return isLinkedTo(1, linkedEnd) == nullptr;
    return getArrowBothEnds() && isLinkedTo(0, linkedEnd) == nullptr;
}
