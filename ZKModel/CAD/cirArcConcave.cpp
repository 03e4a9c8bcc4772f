// cirArc: straight edges along the end tangents that stand in for an arc bulging into its outline.

#include <cmath>
#include <cstdint>

#include "ZKModel/CAD/cirArc.h"

namespace cir_arc_concave_detail {

constexpr double kNeighbourSine = 0.1;
constexpr double kCrossTolerance = 0.01;
constexpr double kCapSweepDegrees = 120.0;
constexpr double kCapPush = 1.01;

// The direction of travel along the arc at a point of it.
vector travelAt(const CircularArc& arc, const location& point, bool counterClockwise)
{
    const vector radial(arc.center, point);
    return counterClockwise ? radial.unitVectLeft() : radial.unitVectRight();
}

// A straight neighbour made from an arc before, running along the tangent: its direction, taken the
// tangent's way (reversed unless sameWay), is turned from the tangent by a sine in [0, 0.1) and points the
// same way.
bool followsTangent(const Line* neighbour, const vector& tangent, bool sameWay)
{
    if (neighbour == nullptr || neighbour->which() != Line::kLineType ||
        !neighbour->hasFlagA(CADObject::kArcReplacedEdge))
        return false;
    const vector direction = sameWay ? neighbour->getPvector().vec : -neighbour->getPvector().vec;
    const double sine = tangent.sinewith(direction);
    return sine >= 0.0 && sine < kNeighbourSine && tangent.coswith(direction) > 0.0;
}

bool crossLines(const pvector& a, const pvector& b, location& at)
{
    std::int16_t parallel = 0;
    at = a.cross(b, parallel, kCrossTolerance);
    return parallel == 0;
}

Line* straightPart(const cirArc& arc, const location& from, const location& to)
{
    auto* edge = new Line(static_cast<const Line&>(arc));
    edge->setSequence(CADObject::kNoSequence);
    edge->setPvector(pvector(from, to));
    edge->setFlagA(CADObject::kArcReplacedEdge, true);
    return edge;
}

} // namespace cir_arc_concave_detail

bool cirArc::replaceConcaveArc(Line** const edges, bool* const merged, Line** cap) const
{
    namespace detail = cir_arc_concave_detail;
    merged[0] = merged[1] = false;
    edges[0] = edges[1] = nullptr;
    *cap = nullptr;
    const double sweptDegrees = getLineLength() / arc.radius * 180.0 / M_PI;
    const location start = getLoc(STARTV);
    const location end = getLoc(ENDV);
    vector startTangent = detail::travelAt(arc, start, runsCounterClockwise());
    vector endTangent = -detail::travelAt(arc, end, runsCounterClockwise());
    if (const Line* before = next(0); detail::followsTangent(before, startTangent, true)) {
        startTangent = before->getPvector().vec.unitVector();
        merged[0] = true;
    }
    if (const Line* after = next(1); detail::followsTangent(after, endTangent, false)) {
        endTangent = -after->getPvector().vec.unitVector();
        merged[1] = true;
    }
    const pvector startLine(start, startTangent);
    const pvector endLine(end, endTangent);
    location firstCorner;
    location lastCorner;
    if (sweptDegrees <= detail::kCapSweepDegrees) {
        if (!detail::crossLines(startLine, endLine, firstCorner)) {
            merged[0] = merged[1] = false;
            return true;
        }
        lastCorner = firstCorner;
    } else {
        const vector outwards(arc.center, getArcMiddle());
        const location touch = arc.center + outwards.unitVector() * (detail::kCapPush * outwards.getVectorLength());
        const pvector capLine(touch, outwards.unitVectRight());
        if (!detail::crossLines(startLine, capLine, firstCorner) || !detail::crossLines(endLine, capLine, lastCorner)) {
            merged[0] = merged[1] = false;
            return true;
        }
        *cap = detail::straightPart(*this, firstCorner, lastCorner);
    }
    edges[0] = detail::straightPart(*this, start, firstCorner);
    edges[1] = detail::straightPart(*this, lastCorner, end);
    return false;
}
