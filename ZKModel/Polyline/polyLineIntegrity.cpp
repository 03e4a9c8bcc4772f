// Integrity checks of outlines: enough edges, the right orientation, holes inside their container and apart
// from each other, no self-crossings and no edges that double back. Faults are reported as warnings with an
// empty text; only checkPolyOut changes the outline.

#include "ZKModel/Polyline/polyLine.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "ZKCommon/DrawingContext/HighlightDrawing.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/PolygonOperations.h"

namespace polyline_integrity_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/polyLine";
constexpr double kWrongWayArea = 0.1;
constexpr double kZeroChord = 2.220446049250313e-13;
constexpr double kSharedVertexMargin = 0.001;
constexpr double kDoubleBackCosine = 0.901;
constexpr std::int16_t kRoofType = 50;

bool isOneOf(std::int16_t type, std::initializer_list<std::int16_t> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Outlines whose self-crossings and orientation matter for what is built from them.
bool checksOverlap(std::int16_t type)
{
    return isOneOf(type, {47, 49, 50, 53, 109, 119, 263});
}

bool checksHoleIntersection(std::int16_t type)
{
    return (type >= 46 && type <= 51) || isOneOf(type, {53, 95, 108, 109, 119, 196, 197, 202, 203, 205, 209, 254,
                                                        255, 260, 261, 263, 269, 271, 277, 287, 290});
}

void warn(long id)
{
    error::MessagingSystem::control().notifySafely(kSourcePath, __LINE__, error::warningTrait, id, "");
}

bool isArc(const Line& edge)
{
    return edge.which() == Line::kArcType;
}

// The edges of the outline in slot order and their neighbours, skipping edges of no length.
class EdgeRing
{
public:
    EdgeRing(const polyLine& poly, std::vector<Line*> edges) : mEdges(std::move(edges)), mClosed(poly.isClosed()) {}

    std::size_t size() const { return mEdges.size(); }
    Line* at(std::size_t i) const { return mEdges[i]; }

    // The next edge of non-zero chord after slot position i, or none at the end of an open outline.
    const Line* nextNonZero(std::size_t i) const
    {
        for (std::size_t step = 1; step < mEdges.size(); ++step) {
            const std::size_t k = i + step;
            if (k >= mEdges.size() && !mClosed)
                return nullptr;
            const Line* edge = mEdges[k % mEdges.size()];
            if (edge->chordLength() >= kZeroChord)
                return edge;
        }
        return nullptr;
    }

    const Line* following(std::size_t i) const
    {
        if (i + 1 < mEdges.size())
            return mEdges[i + 1];
        return mClosed && !mEdges.empty() ? mEdges.front() : nullptr;
    }

private:
    std::vector<Line*> mEdges;
    bool mClosed;
};

bool liesWithin(const Line& edge, const location& q)
{
    short end = 0;
    return edge.distAlong2(end, q) <= 0.0;
}

// The first crossing of e1 and e2 inside both edges, skipping their shared vertex (sharedEnd of e1, or -1).
std::optional<location> crossingWithin(const Line& e1, const Line& e2, short sharedEnd)
{
    std::vector<location> crossings;
    e1.genCross(&e2, crossings, nullptr);
    for (const location& q : crossings) {
        if (!liesWithin(e1, q) || !liesWithin(e2, q))
            continue;
        if (sharedEnd >= 0 && std::fabs(e1.distAlongC(sharedEnd, q)) < kSharedVertexMargin)
            continue;
        return q;
    }
    return std::nullopt;
}

BoundingBox boundsOf(const polyLine& poly)
{
    BoundingBox box;
    poly.getBoundingBox(nullptr, box);
    return box;
}

// A copy of a hole that runs clockwise, outside any document.
std::unique_ptr<polyLine> clockwiseCopyOf(const polyLine& hole)
{
    std::unique_ptr<polyLine> copy(hole.makeUnmanagedCopy());
    if (copy->getArea() < 0.0)
        copy->reversePoly(false);
    return copy;
}

// Whether the areas of two holes overlap: their frames meet and either a centre lies in the other hole or
// the polygon intersection of the two is not empty.
bool holesIntersect(const polyLine& a, const polyLine& b)
{
    if (!boundsOf(a).intersects2D(boundsOf(b)))
        return false;
    if (b.isInPoly(a.getCenter()) || a.isInPoly(b.getCenter()))
        return true;
    return PolyOp::IntersectionExists(*clockwiseCopyOf(a), *clockwiseCopyOf(b));
}

// Shows the self-crossing warning while the error highlight circles the outline's axis; the highlight is
// removed on every way out, so it never outlives the message.
class CircleErrorHighlight
{
public:
    explicit CircleErrorHighlight(const pvector& axis)
    {
        ApplicationStates::setCircleErrorHighlightFunc([axis](drawingContext& context) { highlight::pvShowCircle(context, axis); });
    }
    ~CircleErrorHighlight() { ApplicationStates::clearCircleErrorHighlightFunc(); }
    CircleErrorHighlight(const CircleErrorHighlight&) = delete;
    CircleErrorHighlight& operator=(const CircleErrorHighlight&) = delete;
};

void showOverlapWarning(const std::string& name, const pvector& axis)
{
    const CircleErrorHighlight highlight(axis);
    auto& messages = error::MessagingSystem::control();
    if (name.empty())
        messages.notifySafely(kSourcePath, __LINE__, error::warningTrait, polyLine::kUnnamedOverlapWarning, "");
    else
        messages.notifySafelyFormatted(kSourcePath, __LINE__, error::warningTrait, polyLine::kNamedOverlapWarning, "",
                                       name);
}

} // namespace polyline_integrity_detail

bool polyLine::isLegalClosed() const
{
    if (numEdges() < 2)
        return false;
    if (numEdges() > 2)
        return true;
    for (long i = 0; i < 2; ++i)
        if (const Line* edge = getEdgePtr(i); edge != nullptr && edge->which() == Line::kArcType)
            return true;
    return false;
}

bool polyLine::checkPolyOut(bool)
{
    if (!isClosed() || getArea() >= 0.0 || _isHole || isContained())
        return false;
    makeClockWise();
    return true;
}

bool polyLine::checkInsideOut(bool report) const
{
    using namespace polyline_integrity_detail;
    const double area = getArea();
    if (isContained()) {
        if (area <= kWrongWayArea)
            return false;
        if (report)
            warn(kHoleWrongWayWarning);
        return true;
    }
    if (area < -kWrongWayArea && isClosed())
        return shouldFlagContainerForInsideOut();
    return checkContainersForInsideOut(report);
}

bool polyLine::checkContainersForInsideOut(bool report) const
{
    for (const polyLine* hole = _contained; hole != nullptr; hole = hole->_contained) {
        if (hole->isExcludedHole() || isInPolyP(hole) > 0.0)
            continue;
        if (report)
            polyline_integrity_detail::warn(kHoleOutsideContainerWarning);
        return true;
    }
    return false;
}

bool polyLine::checkContainedOverlap(bool report) const
{
    if (isNotContained() || _container->isInPolyP(this) > 0.0)
        return false;
    if (report)
        polyline_integrity_detail::warn(kHoleNotInsideWarning);
    return true;
}

bool polyLine::checkOverlapError(bool report)
{
    using namespace polyline_integrity_detail;
    if (checkContainedOverlap(report))
        return true;
    if (!checksOverlap(which()))
        return false;
    bool fault = checkInsideOut(report);
    const bool builtFrom = has3D() || (isClosed() && getFill().getStyle() != 0);
    if (builtFrom && which() != kRoofType && checkSelfIntersectionX()) {
        if (shouldCircleOverlapError() && report)
            showOverlapWarning(getObjectName(), getObjectPVector());
        fault = true;
    }
    return fault;
}

bool polyLine::shouldCircleOverlapError() const
{
    return isManaged();
}

bool polyLine::checkHoleIntersect() const
{
    using namespace polyline_integrity_detail;
    if (!_isHole || !checksHoleIntersection(which()))
        return false;
    for (const polyLine* a = _container->_contained; a != nullptr; a = a->_contained)
        for (const polyLine* b = a->_contained; b != nullptr; b = b->_contained)
            if (holesIntersect(*a, *b))
                return true;
    return false;
}

polyLine::SelfIntersection polyLine::findOneSelfIntersection() const
{
    using namespace polyline_integrity_detail;
    const EdgeRing ring(*this, occupiedEdges());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        Line* e1 = ring.at(i);
        if (e1->chordLength() < kZeroChord)
            continue;
        for (std::size_t j = 0; j < ring.size(); ++j) {
            Line* e2 = ring.at(j);
            if (i == j || e2->chordLength() < kZeroChord)
                continue;
            short sharedEnd = -1;
            if (ring.nextNonZero(i) == e2)
                sharedEnd = ENDV;
            else if (ring.nextNonZero(j) == e1)
                sharedEnd = STARTV;
            if (sharedEnd >= 0 && !isArc(*e1) && !isArc(*e2))
                continue;
            if (const std::optional<location> q = crossingWithin(*e1, *e2, sharedEnd))
                return {e1, e2, *q};
        }
    }
    return {};
}

bool polyLine::checkSelfIntersectionX() const
{
    if (findOneSelfIntersection().first != nullptr)
        return true;
    if (isContained())
        return false;
    for (const polyLine* hole = _contained; hole != nullptr; hole = hole->_contained)
        if (hole->findOneSelfIntersection().first != nullptr)
            return true;
    return false;
}

bool polyLine::checkDoubleBack() const
{
    using namespace polyline_integrity_detail;
    const EdgeRing ring(*this, occupiedEdges());
    if (ring.size() == 0)
        return false;
    const Line* r = ring.at(ring.size() - 1);
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const Line* s = ring.at(k);
        const Line* after = ring.following(k);
        const vector rDirection = r->getPvector().vec.unitVector();
        const bool turnsBack = rDirection.coswith(s->getPvector().vec.unitVector()) < -kDoubleBackCosine &&
                               s->chordLength() < r->chordLength();
        const bool resumes = after != nullptr &&
                             rDirection.coswith(after->getPvector().vec.unitVector()) > kDoubleBackCosine &&
                             s->chordLength() < after->chordLength();
        if (turnsBack && resumes) {
            warn(kDoubleBackWarning);
            return true;
        }
        r = s;
    }
    return false;
}
