// polyLine: read-only measures. Signed area with its cache, lengths, bounds, centres, points along the outline
// and single edges. Only the area and bounds caches change.

#include "ZKModel/Polyline/polyLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"

namespace polyline_measures_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/polyLine";
constexpr double kOnLineDistance = 1.1920928955078125e-06;
constexpr double kPi = 3.14159265358979323846;

// The area between an arc edge and its chord. An arc whose sweep is more than half a circle adds the
// triangle between chord and centre, a smaller one takes it away.
double circularSegmentArea(const Line& arc)
{
    const double radius = arc.getRadius(0);
    const double arcLength = arc.getLineLength();
    if (radius <= 0.0)
        return 0.0;
    const double halfChord = arc.getLoc(0).DistToLoc(arc.getLoc(1)) / 2.0;
    const double squared = radius * radius - halfChord * halfChord;
    const double apothem = squared > 0.0 ? std::sqrt(squared) : 0.0;
    const bool moreThanHalf = arcLength / radius > kPi;
    const double sector = radius * arcLength / 2.0;
    return moreThanHalf ? sector + halfChord * apothem : sector - halfChord * apothem;
}

double chordLength(const Line& edge)
{
    return edge.getLoc(0).DistToLoc(edge.getLoc(1));
}

} // namespace polyline_measures_detail

double polyLine::calcArea() const
{
    const std::vector<Line*> edges = occupiedEdges();
    double area = 0.0;
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const Line& edge = *edges[k];
        const bool last = k + 1 == edges.size();
        const location from = edge.getLoc(0);
        const location to = last ? (isClosed() ? edges.front()->getLoc(0) : edge.getLoc(1)) : edges[k + 1]->getLoc(0);
        area += (to.pGetx() - from.pGetx()) * (from.pGety() + to.pGety()) / 2.0;
        if (edge.isCurved()) {
            const double segment = polyline_measures_detail::circularSegmentArea(edge);
            area += edge.runsCounterClockwise() ? -segment : segment;
        }
    }
    return area;
}

double polyLine::getArea() const
{
    std::lock_guard<std::mutex> guard(_areaLock);
    if (!_areaValid) {
        _area = calcArea();
        _areaValid = true;
    }
    return _area;
}

double polyLine::getTotalArea() const
{
    double total = 0.0;
    for (const polyLine* element = this; element != nullptr; element = element->_contained)
        total += element->getArea();
    return total;
}

void polyLine::makeClockWise()
{
    if (getArea() < 0.0)
        reversePoly(false);
}

void polyLine::makeCounterClockWise()
{
    if (getArea() > 0.0)
        reversePoly(false);
}

double polyLine::perimeter() const
{
    double length = 0.0;
    for (const Line* edge : occupiedEdges())
        length += edge->getLineLength();
    return length;
}

double polyLine::visibleLength() const
{
    double length = 0.0;
    for (const Line* edge : occupiedEdges())
        if (!edge->hasLineMark(Line::kInvisible))
            length += edge->getLineLength();
    return length;
}

void polyLine::calcBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    if (numEdges() == 0) {
        box.setXmin(0.0);
        box.setXmax(0.0);
        box.setYmin(0.0);
        box.setYmax(0.0);
    }
    for (const Line* edge : occupiedEdges()) {
        if (!edge->isCurved()) {
            box.include(edge->getPvector());
            continue;
        }
        if (edge->which() == Line::kArcType) {
            // The curve's extent, not only its chord.
            const CircularArc& arc = static_cast<const cirArc*>(edge)->getArc();
            const auto [low, high] = std::minmax(arc.angles[0], arc.angles[1]);
            box.include(edge->getPvector());
            box.includeArc(low, high, arc.center, arc.radius);
            continue;
        }
        BoundingBox edgeBox;
        edge->getBoundingBox(view, edgeBox);
        box.include(edgeBox);
    }
}

// The cache keeps the box of the first call after an invalidation, whatever view later callers pass.
void polyLine::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    std::lock_guard<std::mutex> guard(_boundsLock);
    if (!_bounds.isGood())
        calcBoundingBox(view, _bounds);
    box.setXmin(_bounds.getXmin());
    box.setXmax(_bounds.getXmax());
    box.setYmin(_bounds.getYmin());
    box.setYmax(_bounds.getYmax());
    box.setZmin(0.0);
    box.setZmax(0.0);
}

location polyLine::avgCenter() const
{
    std::vector<location> points;
    for (const Line* edge : occupiedEdges())
        points.push_back(edge->getLoc(0));
    if (points.empty())
        return location(0.0, 0.0);
    if (!isClosed())
        points.push_back(lastEdge()->getLoc(1));
    double x = 0.0;
    double y = 0.0;
    for (const location& p : points) {
        x += p.pGetx();
        y += p.pGety();
    }
    return location(x / static_cast<double>(points.size()), y / static_cast<double>(points.size()));
}

location polyLine::getCentroidNoFill(bool byChord) const
{
    double x = 0.0;
    double y = 0.0;
    double weight = 0.0;
    for (const Line* edge : occupiedEdges()) {
        const double w = byChord ? polyline_measures_detail::chordLength(*edge) : edge->getLineLength();
        const location p = byChord ? edge->getLoc(0).between(edge->getLoc(1)) : edge->locAlongC(w / 2.0, 0);
        x += p.pGetx() * w;
        y += p.pGety() * w;
        weight += w;
    }
    if (weight == 0.0)
        return location(0.0, 0.0);
    return location(x / weight, y / weight);
}

location polyLine::polyAlong(double distance, Line** edge) const
{
    const std::vector<Line*> edges = occupiedEdges();
    if (edge != nullptr)
        *edge = nullptr;
    if (edges.empty())
        return location(0.0, 0.0);
    std::size_t k = 0;
    while (k + 1 < edges.size() && edges[k]->getLineLength() <= distance) {
        distance -= edges[k]->getLineLength();
        ++k;
    }
    if (edge != nullptr)
        *edge = edges[k];
    return edges[k]->locAlongC(distance, 0);
}

location polyLine::getClosestLocation(const location& p, double& along, Line*& edge, bool extendEnds) const
{
    const std::vector<Line*> edges = occupiedEdges();
    along = 0.0;
    edge = nullptr;
    location best(0.0, 0.0);
    double bestDistance = std::numeric_limits<double>::max();
    double before = 0.0;
    const bool extend = extendEnds && !isClosed();
    for (std::size_t k = 0; k < edges.size(); ++k) {
        Line* candidateEdge = edges[k];
        const double length = candidateEdge->getLineLength();
        double t = candidateEdge->distAlongC(0, p);
        if (!(extend && k == 0))
            t = std::max(t, 0.0);
        if (!(extend && k + 1 == edges.size()))
            t = std::min(t, length);
        const location candidate = candidateEdge->locAlongC(t, 0);
        const double distance = candidate.DistToLoc(p);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
            along = before + t;
            edge = candidateEdge;
        }
        before += length;
    }
    return best;
}

location polyLine::closestCornerTo(const pvector& line, double& dist, Line** edge) const
{
    dist = std::numeric_limits<double>::max();
    if (edge != nullptr)
        *edge = nullptr;
    location best(0.0, 0.0);
    bool found = false;
    for (Line* candidate : occupiedEdges()) {
        const double side = line.distanceToSide(candidate->getLoc(0));
        if (!found || std::fabs(side) < std::fabs(dist)) {
            found = true;
            dist = side;
            best = candidate->getLoc(0);
            if (edge != nullptr)
                *edge = candidate;
        }
    }
    return best;
}

void polyLine::getPolyLimits(const pvector& axis, double& minAlong, double& maxAlong, double& minSide,
                             double& maxSide) const
{
    minAlong = minSide = std::numeric_limits<double>::max();
    maxAlong = maxSide = -std::numeric_limits<double>::max();
    const auto include = [&](const location& p) {
        const double along = axis.distAlong(0, p);
        const double side = axis.distanceToSide(p);
        minAlong = std::min(minAlong, along);
        maxAlong = std::max(maxAlong, along);
        minSide = std::min(minSide, side);
        maxSide = std::max(maxSide, side);
    };
    const vector direction = axis.unitVector();
    const vector across(direction.vGety(), -direction.vGetx());
    for (const Line* edge : occupiedEdges()) {
        include(edge->getLoc(0));
        const auto* arc = dynamic_cast<const cirArc*>(edge);
        if (arc == nullptr)
            continue;
        const double radius = arc->getArcRadius();
        for (const vector& toExtreme : {direction * radius, direction * -radius, across * radius, across * -radius}) {
            const location extreme = arc->getCenter() + toExtreme;
            if (arc->locInPvect(extreme))
                include(extreme);
        }
    }
}

long polyLine::clampedSlot(long index) const
{
    return std::clamp(index, 0L, std::max(0L, numEdges() - 1));
}

bool polyLine::isItemStraight(long index) const
{
    const Line* edge = getEdgePtr(clampedSlot(index));
    return edge == nullptr || edge->isItemStraight(0);
}

bool polyLine::isStraight(short last) const
{
    return isItemStraight(last != 0 ? numEdges() - 1 : 0);
}

pvector polyLine::getItemArcChord(Edit& edit, long index) const
{
    const Line* edge = getEdgePtr(clampedSlot(index));
    return edge != nullptr ? edge->getItemArcChord(edit, 0) : getObjectPVector();
}

pvector polyLine::getSide(long index) const
{
    const long count = numEdges();
    if (index < 0)
        index = count - 1;
    else if (index >= count)
        index = 0;
    const Line* edge = getEdgePtr(index);
    if (edge == nullptr) {
        error::assertionFailed(polyline_measures_detail::kSourcePath, __LINE__, "l != NULL");
        return pvector(location(0.0, 0.0), vector(1.0, 0.0, 1.0));
    }
    return edge->getPvector();
}

bool polyLine::hasShortLines(double minLength) const
{
    for (const Line* edge : occupiedEdges())
        if (polyline_measures_detail::chordLength(*edge) < minLength)
            return true;
    return false;
}

void polyLine::getCornerLocs(std::vector<location>& corners) const
{
    for (const Line* edge : occupiedEdges())
        corners.push_back(edge->getLoc(0));
    if (!isClosed())
        if (const Line* last = getEdgePtr(numEdges() - 1))
            corners.push_back(last->getLoc(1));
}

// The distance is to the whole line through each edge, not to the segment.
void polyLine::getEdgesUnderLoc(const location& p, std::vector<pvector>& edges) const
{
    for (const Line* edge : occupiedEdges())
        if (std::fabs(edge->getPvector().distanceToSide(p)) < polyline_measures_detail::kOnLineDistance)
            edges.push_back(edge->getPvector());
}

location polyLine::interpolate(const Line* fromEdge, const location& a, const Line* toEdge, const location& b,
                               double t, const Line** edge) const
{
    const std::vector<Line*> edges = occupiedEdges();
    const auto first = std::find(edges.begin(), edges.end(), fromEdge);
    const auto last = std::find(edges.begin(), edges.end(), toEdge);
    if (edge != nullptr)
        *edge = nullptr;
    if (first == edges.end() || last == edges.end())
        return a;
    // The edges walked, from fromEdge forwards to toEdge (round the end only on a closed outline).
    std::vector<const Line*> walk;
    for (auto at = first;; ) {
        walk.push_back(*at);
        if (at == last)
            break;
        if (++at == edges.end()) {
            if (!isClosed())
                break;
            at = edges.begin();
        }
    }
    double span = 0.0;
    for (const Line* step : walk)
        span += step->getLineLength();
    span -= fromEdge->distAlongC(0, a) + toEdge->distAlongC(1, b);
    double remaining = fromEdge->distAlongC(0, a) + t * span;
    std::size_t k = 0;
    while (k + 1 < walk.size() && remaining > walk[k]->getLineLength()) {
        remaining -= walk[k]->getLineLength();
        ++k;
    }
    if (edge != nullptr)
        *edge = walk[k];
    return walk[k]->locAlongC(walk[k]->getLineLength() - remaining, 1);
}
