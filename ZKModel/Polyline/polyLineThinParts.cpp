// Thin parts of outlines: zipping thin fingers and slivers shut (combineThin), and cutting outlines apart
// where they run back over themselves along a corridor of no width (the elimStringConnect family).

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_thin_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/PolyLine";
constexpr double kDefaultAngleTolerance = 0.01;
constexpr double kMaxAngleTolerance = 0.1;
constexpr double kHorizontalTolerance = 0.01;
constexpr double kSliverLengthFactor = 5.0;
constexpr double kMarkedSideInches = 10.0;
constexpr short kMaxMarks = 10;
constexpr short kHorizontalOnlyBit = 0x01;
constexpr short kSliverBit = 0x02;
constexpr double kCutToleranceInches = 0.1;
constexpr double kFineStringAngle = 0.0001;
constexpr double kCoarseStringAngle = 0.05;
constexpr double kCollinearInches = 0.05;
constexpr double kCollinearAngle = 0.0001;
constexpr double kGapCloseFactor = 1000.0;
constexpr int kOverlapSamples = 4;
constexpr long kStringStepsPerEdge = 20;

const vector& chord(const Line& edge)
{
    return edge.getObjectPVector().vec;
}

bool isArc(const Line& edge)
{
    return edge.which() == Line::kArcType;
}

bool parallelEdges(const Line& a, const Line& b, double tolerance)
{
    if (isArc(a))
        return static_cast<const cirArc&>(a).parallelToC(b, tolerance);
    return chord(a).parallelTo(chord(b), tolerance);
}

bool sameDirection(const Line& a, const Line& b, double tolerance)
{
    if (isArc(a))
        return static_cast<const cirArc&>(a).sameAngleAsC(b, tolerance);
    return chord(a).sameAngleAs(chord(b), tolerance);
}

bool antiparallel(const Line& a, const Line& b, double tolerance)
{
    return parallelEdges(a, b, tolerance) && !sameDirection(a, b, tolerance);
}

location chordMiddle(const Line& edge)
{
    return edge.getObjectPVector().getMidPt();
}

// ---- combineThin

enum class ZipKind { None, Finger, Sliver };

class ThinZipper
{
public:
    ThinZipper(polyLine& poly, double width, location* marks, short mode)
        : _poly(poly), _width(width), _marks(marks), _mode(mode)
    {
    }

    short run()
    {
        for (bool passChanged = true; passChanged;) {
            if (_poly.numEdges() < 4)
                return finish();
            const std::optional<bool> pass = runPass();
            if (!pass)
                return -1;
            passChanged = *pass;
            if (_changed)
                _poly.invalidatePolylineCache();
            if (_removed && _poly.numEdges() < 3)
                return -1;
            if (std::fabs(_poly.getArea()) < _width / 2.0 * _poly.perimeter())
                return -1;
        }
        return finish();
    }

private:
    short finish()
    {
        if (_changed)
            _poly.fixGaps();
        return _markCount;
    }

    // True when the pass changed something; none when the outline collapsed.
    std::optional<bool> runPass()
    {
        bool changed = false;
        for (long i = 0; i < _poly.numEdges(); ++i) {
            Line* a = _poly.getEdgePtr(i);
            Line* b = a != nullptr ? a->next(0) : nullptr;
            Line* c = b != nullptr ? b->next(0) : nullptr;
            if (b == nullptr || c == nullptr || c == a || b == a)
                continue;
            const ZipKind kind = classify(*a, *b, *c);
            if (kind == ZipKind::None)
                continue;
            if (kind == ZipKind::Finger)
                _poly.pRemCompDel(b);
            else
                c = b;
            const std::optional<long> after = zip(a, c);
            if (!after)
                return std::nullopt;
            changed = true;
            i = *after;
        }
        return changed;
    }

    double angleTolerance(const Line& a, const Line& c) const
    {
        const double shorter = std::min(a.getLineLength(), c.getLineLength());
        if (shorter > 0.0 && !a.isCurved())
            return std::min(kMaxAngleTolerance, _width / (2.0 * shorter));
        return kDefaultAngleTolerance;
    }

    double sideDistance(const Line& a, const Line& b, const Line& c) const
    {
        if (chord(c).dot(chord(b)) > 0.0 && b.getLineLength() < a.getLineLength())
            return a.distanceToSide(c.getLoc(ENDV));
        if (chord(a).dot(chord(b)) > 0.0 && b.getLineLength() < c.getLineLength())
            return c.distanceToSide(a.getLoc(STARTV));
        return std::numeric_limits<double>::max();
    }

    bool isFinger(const Line& a, const Line& b, const Line& c) const
    {
        const double d = sideDistance(a, b, c);
        if (!(_width > b.getLineLength() || _width > std::fabs(d)))
            return false;
        if (!antiparallel(a, c, angleTolerance(a, c)))
            return false;
        const double rise = std::fabs(a.unitVect(STARTV, a.getLoc(STARTV)).vGety());
        return (_mode & kHorizontalOnlyBit) == 0 || rise < kHorizontalTolerance;
    }

    bool isSliver(const Line& a, const Line& b) const
    {
        if ((_mode & kSliverBit) == 0 || chord(b).dot(chord(a)) >= 0.0)
            return false;
        const bool aLonger = a.getLineLength() > b.getLineLength();
        const double w = aLonger ? a.distanceToSide(b.getLoc(STARTV)) : b.distanceToSide(a.getLoc(ENDV));
        const double v = aLonger ? b.getLineLength() : a.getLineLength();
        return _width > std::fabs(w) && v > kSliverLengthFactor * std::fabs(w);
    }

    ZipKind classify(const Line& a, const Line& b, const Line& c) const
    {
        if (isFinger(a, b, c) && a.which() == c.which())
            return ZipKind::Finger;
        return isSliver(a, b) ? ZipKind::Sliver : ZipKind::None;
    }

    void removeSide(Line* side, double shorterLength)
    {
        const location middle = chordMiddle(*side);
        _poly.pRemCompDel(side);
        if (shorterLength > kMarkedSideInches * sm_in && _markCount < kMaxMarks) {
            if (_marks != nullptr)
                _marks[_markCount] = middle;
            ++_markCount;
        }
    }

    Line* straightened(Line* edge)
    {
        if (!edge->isCurved())
            return edge;
        Line* straight = static_cast<cirArc*>(edge)->makeStraightCopy();
        _poly.swapLine(straight, edge);
        delete edge;
        return straight;
    }

    // Zips a (the later side) and c (the earlier side) together; the slot of c to go on after, or none when
    // the outline collapsed.
    std::optional<long> zip(Line* a, Line* c)
    {
        _changed = true;
        _removed = true;
        for (;;) {
            const double la = a->chordLength();
            const double lc = c->chordLength();
            if (la > lc) {
                Line* before = c->next(0);
                removeSide(c, std::min(la, lc));
                c = before;
            } else {
                Line* after = a->next(1);
                removeSide(a, std::min(la, lc));
                a = after;
            }
            if (_poly.numEdges() < 3 || a == nullptr || c == nullptr || a == c) {
                _poly.invalidatePolylineCache();
                return std::nullopt;
            }
            short none = 0;
            const location x = a->genCross3(c, c->getLoc(ENDV).between(a->getLoc(STARTV)), none, false);
            if (none != 0) {
                c->extendToLocC(ENDV, a->getLoc(STARTV), false);
                continue;
            }
            if (a->distAlongC(STARTV, x) >= a->getLineLength()) {
                a = straightened(a);
                a->setPvector(pvector(x, a->getLoc(ENDV)));
            } else if (c->distAlongC(STARTV, x) <= 0.0) {
                c = straightened(c);
                c->setPvector(pvector(c->getLoc(STARTV), x));
            }
            c->extendToLocC(ENDV, x, false);
            a->extendToLocC(STARTV, x, false);
            return c->getSequence();
        }
    }

    polyLine& _poly;
    double _width;
    location* _marks;
    short _mode;
    short _markCount = 0;
    bool _changed = false;
    bool _removed = false;
};

// ---- String connections

struct Overlap
{
    pvector along;
    bool found = false;
};

// The part of e1 that lies alongside e2 within gap: e1's stretch covered by e2's projection, accepted when
// points spread over it all lie within gap of e2.
Overlap generalOverlap(const Line& e1, const Line& e2, double gap)
{
    Overlap result;
    result.along = e1.overlap(e2);
    const double length = result.along.vec.getVectorLength();
    if (length <= 0.0)
        return result;
    const double start = e1.distAlongC(STARTV, result.along.start);
    for (int k = 0; k <= kOverlapSamples; ++k) {
        const location p = e1.locAlongC(start + length * k / kOverlapSamples, STARTV);
        short end = 0;
        if (std::fabs(e2.distanceToSide(p)) > gap || e2.distAlong2(end, p) > gap)
            return result;
    }
    result.found = true;
    return result;
}

// The kind of string the two edges make (0 straight, 1 arc, 2 general) and its overlap, or none.
std::optional<std::pair<int, pvector>> stringBetween(const Line& e1, const Line& e2, double width, double gap,
                                                     double angTol)
{
    if (!e1.isCurved() && !e2.isCurved() && antiparallel(e1, e2, angTol)) {
        const pvector o = e1.overlap(e2);
        if (o.vec.getVectorLength() > width && std::fabs(e2.distanceToSide(o.getLoc(STARTV))) <= gap &&
            std::fabs(e2.distanceToSide(o.getLoc(ENDV))) <= gap)
            return std::make_pair(0, o);
        return std::nullopt;
    }
    if (isArc(e1) && isArc(e2)) {
        const auto& a1 = static_cast<const cirArc&>(e1);
        const auto& a2 = static_cast<const cirArc&>(e2);
        if (a1.getCenter().DistToLoc(a2.getCenter()) < gap &&
            std::fabs(a1.getArcRadius() - a2.getArcRadius()) < 2.0 * gap &&
            a1.runsCounterClockwise() != a2.runsCounterClockwise() && a1.overlapLength(&a2) > width)
            return std::make_pair(1, a1.overlap(&a2));
    }
    const Overlap general = generalOverlap(e1, e2, gap);
    if (general.found && general.along.vec.getVectorLength() > width)
        return std::make_pair(2, general.along);
    return std::nullopt;
}

// In one outline, two edges count only when at least three edges apart going around either way.
bool farEnoughApart(std::size_t i, std::size_t j, std::size_t count)
{
    const std::size_t forward = j - i;
    return forward >= 3 && count - forward >= 3;
}

// Cuts the part alongside the other edge out of the edge; cutEnd receives the edge that now ends where
// the corridor begins.
void cutOneSide(Line* edge, const pvector& overlap, Line*& cutEnd)
{
    const double t = kCutToleranceInches * sm_in;
    const double length = edge->getLineLength();
    const location oStart = overlap.getLoc(STARTV);
    const location oEnd = overlap.getLoc(ENDV);
    const bool beginsLater = edge->distAlongC(STARTV, oStart) > t;
    const bool endsEarlier = edge->distAlongC(STARTV, oEnd) < length - t;
    polyLine* owner = edge->getPolyLinePtr();
    if (beginsLater) {
        cutEnd = edge;
        if (endsEarlier && owner != nullptr) {
            Line* rest = edge->makeCopyLine();
            owner->pAddNo(rest, edge->getSequence() + 1);
            rest->extendToLocC(STARTV, oEnd, false);
        }
        edge->extendToLocC(ENDV, oStart, false);
        return;
    }
    cutEnd = edge->next(0);
    if (endsEarlier)
        edge->extendToLocC(STARTV, oEnd, false);
    else if (owner != nullptr)
        owner->pRemCompDel(edge);
}

double outlineAngleTolerance(double gap)
{
    return gap > sm_in ? kCoarseStringAngle : kFineStringAngle;
}

void cleanCollinear(polyLine& poly)
{
    poly.combineCollinear(kCollinearInches * sm_in, kCollinearAngle, 0.0);
}

void deleteAt(std::vector<polyLine*>& list, std::size_t index)
{
    delete list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

struct StringSearch
{
    double width;
    double gap;
    double angTol;
    bool allHoles;
    std::optional<location> lastHoleMid;
};

// Cuts r apart at one string connection with itself; true when it did.
bool cutSelfString(std::vector<polyLine*>& out, std::size_t i, StringSearch& search)
{
    polyLine* r = out[i];
    Line* hitA = nullptr;
    Line* hitB = nullptr;
    bool more = false;
    const location* avoid = search.lastHoleMid ? &*search.lastHoleMid : nullptr;
    const int kind = findStringConnection(r, r, &hitA, &hitB, nullptr, &more, search.width, search.gap,
                                          search.angTol, avoid);
    Line* cutEnds[2] = {nullptr, nullptr};
    if (kind < 0 || !cutStringOverlap(hitA, hitB, cutEnds, search.gap, kind))
        return false;
    if (cutEnds[0] != nullptr && cutEnds[1] != nullptr && cutEnds[0] != cutEnds[1] &&
        cutEnds[0]->getPolyLinePtr() == r && cutEnds[1]->getPolyLinePtr() == r) {
        if (polyLine* piece = cutEnds[0]->splitPoly2(cutEnds[1], false, false)) {
            cleanCollinear(*piece);
            if (piece->numEdges() == 0)
                delete piece;
            else
                out.push_back(piece);
        }
    }
    cleanCollinear(*r);
    if (r->numEdges() == 0)
        deleteAt(out, i);
    return true;
}

// Merges into r the holes that touch it along a string; true when one was merged.
bool mergeStringHoles(std::vector<polyLine*>& out, std::size_t i, StringSearch& search)
{
    polyLine* r = out[i];
    for (polyLine* hole = r->getContained(); hole != nullptr; hole = hole->getContained()) {
        Line* hitA = nullptr;
        Line* hitB = nullptr;
        bool more = false;
        location mid;
        const int kind = findStringConnection(r, hole, &hitA, &hitB, &mid, &more, search.width, search.gap,
                                              search.angTol, nullptr);
        if (kind < 0 || !(more || search.allHoles))
            continue;
        search.lastHoleMid = mid;
        Line* cutEnds[2] = {nullptr, nullptr};
        if (!cutStringOverlap(hitA, hitB, cutEnds, search.gap, kind))
            continue;
        if (cutEnds[0] != nullptr && cutEnds[1] != nullptr)
            cutEnds[0]->splitPolyC(cutEnds[1]);
        cleanCollinear(*r);
        if (r->numEdges() == 0)
            deleteAt(out, i);
        return true;
    }
    return false;
}

} // namespace poly_thin_detail

short polyLine::combineThin(double width, location* marks, short mode)
{
    if (!isClosed())
        error::MessagingSystem::control().internalErrorDisplay(poly_thin_detail::kSourcePath, __LINE__,
                                                                kThinPartsOpenError);
    return poly_thin_detail::ThinZipper(*this, width, marks, mode).run();
}

void polyLine::fixGaps()
{
    for (polyLine* poly = this; poly != nullptr; poly = poly->getContained()) {
        const long last = poly->isClosed() ? poly->numEdges() : poly->numEdges() - 1;
        for (long i = 0; i < last; ++i) {
            const long j = (i + 1) % poly->numEdges();
            Line* edge = poly->getEdgePtr(i);
            Line* following = poly->getEdgePtr(j);
            if (edge == nullptr || following == nullptr)
                continue;
            const location from = edge->getLoc(ENDV);
            const location to = following->getLoc(STARTV);
            if (from.isCloseTo(to, poly_thin_detail::kGapCloseFactor))
                continue;
            Line* bridge = new Line(pvector(from, to));
            poly->pAddNo(bridge, j);
            poly->makeLineConsistent(bridge);
            ++i;
        }
        poly->invalidatePolylineCache();
    }
}

int findStringConnection(polyLine* a, polyLine* b, Line** hitA, Line** hitB, location* mid, bool* more,
                         double width, double gap, double angTol, const location* avoid)
{
    namespace detail = poly_thin_detail;
    if (more != nullptr)
        *more = false;
    if (a == nullptr || b == nullptr)
        return -1;
    const bool self = a == b;
    const std::vector<Line*> edgesA = a->occupiedEdges();
    const std::vector<Line*> edgesB = self ? edgesA : b->occupiedEdges();
    const double avoidRadius = 2.0 * std::max(width, gap);
    int found = -1;
    for (std::size_t i = 0; i < edgesA.size(); ++i) {
        for (std::size_t j = self ? i + 3 : 0; j < edgesB.size(); ++j) {
            if (self && !detail::farEnoughApart(i, j, edgesA.size()))
                continue;
            const auto string = detail::stringBetween(*edgesA[i], *edgesB[j], width, gap, angTol);
            if (!string)
                continue;
            const location middle = string->second.getMidPt();
            if (avoid != nullptr && middle.DistToLoc(*avoid) < avoidRadius)
                break;
            if (found >= 0) {
                *more = true;
                return found;
            }
            found = string->first;
            if (hitA != nullptr)
                *hitA = edgesA[i];
            if (hitB != nullptr)
                *hitB = edgesB[j];
            if (mid != nullptr)
                *mid = middle;
            if (more == nullptr)
                return found;
        }
    }
    return found;
}

bool cutStringOverlap(Line* p, Line* q, Line* cutEnds[2], double gap, int kind)
{
    namespace detail = poly_thin_detail;
    if (p == nullptr || q == nullptr || cutEnds == nullptr)
        return false;
    pvector overP;
    pvector overQ;
    if (kind == 2) {
        const detail::Overlap a = detail::generalOverlap(*p, *q, gap);
        const detail::Overlap b = detail::generalOverlap(*q, *p, gap);
        if (!a.found || !b.found)
            return false;
        overP = a.along;
        overQ = b.along;
    } else if (kind == 1) {
        if (!detail::isArc(*p) || !detail::isArc(*q))
            return false;
        overP = static_cast<cirArc*>(p)->overlap(static_cast<cirArc*>(q));
        overQ = static_cast<cirArc*>(q)->overlap(static_cast<cirArc*>(p));
    } else {
        overP = p->overlap(*q);
        overQ = q->overlap(*p);
    }
    detail::cutOneSide(p, overP, cutEnds[0]);
    detail::cutOneSide(q, overQ, cutEnds[1]);
    return true;
}

void polyLine::elimStringConnect(std::vector<polyLine*>& out, double width, double gap, bool allHoles)
{
    namespace detail = poly_thin_detail;
    detail::StringSearch search{width, gap, detail::outlineAngleTolerance(gap), allHoles, std::nullopt};
    out.push_back(this);
    // Every change removes a stretch of corridor, so the walk ends; the step limit only guards against
    // outlines that a change leaves as they were.
    long stepsLeft = detail::kStringStepsPerEdge * (numEdges() + 1);
    bool previousChanged = false;
    for (std::size_t i = 0; i < out.size() && stepsLeft > 0; ++i, --stepsLeft) {
        if (previousChanged && i > 0)
            --i;
        previousChanged = false;
        if (out[i] == nullptr)
            continue;
        polyLine* r = out[i];
        if (detail::cutSelfString(out, i, search)) {
            previousChanged = true;
            if (i >= out.size() || out[i] != r)
                continue;
        }
        if (detail::mergeStringHoles(out, i, search))
            previousChanged = true;
    }
    for (polyLine* poly : out)
        if (poly != nullptr)
            poly->polyRepair(false, gap, false);
}

void polyLine::elimStringConnect2(std::vector<polyLine*>& out, double width, double gap, bool allHoles)
{
    const std::size_t first = out.size();
    // This polyline may be deleted on the way (when the cutting leaves no edge of it).
    const bool isHoleItself = isContained();
    elimStringConnect(out, width, gap, allHoles);
    if (isHoleItself)
        return;
    for (std::size_t i = first; i < out.size(); ++i) {
        polyLine* hole = out[i];
        if (hole == nullptr || hole->getArea() >= 0.0)
            continue;
        for (std::size_t k = first; k < out.size(); ++k) {
            polyLine* outer = out[k];
            if (outer != nullptr && outer != hole && outer->getArea() > 0.0 && outer->isInPolyP(hole) > 0.0) {
                outer->connectPoly(hole, 1);
                out[i] = nullptr;
                break;
            }
        }
    }
    std::vector<polyLine*> kept(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(first));
    for (std::size_t i = first; i < out.size(); ++i) {
        polyLine* poly = out[i];
        if (poly == nullptr)
            continue;
        if (poly->getArea() > 0.0) {
            poly->combineCollinear(gap, poly_thin_detail::kCollinearAngle, 0.0);
            const long edges = poly->numEdges();
            if (edges >= 3 || (edges == 2 && poly->hasArcs())) {
                kept.push_back(poly);
                continue;
            }
        }
        delete poly;
    }
    out = std::move(kept);
}

void polyLine::elimStringConnect2Const(std::vector<polyLine*>& out, double width, double gap, bool allHoles) const
{
    makeCopy()->elimStringConnect2(out, width, gap, allHoles);
}

void polyLine::elimStringConnect3(std::vector<polyLine*>& list, unsigned index, double width, double gap,
                                  bool allHoles)
{
    if (index >= list.size() || list[index] == nullptr)
        return;
    std::vector<polyLine*> pieces;
    list[index]->elimStringConnect2(pieces, width, gap, allHoles);
    list[index] = pieces.empty() ? nullptr : pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i)
        list.push_back(pieces[i]);
}
