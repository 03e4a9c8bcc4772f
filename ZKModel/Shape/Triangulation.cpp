#include "ZKModel/Shape/Triangulation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/location.h"


namespace triangulation_detail {

constexpr double samePointTolerance = 0.001;
constexpr double enclosingFactor = 10.0;

double planDistance(Location3 const& a, Location3 const& b)
{
    return std::hypot(a.getX() - b.getX(), a.getY() - b.getY());
}

int sign(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The two corners of t other than s, in the order (b, c), (a, c) or (a, b).
std::pair<Location3*, Location3*> otherCorners(TerrainSpace::Triangle const& t, Location3 const* s)
{
    if (t.getPointA() == s)
        return {t.getPointB(), t.getPointC()};
    if (t.getPointB() == s)
        return {t.getPointA(), t.getPointC()};
    return {t.getPointA(), t.getPointB()};
}

bool hasCornerAt(TerrainSpace::Triangle const& t, Location3 const& p)
{
    for (Location3 const* corner : {t.getPointA(), t.getPointB(), t.getPointC()})
        if (corner != nullptr && planDistance(*corner, p) < samePointTolerance)
            return true;
    return false;
}

} // namespace triangulation_detail

void Triangulation::setBoundary(TerrainSpace::TPolygon const& polygon, bool addPoints)
{
    boundary = polygon;
    boundary.getBoundingRect(&boundingRect);
    pointTree.clear();
    triangleTree.clear();
    double const xmin = boundingRect.topLeft.getX(), xmax = boundingRect.bottomRight.getX();
    double const ymin = boundingRect.bottomRight.getY(), ymax = boundingRect.topLeft.getY();
    pointTree.createRoot(xmin, xmax, ymin, ymax);
    triangleTree.createRoot(xmin, xmax, ymin, ymax);
    if (!addPoints)
        return;
    constraintPolygons.push_back(boundary);
    addPolygonPoints(boundary);
}

void Triangulation::addPolygonPoints(TerrainSpace::TPolygon const& polygon)
{
    for (std::int32_t i = 0; i < polygon.points(); ++i) {
        Location3 const& vertex = *polygon.point(i);
        if (findPoint(vertex) == nullptr)
            addPoint(new Location3(vertex));
    }
    for (TerrainSpace::TPolygon const& hole : polygon.getHoles())
        addPolygonPoints(hole);
}

void Triangulation::addPoint(Location3* p)
{
    if (onPointAdded)
        onPointAdded(p);
    pointTree.insert(p);
}

Location3* Triangulation::findPoint(Location3 const& p) const
{
    return pointTree.findNear(p, triangulation_detail::samePointTolerance);
}

std::size_t Triangulation::iterationCap() const
{
    return 16 * static_cast<std::size_t>(pointTree.size()) + 1024;
}

void Triangulation::build(bool constrain, std::function<void()> const& progress)
{
    if (!triangleTree.hasRoot())
        return;
    double const xmin = boundingRect.topLeft.getX(), xmax = boundingRect.bottomRight.getX();
    double const ymin = boundingRect.bottomRight.getY(), ymax = boundingRect.topLeft.getY();
    // A region without extent still gets an enclosing triangle of some size.
    double const d = std::max({xmax - xmin, ymax - ymin, 1.0e-3});
    double const cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    double const reach = triangulation_detail::enclosingFactor * d;
    std::vector<std::unique_ptr<Location3>> enclosing;
    enclosing.push_back(std::make_unique<Location3>(cx - reach, cy - reach, 0.0));
    enclosing.push_back(std::make_unique<Location3>(cx, cy + reach, 0.0));
    enclosing.push_back(std::make_unique<Location3>(cx + reach, cy - reach, 0.0));
    triangleTree.insert(new TerrainSpace::Triangle(enclosing[0].get(), enclosing[1].get(), enclosing[2].get(), true));

    for (Location3* p : pointTree.items()) {
        insertPoint(p);
        if (progress)
            progress();
    }
    if (constrain) {
        pendingKeptEdges.clear();
        for (TerrainSpace::TPolygon const& polygon : constraintPolygons)
            queueConstraintEdges(polygon);
        enforceQueuedEdges();
    }
    removeOutside({enclosing[0].get(), enclosing[1].get(), enclosing[2].get()});
}

bool Triangulation::insertAndAddPoint(Location3* p, bool)
{
    if (!insertPoint(p))
        return false;
    addPoint(p);
    return true;
}

bool Triangulation::insertPoint(Location3* p)
{
    std::vector<TerrainSpace::Triangle*> const cavity = collectVisibleCavity(*p);
    if (cavity.empty())
        return false;
    std::vector<CavityEdge> edges;
    dissolveCavity(cavity, edges);
    fillCavity(p, edges);
    return true;
}

std::vector<TerrainSpace::Triangle*> Triangulation::collectVisibleCavity(Location3 const& p)
{
    std::vector<TerrainSpace::Triangle*> candidates;
    triangleTree.circumcirclesContaining(p, candidates);
    // A point on a corner would only make flat triangles; rounding can put such a point a hair inside a
    // circle through that corner, so the corner itself is what refuses it.
    if (std::any_of(candidates.begin(), candidates.end(), [&p](TerrainSpace::Triangle const* t) {
            return triangulation_detail::hasCornerAt(*t, p);
        }))
        return {};
    for (TerrainSpace::Triangle* t : candidates)
        triangleTree.remove(t);

    enum class Seen { unknown, visiting, yes, no };
    std::map<TerrainSpace::Triangle*, Seen> state;
    for (TerrainSpace::Triangle* t : candidates)
        state[t] = Seen::unknown;
    std::function<bool(TerrainSpace::Triangle*)> seen = [&](TerrainSpace::Triangle* t) -> bool {
        auto const found = state.find(t);
        if (found == state.end())
            return false;
        if (found->second != Seen::unknown)
            return found->second == Seen::yes;
        found->second = Seen::visiting;
        int const own = triangulation_detail::sign(t->direction());
        struct Side
        {
            Location3* u;
            Location3* v;
            TerrainSpace::Triangle* across;
        };
        bool visible = true;
        for (Side const& side : {Side{t->getPointA(), t->getPointB(), t->getNab()},
                                 Side{t->getPointB(), t->getPointC(), t->getNbc()},
                                 Side{t->getPointC(), t->getPointA(), t->getNca()}}) {
            int const towardsP = triangulation_detail::sign(TerrainSpace::Triangle::direction(*side.u, *side.v, p));
            if (towardsP != 0 && towardsP == -own && !(side.across != nullptr && seen(side.across))) {
                visible = false;
                break;
            }
        }
        state[t] = visible ? Seen::yes : Seen::no;
        return visible;
    };

    std::vector<TerrainSpace::Triangle*> cavity;
    for (TerrainSpace::Triangle* t : candidates) {
        if (seen(t))
            cavity.push_back(t);
        else
            triangleTree.insert(t);
    }
    return cavity;
}

void Triangulation::dissolveCavity(std::vector<TerrainSpace::Triangle*> const& cavity, std::vector<CavityEdge>& edges)
{
    auto const offer = [&edges](Location3* s, Location3* e, TerrainSpace::Triangle* across) {
        auto const same = std::find_if(edges.begin(), edges.end(), [s, e](CavityEdge const& edge) {
            return (edge.start == s && edge.end == e) || (edge.start == e && edge.end == s);
        });
        if (same != edges.end())
            edges.erase(same);
        else
            edges.push_back({s, e, across});
    };
    for (TerrainSpace::Triangle* t : cavity) {
        if (t->getPointA() == nullptr || t->getPointB() == nullptr || t->getPointC() == nullptr) {
            error::assertionFailed(__FILE__, __LINE__,
                                   "t->getPointA() != NULL && t->getPointB() != NULL && t->getPointC() != NULL");
        } else {
            offer(t->getPointA(), t->getPointB(), t->getNab());
            offer(t->getPointB(), t->getPointC(), t->getNbc());
            offer(t->getPointC(), t->getPointA(), t->getNca());
        }
        if (onTriangleRemoved)
            onTriangleRemoved(t);
        t->checkEdgesToKeep(pendingKeptEdges);
        delete t;
    }
}

void Triangulation::fillCavity(Location3* p, std::vector<CavityEdge>& edges)
{
    for (CavityEdge& edge : edges) {
        auto* made = new TerrainSpace::Triangle(edge.start, p, edge.end, true);
        if (made->getCircumRadius() == 0.0 || made->direction() == 0.0) {
            delete made;
            continue;
        }
        if (edge.outside != nullptr)
            made->makeNbrs(edge.outside);
        edge.made = made;
        if (onTriangleAdded)
            onTriangleAdded(made);
        triangleTree.insert(made);
    }
    edges.erase(std::remove_if(edges.begin(), edges.end(), [](CavityEdge const& e) { return e.made == nullptr; }),
                edges.end());
    for (std::size_t i = 1; i < edges.size(); ++i) {
        Location3 const* previousEnd = edges[i - 1].end;
        for (std::size_t j = i; j < edges.size(); ++j) {
            if (edges[j].start != previousEnd && edges[j].end != previousEnd)
                continue;
            if (edges[j].end == previousEnd)
                std::swap(edges[j].start, edges[j].end);
            std::swap(edges[i], edges[j]);
            break;
        }
    }
    for (std::size_t i = 0; i + 1 < edges.size(); ++i)
        edges[i].made->makeNbrs(edges[i + 1].made);
    if (edges.size() > 2)
        edges.back().made->makeNbrs(edges.front().made);
}

void Triangulation::queueConstraintEdges(TerrainSpace::TPolygon const& polygon)
{
    std::int32_t const n = polygon.points();
    std::int32_t const segments = polygon.isClosed() ? n : n - 1;
    for (std::int32_t i = 0; i < segments && n > 1; ++i) {
        Location3* s = findPoint(*polygon.point(i));
        Location3* e = findPoint(*polygon.point((i + 1) % n));
        if (s != nullptr && e != nullptr && s != e)
            pendingKeptEdges.emplace_back(s, e);
    }
    for (TerrainSpace::TPolygon const& hole : polygon.getHoles())
        queueConstraintEdges(hole);
}

void Triangulation::enforceQueuedEdges()
{
    // Each enforcement may destroy kept edges that come back into the queue; the cap ends a cycle of that.
    std::size_t budget = iterationCap() + 4 * pendingKeptEdges.size();
    while (!pendingKeptEdges.empty() && budget-- > 0) {
        TerrainSpace::TLine const edge = pendingKeptEdges.back();
        pendingKeptEdges.pop_back();
        if (edge.p1 != nullptr && edge.p2 != nullptr)
            enforceEdge(edge.p1, edge.p2);
    }
    pendingKeptEdges.clear();
}

void Triangulation::enforceEdge(Location3* s, Location3* e)
{
    std::size_t steps = iterationCap();
    while (s != e && steps-- > 0) {
        std::vector<TerrainSpace::Triangle*> around;
        triangleTree.trianglesAtVertex(s, around);
        Location3* next = nullptr;
        for (TerrainSpace::Triangle* t : around) {
            auto const [f, g] = triangulation_detail::otherCorners(*t, s);
            for (Location3* corner : {f, g}) {
                if (corner == e) {
                    t->keepEdge(TerrainSpace::TLine(s, e));
                    return;
                }
            }
            TerrainSpace::TLine const segment(s, e);
            double const remaining = triangulation_detail::planDistance(*s, *e);
            for (Location3* corner : {f, g}) {
                if (segment.ptOnEdge(*corner) && triangulation_detail::planDistance(*corner, *e) < remaining) {
                    t->keepEdge(TerrainSpace::TLine(s, corner));
                    next = corner;
                    break;
                }
            }
            if (next == nullptr)
                next = stepAcross(t, s, f, g, e);
            if (next != nullptr)
                break;
        }
        if (next == nullptr)
            return; // no way on: the constraint is given up
        s = next;
    }
}

// Follows the constraint s-e across t's edge f-g. Answers the next corner (with the edge s-next kept in the
// triangle that has it), or null when the constraint cannot go on through t (t is then unchanged).
Location3* Triangulation::stepAcross(TerrainSpace::Triangle*& t, Location3* s, Location3* f, Location3* g, Location3* e)
{
    Location3 crossing;
    if (!TerrainSpace::TLine(f, g).intersection(TerrainSpace::TLine(s, e), crossing))
        return nullptr;
    Location3* next = findPoint(crossing);
    if (next != nullptr && (next == f || next == g) && next != s) {
        t->keepEdge(TerrainSpace::TLine(s, next));
        return next;
    }
    if (pointTree.findExact(crossing) != nullptr)
        return nullptr;
    double const total = triangulation_detail::planDistance(*s, *e);
    double const along = total > 0 ? triangulation_detail::planDistance(*s, crossing) / total : 0.0;
    auto made = std::make_unique<Location3>(crossing.getX(), crossing.getY(),
                                            s->getZ() + along * (e->getZ() - s->getZ()));
    if (!insertAndAddPoint(made.get()))
        return nullptr;
    next = made.release();
    std::vector<TerrainSpace::Triangle*> around;
    triangleTree.trianglesAtVertex(s, around);
    auto const withNext = std::find_if(around.begin(), around.end(), [next](TerrainSpace::Triangle* c) { return c->hasCorner(next); });
    if (withNext == around.end())
        return nullptr;
    t = *withNext;
    t->keepEdge(TerrainSpace::TLine(s, next));
    return next;
}

void Triangulation::removeOutside(std::vector<Location3*> const& enclosingCorners)
{
    for (TerrainSpace::Triangle* t : triangleTree.items()) {
        // A triangle on an enclosing corner goes in every case: the corners are deleted below.
        bool const onEnclosingCorner = std::any_of(enclosingCorners.begin(), enclosingCorners.end(),
                                                   [t](Location3 const* c) { return t->hasCorner(c); });
        if (!onEnclosingCorner && boundary.inPoly(*t))
            continue;
        triangleTree.remove(t);
        delete t;
    }
    if (pointTree.size() == 0)
        triangleTree.clear();
}

void Triangulation::correctTriangleOrientations(bool reversed)
{
    triangleTree.forEach([reversed](TerrainSpace::Triangle* t) {
        double const d = t->direction();
        if (reversed ? d <= 0 : d > 0)
            t->reverse();
    });
}

void Triangulation::getPointsBoundingBox(BoundingBox& box) const
{
    pointTree.forEach([&box](Location3 const* p) { box.include(location(p->getX(), p->getY())); });
}
