// spline: generating the curve's segments from the base polyline and the control points, and the rules that
// create control points and keep them smooth (default handles, matched tangents at a vertex, curved open
// ends, repair of the handle chain after edges have gone away).

#include <algorithm>
#include <cmath>

#include "ZKCommon/Geometry/Bezier.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/spline.h"

namespace spline_curve_detail {

Point3 bezierPoint(const location& p)
{
    return Point3{p.pGetx(), p.pGety(), 0.0};
}

location planPoint(const Point3& p)
{
    return location(p.x, p.y);
}

// The direction of a chord in degrees, a direction just below a full turn counting as 0.
double chordAngle(const location& from, const location& to)
{
    const double angle = vector(from, to).angleDeg();
    return angle > spline::kWrapClampDegrees ? 0.0 : angle;
}

bool isNear(const location& a, const location& b, double tolerance)
{
    return a.DistToLoc(b) < tolerance;
}

} // namespace spline_curve_detail

void spline::genSplineSegments()
{
    std::lock_guard<std::recursive_mutex> lock(mRegenLock);
    regenerateUnlocked();
}

void spline::regenerateUnlocked()
{
    clearPoly();
    polyLine& base = getOriginalPolyLine();
    // An entry whose edge left the base is dropped even when the counts happen to agree: its edge pointer
    // must never be followed.
    if (numCtrlPoints() != base.numEdges() || hasStaleCtrlPoints())
        removeExtraCtrlPoints();
    if (!mAdvanced)
        deleteAllCtrlPoints();
    const std::vector<Line*> edges = baseEdges();
    for (Line* edge : edges)
        if (findCtrlPoints(edge) == nullptr)
            makeCtrlPoints(edge);
    for (Line* edge : edges)
        emitSpanSegments(*edge, *findCtrlPoints(edge));
    closePoly(base.isClosed());
    copyArrowsFromBase();
    invalidatePolylineCache();
    base.invalidatePolylineCache();
    mNeedsRegen = false;
}

void spline::emitSpanSegments(const Line& edge, const CtrlPoints& handles)
{
    namespace detail = spline_curve_detail;
    const std::vector<Point3> control{detail::bezierPoint(edge.getLoc(0)), detail::bezierPoint(handles.mStartCtrl),
                                      detail::bezierPoint(handles.mEndCtrl), detail::bezierPoint(edge.getLoc(1))};
    std::vector<Point3> samples(kSamplesPerSpan);
    Bezier::CalcBezierCurve(control, samples);
    auto sample = [&](int i) { return detail::planPoint(samples[static_cast<std::size_t>(i)]); };
    auto emit = [this](const location& from, const location& to) { pAdd(new Line(pvector(from, to))); };

    const int last = kSamplesPerSpan - 1;
    location curStart = sample(0);
    location curEnd = sample(1);
    for (int i = 1; i < last; ++i) {
        if (i == last - 1) {
            emit(curStart, sample(last));
            break;
        }
        const double a1 = detail::chordAngle(curStart, curEnd);
        const double a2 = detail::chordAngle(sample(i), sample(i + 1));
        if (std::fabs(a1 - a2) < mSegmentAngle) {
            curEnd = sample(i + 1);
        } else {
            emit(curStart, curEnd);
            curStart = sample(i);
            curEnd = sample(i + 1);
        }
    }
}

void spline::copyArrowsFromBase()
{
    const polyLine& base = getOriginalPolyLine();
    basePlan* plan = getBasePlanPtr();
    setArrowPresent(plan, base.getArrowPresent());
    setArrowType(plan, base.getArrowType(plan));
    setArrowFillColor(plan, base.getArrowFillColor(plan));
    setArrowSize(plan, base.getArrowSize(plan));
    setArrowBothEnds(base.getArrowBothEnds());
}

// ---- Control-point entries

CtrlPoints* spline::findCtrlPoints(const Line* edge) const
{
    for (CtrlPoints* entry : mCtrlPoints)
        if (entry != nullptr && entry->mEdge == edge)
            return entry;
    return nullptr;
}

CtrlPoints* spline::makeCtrlPoints(Line* edge)
{
    auto* entry = new CtrlPoints(CtrlPoints::makeDefault(edge, kDefaultHandleFraction));
    addCtrlPoints(entry);
    organizeCtrlPoints();
    verticeInserted(edge->getLoc(0));
    verticeInserted(edge->getLoc(1));
    if (!getOriginalPolyLine().isClosed())
        curveEnds();
    return entry;
}

void spline::organizeCtrlPoints()
{
    std::vector<CtrlPoints*> ordered;
    for (Line* edge : baseEdges()) {
        CtrlPoints* entry = findCtrlPoints(edge);
        if (entry != nullptr && std::find(ordered.begin(), ordered.end(), entry) == ordered.end())
            ordered.push_back(entry);
    }
    // Entries left behind (edges that are gone, or a second entry of one edge) are freed, not leaked.
    for (CtrlPoints* entry : mCtrlPoints)
        if (entry != nullptr && std::find(ordered.begin(), ordered.end(), entry) == ordered.end())
            delete entry;
    mCtrlPoints.clear();
    for (CtrlPoints* entry : ordered)
        addCtrlPoints(entry);
}

void spline::verticeInserted(const location& v)
{
    namespace detail = spline_curve_detail;
    Line* out = nullptr;
    Line* in = nullptr;
    for (Line* edge : baseEdges()) {
        if (detail::isNear(edge->getLoc(0), v, kVertexMatchTolerance))
            out = edge;
        else if (detail::isNear(edge->getLoc(1), v, kVertexMatchTolerance))
            in = edge;
        if (out != nullptr && in != nullptr)
            break;
    }
    if (out == nullptr || in == nullptr)
        return;
    const vector tangent = vector(out->getLoc(1), in->getLoc(0)).unitVector();
    const double handleLength = kDefaultHandleFraction * std::min(in->getLineLength(), out->getLineLength());
    if (CtrlPoints* incoming = findCtrlPoints(in))
        incoming->mEndCtrl = v + handleLength * tangent;
    if (CtrlPoints* outgoing = findCtrlPoints(out))
        outgoing->mStartCtrl = v - handleLength * tangent;
}

void spline::curveEnds()
{
    const polyLine& base = getOriginalPolyLine();
    if (base.numEdges() < 2)
        return;
    // A handle still lying on its edge's line is replaced by the mirror image of the edge's other handle
    // across the edge's perpendicular bisector.
    auto mirrorAcrossBisector = [](const Line& edge, const location& otherHandle, short otherEnd) {
        const pvector& chord = edge.getPvector();
        vector w(edge.getLoc(otherEnd), otherHandle);
        w.reflect(chord.vec.unitVectLeft());
        return edge.getLoc(otherEnd == 0 ? 1 : 0) + w;
    };
    Line* first = base.getEdgePtr(0);
    CtrlPoints* firstEntry = first != nullptr ? findCtrlPoints(first) : nullptr;
    if (firstEntry != nullptr &&
        std::fabs(first->getPvector().distanceToSide(firstEntry->mStartCtrl)) < kStraightHandleTolerance)
        firstEntry->mStartCtrl = mirrorAcrossBisector(*first, firstEntry->mEndCtrl, 1);
    Line* last = base.getEdgePtr(base.numEdges() - 1);
    CtrlPoints* lastEntry = last != nullptr ? findCtrlPoints(last) : nullptr;
    if (lastEntry != nullptr &&
        std::fabs(last->getPvector().distanceToSide(lastEntry->mEndCtrl)) < kStraightHandleTolerance)
        lastEntry->mEndCtrl = mirrorAcrossBisector(*last, lastEntry->mStartCtrl, 0);
}

bool spline::hasStaleCtrlPoints() const
{
    const polyLine& base = getOriginalPolyLine();
    for (const CtrlPoints* entry : mCtrlPoints)
        if (entry != nullptr && (entry->mEdge == nullptr || !base.hasLine(entry->mEdge)))
            return true;
    return false;
}

void spline::removeExtraCtrlPoints()
{
    const polyLine& base = getOriginalPolyLine();
    for (long i = 0; i < mCtrlPoints.getCount(); ++i) {
        CtrlPoints* entry = mCtrlPoints.getAt(i);
        if (entry == nullptr || (entry->mEdge != nullptr && base.hasLine(entry->mEdge)))
            continue;
        mCtrlPoints.setAt(i, nullptr);
        delete entry;
    }
    makeCtrlPointsColinier();
}

void spline::makeCtrlPointsColinier()
{
    const std::vector<CtrlPoints*> entries = occupiedCtrlPoints();
    for (std::size_t k = 0; k + 1 < entries.size(); ++k) {
        CtrlPoints& a = *entries[k];
        CtrlPoints& b = *entries[k + 1];
        if (a.mEdge == nullptr || b.mEdge == nullptr)
            return;
        const location joint = a.mEdge->getLoc(1);
        const double aAngle = vector(joint, a.mEndCtrl).angleDeg();
        const double bAngle = vector(b.mEdge->getLoc(0), b.mStartCtrl).angleDeg();
        const double difference = std::fabs(aAngle - bAngle);
        if (difference < kOppositeLowDegrees || difference > kOppositeHighDegrees)
            b.mStartCtrl = joint.reflect(a.mEndCtrl);
    }
}

void spline::straightenSegment(Line* edge)
{
    if (CtrlPoints* entry = findCtrlPoints(edge))
        *entry = CtrlPoints::makeDefault(edge, kDefaultHandleFraction);
    invalidatePolylineCache();
}

void spline::splineWasClosed()
{
    const polyLine& base = getOriginalPolyLine();
    if (Line* last = base.getEdgePtr(base.numEdges() - 1))
        verticeInserted(last->getLoc(1));
}
