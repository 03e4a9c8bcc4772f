// Arc facets: copies of outlines made only of straight edges. The inner vertices of every faceted arc lie on
// whole multiples of the facet angle measured from the x axis, so that two arcs of one circle are faceted
// alike and neighbouring outlines share their vertices.

#include "ZKModel/Polyline/polyLine.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "ZKCommon/Geometry/CircularArc.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"

const double polyLine::FacetAngle = 0.1308996938995747;

namespace polyline_facets_detail {

// The work mark shares its bit of the CAD flag byte with the joist symbol mark of stand-alone lines.
constexpr std::uint8_t kWorkMark = CADObject::kJoistSymbolMark;
constexpr std::uint8_t kSmoothJoinMark = Line::kInvisible;
constexpr double kLeftTurnSine = 0.0001;
constexpr double kSmoothJoinSine = 0.15;
constexpr double kSmallRadius = 0.001;
// The last step of an arc's walk is brought within +-200 degrees.
constexpr double kLastStepLimit = 3.490658503988659;

vector directionAtEnd(const Line& edge)
{
    return -edge.unitVect(ENDV, edge.getLoc(ENDV));
}

vector directionAtStart(const Line& edge)
{
    return edge.unitVect(STARTV, edge.getLoc(STARTV));
}

bool turnsLeft(const vector& from, const vector& to)
{
    return from.unitVector().sinewith(to.unitVector()) > kLeftTurnSine;
}

bool joinsSmoothly(const vector& from, const vector& to)
{
    return from.unitVector().sameAngleAs(to.unitVector(), kSmoothJoinSine);
}

void clearMarks(Line& edge)
{
    edge.setFlagA(kWorkMark, false);
    edge.setLineMark(kSmoothJoinMark, false);
}

// The marks of an edge against the edge before it (none for the first edge of an open outline).
void markAgainst(Line& edge, const Line* previous)
{
    clearMarks(edge);
    if (previous == nullptr)
        return;
    const vector before = directionAtEnd(*previous);
    const vector after = directionAtStart(edge);
    edge.setFlagA(kWorkMark, turnsLeft(before, after));
    edge.setLineMark(kSmoothJoinMark, joinsSmoothly(before, after));
}

double angleSeenFrom(const location& centre, const location& p)
{
    return std::atan2(p.pGety() - centre.pGety(), p.pGetx() - centre.pGetx());
}

double withinLastStepLimit(double angle)
{
    if (angle > kLastStepLimit)
        return angle - 2.0 * std::numbers::pi;
    if (angle < -kLastStepLimit)
        return angle + 2.0 * std::numbers::pi;
    return angle;
}

// The facet step of an arc of radius r: at least the facet angle and the angle of the minimum length, at
// most the angle of the maximum length.
double stepForRadius(double r, double facetAngle, double minLength, double maxLength)
{
    if (r <= kSmallRadius)
        return facetAngle;
    double step = std::max(facetAngle, minLength / r);
    if (maxLength != DBL_MAX)
        step = std::min(step, maxLength / r);
    return step;
}

Line* copyStraightEdge(const Line& edge, const location& start)
{
    auto* copy = static_cast<Line*>(edge.makeCopy());
    copy->setSequence(CADObject::kNoSequence);
    copy->setLoc(STARTV, start);
    return copy;
}

class ArcFacetMaker
{
public:
    ArcFacetMaker(cirArc& arc, Line*& previous, polyLine& target)
        : mArc(arc), mCircle(arc.getArc()), mPrevious(previous), mTarget(target)
    {
    }

    void make(double step)
    {
        const double a0 = angleSeenFrom(mCircle.center, mArc.getLoc(STARTV));
        const double a1 = angleSeenFrom(mCircle.center, mArc.getLoc(ENDV));
        const bool counterClockwise = mArc.getSide() != 0;
        double offset = 0.0;
        const int count = getArcLoc(a0, a1, step, counterClockwise ? 1 : 0, offset);
        const double signedStep = counterClockwise ? step : -step;
        location start = mArc.getLoc(STARTV);
        double theta = a0 + offset;
        for (int i = 0; i < count; ++i) {
            const location end = pointAt(theta);
            Line* facet = addFacet(start, end);
            markFacet(*facet, i, counterClockwise);
            mPrevious = facet;
            start = end;
            theta += (i == count - 2) ? withinLastStepLimit(a1 - theta) : signedStep;
        }
    }

private:
    location pointAt(double theta) const
    {
        return location(mCircle.center.pGetx() + mCircle.radius * std::cos(theta),
                        mCircle.center.pGety() + mCircle.radius * std::sin(theta));
    }

    Line* addFacet(const location& start, const location& end)
    {
        Line* facet = mArc.makeStraightCopy();
        facet->setSequence(CADObject::kNoSequence);
        facet->setPvector(pvector(start, end));
        mTarget.pAdd(facet);
        return facet;
    }

    void markFacet(Line& facet, int index, bool counterClockwise)
    {
        clearMarks(facet);
        const Line* predecessor = mPrevious;
        if (predecessor == nullptr)
            return;
        const vector before = directionAtEnd(*predecessor);
        if ((index == 0 || counterClockwise) && turnsLeft(before, directionAtStart(facet)))
            facet.setFlagA(kWorkMark, true);
        const bool smooth = index > 0 || joinsSmoothly(before, directionAtStart(mArc));
        facet.setLineMark(kSmoothJoinMark, smooth);
    }

    cirArc& mArc;
    const CircularArc& mCircle;
    Line*& mPrevious;
    polyLine& mTarget;
};

} // namespace polyline_facets_detail

void arcFacets(cirArc* arc, Line** previous, polyLine* target, double step)
{
    Line* last = previous != nullptr ? *previous : nullptr;
    polyline_facets_detail::ArcFacetMaker(*arc, last, *target).make(step);
    if (previous != nullptr)
        *previous = last;
}

polyLine* polyLine::makeFacets(double facetAngle, double minLength, double maxLength) const
{
    polyLine* result = hasArcs() ? makeFacetedEdges(facetAngle, minLength, maxLength) : makeCopy();
    if (isNotContained()) {
        result->deleteContained();
        polyLine* tail = result;
        for (const polyLine* hole = _contained; hole != nullptr; hole = hole->_contained) {
            polyLine* faceted = hole->makeFacets(facetAngle, minLength, maxLength);
            tail->setContained(faceted);
            faceted->setContainer(*result);
            tail = faceted;
        }
    }
    return result;
}

polyLine* polyLine::makeFacetedEdges(double facetAngle, double minLength, double maxLength) const
{
    using namespace polyline_facets_detail;
    polyLine* result = makeCopyNoLines();
    result->closePoly(isClosed());
    Line* previous = nullptr;
    location p = firstEdge()->getLoc(STARTV);
    for (Line* edge : _lines) {
        if (edge == nullptr)
            continue;
        if (edge->which() == Line::kArcType) {
            auto* arc = static_cast<cirArc*>(edge);
            arcFacets(arc, &previous, result, stepForRadius(arc->getArcRadius(), facetAngle, minLength, maxLength));
        } else {
            Line* copy = copyStraightEdge(*edge, p);
            result->pAdd(copy);
            markAgainst(*copy, previous);
            previous = copy;
        }
        p = edge->getLoc(ENDV);
    }
    if (result->isClosed())
        if (Line* first = result->firstEdge())
            markAgainst(*first, previous);
    return result;
}
