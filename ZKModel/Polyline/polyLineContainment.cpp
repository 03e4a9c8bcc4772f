// Whether points, segments and outlines lie inside a polyline: an even-odd count of crossings along a ray
// that goes straight up from the point, with exact handling of arcs, of vertices on the ray and of edges
// that run along it.

#include "ZKModel/Polyline/polyLine.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"

namespace polyline_containment_detail {

constexpr double kEpsilon = DBL_EPSILON;
constexpr double kBoxMargin = 1.1920928955078125e-07;
constexpr double kFirstPassAngle = 0.3316125578789226;
constexpr double kSecondPassAngle = 0.715584993317675;
constexpr double kRayParallelTolerance = 0.0001;

bool isNearlyVertical(double unitX)
{
    return std::fabs(unitX) < 1000.0 * kEpsilon;
}

bool nearlySameX(double a, double b)
{
    const double larger = std::max(std::fabs(a), std::fabs(b));
    if (larger < 1000.0 * kEpsilon)
        return true;
    return std::fabs(a - b) <= 1000.0 * kEpsilon * larger;
}

bool hasVertexOnVerticalOf(const polyLine& poly, double x)
{
    for (Line* edge : poly.getLines())
        if (edge != nullptr && nearlySameX(edge->getLoc(0).pGetx(), x))
            return true;
    return false;
}

// The outline alone (no holes), every edge of its own class, turned by the transform.
std::unique_ptr<polyLine> rotatedOutline(const polyLine& source, transform& trans)
{
    auto copy = std::make_unique<polyLine>();
    for (Line* edge : source.getLines())
        if (edge != nullptr) {
            Line* edgeCopy = static_cast<Line*>(edge->makeCopy());
            edgeCopy->setSequence(CADObject::kNoSequence);
            edgeCopy->rotate(trans);
            copy->pAdd(edgeCopy);
        }
    copy->closePoly(source.isClosed());
    return copy;
}

transform rotationForPass(double angle)
{
    return makeRotationTransform(location(0.0, 0.0), std::cos(angle), std::sin(angle));
}

// The points where the vertical line at x meets the arc, in order along the arc.
std::vector<location> arcCrossings(const Line& edge, double x)
{
    const CircularArc& arc = static_cast<const cirArc&>(edge).getArc();
    const double dx = x - arc.center.pGetx();
    std::vector<location> points;
    if (std::fabs(dx) > arc.radius)
        return points;
    const double dy = std::sqrt(std::max(0.0, arc.radius * arc.radius - dx * dx));
    for (double sign : {-1.0, 1.0}) {
        const location q(x, arc.center.pGety() + sign * dy);
        if (edge.locInPvect(q))
            points.push_back(q);
        if (dy == 0.0)
            break;
    }
    std::sort(points.begin(), points.end(), [&](const location& a, const location& b) {
        return edge.distAlongC(STARTV, a) < edge.distAlongC(STARTV, b);
    });
    return points;
}

// The crossings of the edge with the vertical line at x; a straight edge parallel to it has none.
std::vector<location> verticalCrossings(const Line& edge, double x)
{
    if (edge.which() == Line::kArcType)
        return arcCrossings(edge, x);
    const pvector vertical(location(x, 0.0), vector(0.0, 1.0));
    std::int16_t parallel = 0;
    const location q = edge.getPvector().cross(vertical, parallel, kRayParallelTolerance);
    if (parallel != 0)
        return {};
    return {q};
}

double directionXAtStart(const Line& edge)
{
    return edge.unitVect(STARTV, edge.getLoc(STARTV)).vGetx();
}

// The x of the direction from the edge's end back along the edge (its chord's when that is vertical).
double backwardXAtEnd(const Line& edge)
{
    const double x = edge.unitVect(ENDV, edge.getLoc(ENDV)).vGetx();
    if (!isNearlyVertical(x))
        return x;
    return -edge.getPvector().vec.unitVector().vGetx();
}

bool isStraightVertical(const Line& edge)
{
    return edge.which() != Line::kArcType && isNearlyVertical(edge.getPvector().vec.unitVector().vGetx());
}

bool differentSigns(double a, double b)
{
    return (a >= 0.0) != (b >= 0.0);
}

Line* edgeBefore(const polyLine& poly, long slot)
{
    for (long i = slot - 1; i >= 0; --i)
        if (Line* edge = poly.getEdgePtr(i))
            return edge;
    return nullptr;
}

Line* lastOccupied(const polyLine& poly, long& slot)
{
    for (slot = poly.numEdges() - 1; slot >= 0; --slot)
        if (Line* edge = poly.getEdgePtr(slot))
            return edge;
    return nullptr;
}

// The crossing count along the ray from p going up; see the class comment for the vertex rules.
class RayCounter
{
public:
    RayCounter(const polyLine& poly, const location& p) : mPoly(poly), mPoint(p) {}

    bool isInside()
    {
        long slot = 0;
        mPrevious = lastOccupied(mPoly, slot);
        if (mPrevious != nullptr && isStraightVertical(*mPrevious))
            mPrevious = edgeBefore(mPoly, slot);
        if (mPrevious == nullptr)
            return false;
        mReference = mPrevious;
        for (Line* edge : mPoly.getLines())
            if (edge != nullptr)
                examine(*edge);
        return (mCount % 2) != 0;
    }

private:
    void examine(const Line& edge)
    {
        const std::vector<location> crossings = verticalCrossings(edge, mPoint.pGetx());
        if (crossings.empty() && edge.which() != Line::kArcType)
            return;
        std::size_t crossingCount = crossings.size();
        for (std::size_t k = 0; k < crossingCount; ++k)
            if (crossings[k].pGety() > mPoint.pGety())
                countCrossing(edge, crossings[k], k == 0, crossingCount);
        mPrevious = &edge;
    }

    void countCrossing(const Line& edge, const location& q, bool isFirst, std::size_t& crossingCount)
    {
        double along = edge.distAlongC(STARTV, q);
        double length = edge.getLineLength();
        double startX = directionXAtStart(edge);
        if (isNearlyVertical(startX) && std::fabs(along) < 1000.0 * kEpsilon) {
            const pvector& chord = edge.getPvector();
            startX = chord.vec.unitVector().vGetx();
            const double alongChord = chord.distanceAlong(q);
            if (std::fabs(alongChord) < 500.0 * kEpsilon) {
                along = alongChord;
                length = chord.vec.getVectorLength();
                if (isFirst)
                    crossingCount = 1;
            }
        }
        bool counted = 0.0 < along && along <= length;
        if (counted)
            ++mCount;
        if (&edge == mReference && mReferenceSeen && counted && isFirst) {
            ++mCount;
            counted = false;
        }
        if (std::fabs(along) < 100.0 * kEpsilon)
            settleStartVertex(startX, counted);
        if (std::fabs(along - length) < 1000.0 * kEpsilon)
            mLastEndCounted = counted;
    }

    // The crossing is the edge's start vertex: the outline passes through the ray there or only touches it.
    void settleStartVertex(double startX, bool& counted)
    {
        const double backX = backwardXAtEnd(*mPrevious);
        const bool passes = differentSigns(backX, startX);
        if ((counted == mLastEndCounted && passes) || (counted != mLastEndCounted && !passes)) {
            ++mCount;
            counted = !counted;
        }
        if (mPrevious == mReference)
            mReferenceSeen = true;
    }

    const polyLine& mPoly;
    location mPoint;
    const Line* mPrevious = nullptr;
    const Line* mReference = nullptr;
    bool mLastEndCounted = false;
    bool mReferenceSeen = false;
    long mCount = 0;
};

bool isOnEdge(const Line& edge, const location& p, double tolerance)
{
    if (std::fabs(edge.distanceToSide(p)) > tolerance)
        return false;
    if (edge.locInPvect(p))
        return true;
    return edge.getLoc(STARTV).DistToLoc(p) <= tolerance || edge.getLoc(ENDV).DistToLoc(p) <= tolerance;
}

location midpointOf(const Line& edge)
{
    return edge.locAlongC(edge.getLineLength() / 2.0, STARTV);
}

bool isFarFromEveryEdgeLine(const polyLine& poly, const location& p, double distance)
{
    for (Line* edge : poly.getLines())
        if (edge != nullptr && std::fabs(edge->getPvector().distanceToSide(p)) <= distance)
            return false;
    return true;
}

bool crossesEdgeInside(const Line& edge, const pvector& segment)
{
    constexpr double kCrossTolerance = 0.01;
    constexpr double kEndMargin = 0.0001;
    std::int16_t parallel = 0;
    const location q = edge.getPvector().cross(segment, parallel, kCrossTolerance);
    if (parallel != 0)
        return false;
    std::int16_t end = 0;
    if (segment.distAlong2(end, q) >= -kEndMargin)
        return false;
    return edge.distAlong2(end, q) <= 0.0;
}

std::vector<double> sampleFractions(const pvector& segment)
{
    constexpr double kShortSegmentInches = 0.1;
    if (segment.vec.getVectorLength() < kShortSegmentInches * sm_in)
        return {0.1, 0.5, 0.9};
    return {0.01, 0.5, 0.99};
}

} // namespace polyline_containment_detail

bool polyLine::isInPoly(const location& p) const
{
    using namespace polyline_containment_detail;
    BoundingBox box;
    getBoundingBox(nullptr, box);
    if (p.pGetx() < box.getXmin() - kBoxMargin || p.pGetx() > box.getXmax() + kBoxMargin ||
        p.pGety() < box.getYmin() - kBoxMargin || p.pGety() > box.getYmax() + kBoxMargin)
        return false;
    if (!hasVertexOnVerticalOf(*this, p.pGetx()))
        return RayCounter(*this, p).isInside();
    for (double angle : {kFirstPassAngle, kSecondPassAngle}) {
        transform turn = rotationForPass(angle);
        location turned = p;
        turned.rotate(turn);
        const std::unique_ptr<polyLine> copy = rotatedOutline(*this, turn);
        if (angle == kSecondPassAngle || !hasVertexOnVerticalOf(*copy, turned.pGetx()))
            return RayCounter(*copy, turned).isInside();
    }
    return false;
}

bool polyLine::isInPolyC(const location& p) const
{
    if (!isInPoly(p))
        return false;
    for (const polyLine* hole = _contained; hole != nullptr; hole = hole->_contained)
        if (hole->isInPoly(p))
            return false;
    return true;
}

double polyLine::isInPolyP(const polyLine* other) const
{
    constexpr double kOnOutlineTolerance = 0.005;
    if (other == nullptr || occupiedSlotCount() == 0 || other->occupiedSlotCount() == 0)
        return -1.0;
    for (Line* edge : other->occupiedEdges())
        if (!isInPoly(edge->getLoc(STARTV)))
            return -1.0;
    for (Line* edge : occupiedEdges()) {
        const location vertex = edge->getLoc(STARTV);
        if (other->isInPoly(vertex) && other->isOnPoly(vertex, kOnOutlineTolerance) == 0)
            return -1.0;
    }
    return 1.0;
}

short polyLine::isCompletelyInPoly(const polyLine* other) const
{
    using namespace polyline_containment_detail;
    constexpr double kInwardOffset = 0.01;
    constexpr double kNearEdgeDistance = 0.05;
    for (Line* edge : occupiedEdges()) {
        const location middle = midpointOf(*edge);
        const vector right = edge->unitVect(STARTV, middle).unitVectRight();
        const location inward = middle + right * kInwardOffset;
        if (!other->isInPoly(inward))
            return 0;
        if (isFarFromEveryEdgeLine(*other, inward, kNearEdgeDistance))
            return 1;
    }
    return 1;
}

short polyLine::isOnPoly(const location& p, double tolerance) const
{
    for (Line* edge : _lines)
        if (edge != nullptr && polyline_containment_detail::isOnEdge(*edge, p, tolerance))
            return 1;
    return 0;
}

short polyLine::lineInPoly(const Line* line, double margin)
{
    tRect<double> frame;
    setFRect(frame);
    BoundingBox box;
    line->getBoundingBox(nullptr, box);
    const double overlapX = std::min(frame.right + margin, box.getXmax()) - std::max(frame.left - margin, box.getXmin());
    const double overlapY = std::min(frame.top + margin, box.getYmax()) - std::max(frame.bottom - margin, box.getYmin());
    return overlapX > 0.0 && overlapY > 0.0 ? 1 : 0;
}

short polyLine::checkCross(const pvector& segment) const
{
    using namespace polyline_containment_detail;
    for (const polyLine* poly = this; poly != nullptr; poly = poly->_contained)
        for (Line* edge : poly->getLines())
            if (edge != nullptr && crossesEdgeInside(*edge, segment))
                return 1;
    const double length = segment.vec.getVectorLength();
    for (double fraction : sampleFractions(segment))
        if (!isInPolyC(segment.locAlong(fraction * length, STARTV)))
            return 1;
    return 0;
}
