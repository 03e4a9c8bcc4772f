#include "ZKModel/Terrain/TerrainGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace terrain_geometry_detail {

constexpr double onEdgeTolerance = 0.001;
constexpr double doubleEpsilon = 2.220446049250313e-16;
constexpr double singleEpsilon = 1.1920928955078125e-07;
constexpr int oldPointPaddingVersion = 1209;

// A sum or difference that cancels to rounding noise of its operands counts as exactly 0.
double guarded(double u, double v, double r, double epsilon)
{
    return std::abs(r) <= std::max(std::abs(u), std::abs(v)) * epsilon ? 0.0 : r;
}
double guardedSum(double u, double v, double epsilon = doubleEpsilon)
{
    return guarded(u, v, u + v, epsilon);
}
double guardedDifference(double u, double v, double epsilon = doubleEpsilon)
{
    return guarded(u, v, u - v, epsilon);
}

struct Carrier
{
    double a;
    double b;
    double c;

    Carrier(Location3 const& p1, Location3 const& p2)
        : a(guardedDifference(p1.getY(), p2.getY())), b(guardedDifference(p2.getX(), p1.getX())),
          c(guardedDifference(p1.getX() * p2.getY(), p2.getX() * p1.getY()))
    {
    }
    double valueAt(double x, double y, double epsilon = doubleEpsilon) const
    {
        return guardedSum(guardedSum(b * y, a * x, epsilon), c, epsilon);
    }
};

bool separatesOrCollinear(Carrier const& line, Location3 const& q1, Location3 const& q2)
{
    double const e1 = line.valueAt(q1.getX(), q1.getY());
    double const e2 = line.valueAt(q2.getX(), q2.getY());
    return e1 * e2 > 0.0 || (e1 == 0.0 && e2 == 0.0);
}

void readPoint(baseIOStream& stream, Location3& p)
{
    double x = 0, y = 0, z = 0;
    stream >> x >> y >> z;
    p.setLocation(x, y, z);
    if (stream.getVersion() < oldPointPaddingVersion)
        stream.skip(1);
}

void writePoint(baseIOStream& stream, Location3 const& p)
{
    stream << p.getX() << p.getY() << p.getZ();
}

double planDistanceSquared(Location3 const& a, Location3 const& b)
{
    double const dx = a.getX() - b.getX();
    double const dy = a.getY() - b.getY();
    return dx * dx + dy * dy;
}

double planLengthSquared(Location3 const* a, Location3 const* b)
{
    return planDistanceSquared(*a, *b);
}

void setEnds(TerrainSpace::TLine* out, Location3* first, Location3* second)
{
    out->p1 = first;
    out->p2 = second;
}

struct Normal
{
    double x;
    double y;
    double z;
    double length() const { return std::sqrt(x * x + y * y + z * z); }
    double dot(Location3 const& p) const { return x * p.getX() + y * p.getY() + z * p.getZ(); }
};

// (b - a) x (c - a); with planOnly every z counts as 0.
Normal crossProduct(Location3 const& a, Location3 const& b, Location3 const& c, bool planOnly = false)
{
    double const ux = b.getX() - a.getX(), uy = b.getY() - a.getY(), uz = planOnly ? 0 : b.getZ() - a.getZ();
    double const vx = c.getX() - a.getX(), vy = c.getY() - a.getY(), vz = planOnly ? 0 : c.getZ() - a.getZ();
    return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

constexpr int firstVersionWithStoredCircle = 564;

std::int32_t readIndex(baseIOStream& stream)
{
    std::int32_t index = 0;
    stream >> index;
    return index;
}

template <class T>
T* indexed(std::vector<T*> const& items, std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

template <class T>
std::int32_t indexOf(std::map<T const*, std::int32_t> const& index, T const* item, int line)
{
    auto const found = index.find(item);
    if (found != index.end())
        return found->second;
    error::assertionFailed(__FILE__, line, "false");
    return -1;
}

} // namespace terrain_geometry_detail

namespace TerrainSpace {

// ---- TLine

TLine::TLine(bool ownsPoints) : owns_points(ownsPoints)
{
    if (ownsPoints) {
        p1 = new Location3();
        p2 = new Location3();
    }
}

TLine::TLine(Location3* first, Location3* second) : p1(first), p2(second)
{
    if (p1 == nullptr || p2 == nullptr)
        error::assertionFailed(__FILE__, __LINE__, "_p1 != NULL && _p2 != NULL");
}

TLine::TLine(TLine const& other)
{
    *this = other;
}

TLine& TLine::operator=(TLine const& other)
{
    if (this == &other)
        return *this;
    if (!other.owns_points) {
        if (owns_points)
            delPts();
        p1 = other.p1;
        p2 = other.p2;
    } else if (owns_points) {
        *p1 = *other.p1;
        *p2 = *other.p2;
    } else {
        p1 = new Location3(*other.p1);
        p2 = new Location3(*other.p2);
    }
    owns_points = other.owns_points;
    triangle = other.triangle;
    return *this;
}

TLine::~TLine()
{
    if (owns_points) {
        delete p1;
        delete p2;
    }
}

void TLine::delPts()
{
    if (!owns_points) {
        error::assertionFailed(__FILE__, __LINE__, "owns_points");
        return;
    }
    delete p1;
    delete p2;
    p1 = nullptr;
    p2 = nullptr;
}

bool TLine::operator==(TLine const& other) const
{
    return (p1 == other.p1 && p2 == other.p2) || (p1 == other.p2 && p2 == other.p1);
}

double TLine::length() const
{
    return p1->distanceTo(*p2);
}

double TLine::length2D() const
{
    return std::sqrt(terrain_geometry_detail::planDistanceSquared(*p1, *p2));
}

void TLine::midPoint(Location3& out) const
{
    out.setLocation((p1->getX() + p2->getX()) / 2, (p1->getY() + p2->getY()) / 2, (p1->getZ() + p2->getZ()) / 2);
}

void TLine::divide(Location3* out, long n) const
{
    for (long k = 1; k <= n; ++k) {
        double const t = static_cast<double>(k) / static_cast<double>(n + 1);
        out[k - 1].setLocation(p1->getX() + t * (p2->getX() - p1->getX()), p1->getY() + t * (p2->getY() - p1->getY()),
                               p1->getZ() + t * (p2->getZ() - p1->getZ()));
    }
}

void TLine::XYgivenZ(Location3& pt) const
{
    Location3 const& lo = p2->getZ() < p1->getZ() ? *p2 : *p1;
    Location3 const& hi = &lo == p1 ? *p2 : *p1;
    double const t = (pt.getZ() - lo.getZ()) / (hi.getZ() - lo.getZ());
    pt.setX(lo.getX() + t * (hi.getX() - lo.getX()));
    pt.setY(lo.getY() + t * (hi.getY() - lo.getY()));
}

double TLine::distanceXY(Location3 const& pt) const
{
    double const dx = p2->getX() - p1->getX();
    double const dy = p2->getY() - p1->getY();
    double const t = ((pt.getX() - p1->getX()) * dx + (pt.getY() - p1->getY()) * dy) / (dx * dx + dy * dy);
    return std::hypot(pt.getX() - (p1->getX() + t * dx), pt.getY() - (p1->getY() + t * dy));
}

bool TLine::Zbetween(double z) const
{
    return (p1->getZ() < z && z < p2->getZ()) || (p2->getZ() < z && z < p1->getZ());
}

std::int16_t TLine::whichSide(Location3 const* pt) const
{
    double const c = (pt->getY() - p1->getY()) * (p2->getX() - p1->getX()) -
                     (pt->getX() - p1->getX()) * (p2->getY() - p1->getY());
    return c > 0 ? -1 : (c < 0 ? 1 : 0);
}

void TLine::reverse()
{
    std::swap(p1, p2);
}

void TLine::extend(double d)
{
    double const current = length();
    if (current == 0.0)
        return;
    double const scale = (current + d) / current;
    p2->setLocation(p1->getX() + scale * (p2->getX() - p1->getX()), p1->getY() + scale * (p2->getY() - p1->getY()),
                    p1->getZ() + scale * (p2->getZ() - p1->getZ()));
}

void TLine::moveTo(Location3 const& pt)
{
    double const dx = pt.getX() - p1->getX(), dy = pt.getY() - p1->getY(), dz = pt.getZ() - p1->getZ();
    for (Location3* end : {p1, p2})
        end->setLocation(end->getX() + dx, end->getY() + dy, end->getZ() + dz);
}

void TLine::setZ(Location3& pt) const
{
    double const dx = p2->getX() - p1->getX();
    double const dy = p2->getY() - p1->getY();
    bool const alongY = std::abs(dx) < std::abs(dy);
    double const delta = alongY ? dy : dx;
    if (delta == 0.0) {
        pt.setZ(p1->getZ());
        return;
    }
    double const t = alongY ? (pt.getY() - p1->getY()) / dy : (pt.getX() - p1->getX()) / dx;
    pt.setZ(p1->getZ() + t * (p2->getZ() - p1->getZ()));
}

bool TLine::ptOnEdge(Location3 const& pt) const
{
    using terrain_geometry_detail::onEdgeTolerance;
    double const distance = distanceXY(pt);
    if (!(distance < onEdgeTolerance))
        return false;
    return std::min(p1->getX(), p2->getX()) - onEdgeTolerance <= pt.getX() &&
           pt.getX() <= std::max(p1->getX(), p2->getX()) + onEdgeTolerance &&
           std::min(p1->getY(), p2->getY()) - onEdgeTolerance <= pt.getY() &&
           pt.getY() <= std::max(p1->getY(), p2->getY()) + onEdgeTolerance;
}

bool TLine::intersection(TLine const& other, Location3& out) const
{
    using namespace terrain_geometry_detail;
    if (!(p1 && p2 && other.p1 && other.p2)) {
        error::assertionFailed(__FILE__, __LINE__, "p1 && p2 && _other.p1 && _other.p2");
        return false;
    }
    double const minAx = std::min(p1->getX(), p2->getX()), maxAx = std::max(p1->getX(), p2->getX());
    double const minAy = std::min(p1->getY(), p2->getY()), maxAy = std::max(p1->getY(), p2->getY());
    double const minBx = std::min(other.p1->getX(), other.p2->getX());
    double const maxBx = std::max(other.p1->getX(), other.p2->getX());
    double const minBy = std::min(other.p1->getY(), other.p2->getY());
    double const maxBy = std::max(other.p1->getY(), other.p2->getY());
    if (!(minAx <= maxBx && minBx <= maxAx && minAy <= maxBy && minBy <= maxAy))
        return false;
    Carrier const lineA(*p1, *p2);
    Carrier const lineB(*other.p1, *other.p2);
    if (separatesOrCollinear(lineA, *other.p1, *other.p2) || separatesOrCollinear(lineB, *p1, *p2))
        return false;
    double const d = guardedDifference(lineA.a * lineB.b, lineA.b * lineB.a);
    if (d == 0.0)
        return false;
    double const x = guardedDifference(lineA.b * lineB.c, lineB.b * lineA.c) / d;
    double const y = guardedDifference(lineB.a * lineA.c, lineA.a * lineB.c) / d;
    if (lineA.valueAt(x, y, singleEpsilon) != 0.0 || lineB.valueAt(x, y, singleEpsilon) != 0.0)
        return false;
    out.setX(std::clamp(x, std::max(minAx, minBx), std::min(maxAx, maxBx)));
    out.setY(std::clamp(y, std::max(minAy, minBy), std::min(maxAy, maxBy)));
    return true;
}

// ---- TRect

bool TRect::contains(Location3 const& pt) const
{
    return topLeft.getX() <= pt.getX() && pt.getX() <= bottomRight.getX() && bottomRight.getY() <= pt.getY() &&
           pt.getY() <= topLeft.getY();
}

bool TRect::contains(TRect const& r) const
{
    return topLeft.getX() < r.topLeft.getX() && r.bottomRight.getX() < bottomRight.getX() &&
           bottomRight.getY() < r.bottomRight.getY() && r.topLeft.getY() < topLeft.getY();
}

void TRect::getEdges(TLine* top, TLine* right, TLine* bottom, TLine* left) const
{
    *top->p1 = topLeft;
    top->p2->setX(bottomRight.getX());
    top->p2->setY(topLeft.getY());
    right->p1->setX(bottomRight.getX());
    right->p1->setY(topLeft.getY());
    *right->p2 = bottomRight;
    *bottom->p1 = bottomRight;
    bottom->p2->setX(topLeft.getX());
    bottom->p2->setY(bottomRight.getY());
    left->p1->setX(topLeft.getX());
    left->p1->setY(bottomRight.getY());
    *left->p2 = topLeft;
}

void TRect::read(baseIOStream& stream)
{
    terrain_geometry_detail::readPoint(stream, topLeft);
    terrain_geometry_detail::readPoint(stream, bottomRight);
    stream >> rectWord;
}

void TRect::write(baseIOStream& stream) const
{
    terrain_geometry_detail::writePoint(stream, topLeft);
    terrain_geometry_detail::writePoint(stream, bottomRight);
    stream << rectWord;
}

// ---- Triangle

Triangle::Triangle(Location3* a, Location3* b, Location3* c, bool computeCircle) : mPointA(a), mPointB(b), mPointC(c)
{
    if (a == nullptr || b == nullptr || c == nullptr)
        error::assertionFailed(__FILE__, __LINE__, "mPointA != NULL && mPointB != NULL && mPointC != NULL");
    else if (computeCircle)
        computeCircumcircle();
}

Triangle::Triangle(Triangle const& other)
    : mPointA(other.mPointA), mPointB(other.mPointB), mPointC(other.mPointC), faceIndex(other.faceIndex),
      circumCenter(other.circumCenter), circumRadius(other.circumRadius), nab(other.nab), nbc(other.nbc),
      nca(other.nca), triangleFlags(other.triangleFlags), keptEdges(other.keptEdges)
{
    if (mPointA == nullptr || mPointB == nullptr || mPointC == nullptr)
        error::assertionFailed(__FILE__, __LINE__, "mPointA != NULL && mPointB != NULL && mPointC != NULL");
}

Triangle::~Triangle()
{
    for (Triangle* neighbour : {nab, nbc, nca}) {
        if (neighbour == nullptr)
            continue;
        for (Triangle** link : {&neighbour->nab, &neighbour->nbc, &neighbour->nca})
            if (*link == this)
                *link = nullptr;
    }
}

void Triangle::computeCircumcircle()
{
    Location3 const& A = *mPointA;
    Location3 const& B = *mPointB;
    Location3 const& C = *mPointC;
    double const ax = A.getX() - B.getX(), ay = A.getY() - B.getY();
    double const ex = C.getX() - B.getX(), ey = C.getY() - B.getY();
    double const det = ax * ey - ay * ex;
    if (det == 0.0)
        return;
    double const r = -0.5 * ((B.getX() + C.getX()) * ex + (B.getY() + C.getY()) * ey);
    double const s = -0.5 * ((B.getX() + A.getX()) * ax + (B.getY() + A.getY()) * ay);
    circumCenter.setX((ay * r - ey * s) / det);
    circumCenter.setY((ex * s - ax * r) / det);
    circumRadius = std::sqrt(terrain_geometry_detail::planDistanceSquared(circumCenter, B));
}

Triangle** Triangle::neighbourSlot(Location3 const* first, Location3 const* second)
{
    auto const joins = [first, second](Location3 const* u, Location3 const* v) {
        return (u == first && v == second) || (u == second && v == first);
    };
    if (joins(mPointA, mPointB))
        return &nab;
    if (joins(mPointB, mPointC))
        return &nbc;
    if (joins(mPointC, mPointA))
        return &nca;
    return nullptr;
}

bool Triangle::makeNbrs(Triangle* other)
{
    std::vector<Location3*> shared;
    for (Location3* corner : {mPointA, mPointB, mPointC})
        if (other->hasCorner(corner))
            shared.push_back(corner);
    if (shared.size() < 2)
        return false;
    *neighbourSlot(shared[0], shared[1]) = other;
    *other->neighbourSlot(shared[0], shared[1]) = this;
    return true;
}

void Triangle::reverse()
{
    std::swap(mPointB, mPointC);
    std::swap(nab, nca);
    // The kept bits follow their edges: A-B becomes C-A and the other way round.
    std::uint8_t const ab = keptEdges & keptAB;
    std::uint8_t const ca = keptEdges & keptCA;
    keptEdges = static_cast<std::uint8_t>((keptEdges & keptBC) | (ab ? keptCA : 0) | (ca ? keptAB : 0));
}

void Triangle::keepEdge(TLine const& e)
{
    auto const joins = [&e](Location3 const* u, Location3 const* v) {
        return (u == e.p1 && v == e.p2) || (u == e.p2 && v == e.p1);
    };
    if (joins(mPointA, mPointB))
        keptEdges |= keptAB;
    else if (joins(mPointB, mPointC))
        keptEdges |= keptBC;
    else if (joins(mPointC, mPointA))
        keptEdges |= keptCA;
    else
        error::assertionFailed(__FILE__, __LINE__, "false");
}

void Triangle::checkEdgesToKeep(std::vector<TLine>& out) const
{
    if (keptEdges & keptAB)
        out.emplace_back(mPointA, mPointB);
    if (keptEdges & keptCA)
        out.emplace_back(mPointA, mPointC);
    if (keptEdges & keptBC)
        out.emplace_back(mPointB, mPointC);
}

bool Triangle::isEdge(TLine const& e) const
{
    int const ends = (hasCorner(e.p1) ? 1 : 0) + (hasCorner(e.p2) ? 1 : 0);
    return ends >= 2;
}

bool Triangle::sharedEdge(Triangle const& other, TLine* out) const
{
    std::vector<Location3*> shared;
    for (Location3* corner : {mPointA, mPointB, mPointC})
        if (other.hasCorner(corner))
            shared.push_back(corner);
    if (shared.size() < 2)
        return false;
    terrain_geometry_detail::setEnds(out, shared[0], shared[1]);
    return true;
}

void Triangle::edgeNotUsingPt(Location3 const* p, TLine* out) const
{
    if (p == mPointA)
        terrain_geometry_detail::setEnds(out, mPointB, mPointC);
    else if (p == mPointB)
        terrain_geometry_detail::setEnds(out, mPointA, mPointC);
    else
        terrain_geometry_detail::setEnds(out, mPointA, mPointB);
}

Location3* Triangle::getUnusedPt(TLine const& e) const
{
    auto const isEnd = [&e](Location3 const* p) { return p == e.p1 || p == e.p2; };
    if (!isEnd(mPointA))
        return mPointA;
    return isEnd(mPointB) ? mPointC : mPointB;
}

void Triangle::getEdges(TLine* ab, TLine* bc, TLine* ca) const
{
    terrain_geometry_detail::setEnds(ab, mPointA, mPointB);
    terrain_geometry_detail::setEnds(bc, mPointB, mPointC);
    terrain_geometry_detail::setEnds(ca, mPointC, mPointA);
}

bool Triangle::edgeWithNoNeighbor(TLine* out) const
{
    if (nab == nullptr)
        terrain_geometry_detail::setEnds(out, mPointA, mPointB);
    else if (nbc == nullptr)
        terrain_geometry_detail::setEnds(out, mPointB, mPointC);
    else if (nca == nullptr)
        terrain_geometry_detail::setEnds(out, mPointC, mPointA);
    else
        return false;
    return true;
}

void Triangle::longestEdge(TLine* out) const
{
    using terrain_geometry_detail::planLengthSquared;
    double const ab = planLengthSquared(mPointA, mPointB);
    double const bc = planLengthSquared(mPointB, mPointC);
    double const ca = planLengthSquared(mPointC, mPointA);
    if (ab > bc && ab > ca)
        terrain_geometry_detail::setEnds(out, mPointA, mPointB);
    else if (bc > ca)
        terrain_geometry_detail::setEnds(out, mPointB, mPointC);
    else
        terrain_geometry_detail::setEnds(out, mPointC, mPointA);
}

void Triangle::shortestEdge(TLine* out) const
{
    using terrain_geometry_detail::planLengthSquared;
    double const ab = planLengthSquared(mPointA, mPointB);
    double const bc = planLengthSquared(mPointB, mPointC);
    double const ca = planLengthSquared(mPointC, mPointA);
    if (ab < bc && ab < ca)
        terrain_geometry_detail::setEnds(out, mPointA, mPointB);
    else if (bc < ca)
        terrain_geometry_detail::setEnds(out, mPointB, mPointC);
    else
        terrain_geometry_detail::setEnds(out, mPointC, mPointA);
}

double Triangle::longestEdgeLength() const
{
    using terrain_geometry_detail::planLengthSquared;
    return std::sqrt(std::max({planLengthSquared(mPointA, mPointB), planLengthSquared(mPointB, mPointC),
                               planLengthSquared(mPointC, mPointA)}));
}

Triangle* Triangle::longestEdgeNbr(TLine* out) const
{
    longestEdge(out);
    Triangle* const self = const_cast<Triangle*>(this);
    return *self->neighbourSlot(out->p1, out->p2);
}

bool Triangle::shareLongestEdge(Triangle const& other) const
{
    TLine mine, theirs;
    longestEdge(&mine);
    other.longestEdge(&theirs);
    return mine == theirs;
}

double Triangle::direction(Location3 const& a, Location3 const& b, Location3 const& c)
{
    return a.getX() * (b.getY() - c.getY()) + b.getX() * (c.getY() - a.getY()) + c.getX() * (a.getY() - b.getY());
}

double Triangle::direction() const
{
    return direction(*mPointA, *mPointB, *mPointC);
}

double Triangle::calcArea() const
{
    return terrain_geometry_detail::crossProduct(*mPointA, *mPointB, *mPointC).length() / 2;
}

double Triangle::calc2DArea() const
{
    return terrain_geometry_detail::crossProduct(*mPointA, *mPointB, *mPointC, true).length() / 2;
}

double Triangle::minZ() const
{
    return std::min({mPointA->getZ(), mPointB->getZ(), mPointC->getZ()});
}

double Triangle::maxZ() const
{
    return std::max({mPointA->getZ(), mPointB->getZ(), mPointC->getZ()});
}

bool Triangle::flat(double tol) const
{
    return std::abs(mPointA->getZ() - mPointB->getZ()) < tol && std::abs(mPointA->getZ() - mPointC->getZ()) < tol;
}

std::int16_t Triangle::whichSide(Location3 const* p, Location3 const* a, Location3 const* b)
{
    double const c = (p->getY() - a->getY()) * (b->getX() - a->getX()) - (b->getY() - a->getY()) * (p->getX() - a->getX());
    return c > 0 ? -1 : (c < 0 ? 1 : 0);
}

void Triangle::containedPt(Location3& out) const
{
    out.setLocation((mPointA->getX() + 2 * mPointB->getX() + mPointC->getX()) / 4,
                    (mPointA->getY() + 2 * mPointB->getY() + mPointC->getY()) / 4,
                    (mPointA->getZ() + 2 * mPointB->getZ() + mPointC->getZ()) / 4);
}

bool Triangle::contains(Location3 const& p) const
{
    return circumRadius * circumRadius - terrain_geometry_detail::planDistanceSquared(circumCenter, p) > 0.0;
}

double Triangle::distanceXY(Location3 const& p) const
{
    return std::sqrt(terrain_geometry_detail::planDistanceSquared(circumCenter, p));
}

Partition::Side Triangle::whichSide(Partition const& part) const
{
    double const c = part.axis == 0 ? circumCenter.getX() : circumCenter.getY();
    if (c < part.value)
        return c + circumRadius < part.value ? Partition::below : Partition::straddling;
    return c - circumRadius >= part.value ? Partition::above : Partition::straddling;
}

double Triangle::zGivenXY(Location3 const& p) const
{
    terrain_geometry_detail::Normal n = terrain_geometry_detail::crossProduct(*mPointA, *mPointB, *mPointC);
    if (n.z < 0)
        n = {-n.x, -n.y, -n.z};
    if (n.z == 0.0) {
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, 314010041);
        return 0.0;
    }
    return (n.dot(*mPointA) - n.x * p.getX() - n.y * p.getY()) / n.z;
}

bool Triangle::edgeAtZ(TLine* out, double z) const
{
    Location3* const corners[3] = {mPointA, mPointB, mPointC};
    Location3* atZ[3] = {};
    int onLevel = 0;
    for (Location3* corner : corners)
        if (corner->getZ() == z)
            atZ[onLevel++] = corner;
    if (onLevel >= 1)
        *out->p1 = *atZ[0];
    if (onLevel >= 2)
        *out->p2 = *atZ[1];
    if (onLevel == 3)
        return false;
    if (onLevel == 2)
        return reportsLevelEdge(atZ[0], atZ[1], z);
    return crossingsAtZ(out, z, onLevel);
}

bool Triangle::reportsLevelEdge(Location3* first, Location3* second, double z) const
{
    TLine const level(first, second);
    Location3 const* const third = getUnusedPt(level);
    Triangle* const neighbour = *const_cast<Triangle*>(this)->neighbourSlot(first, second);
    if (neighbour == nullptr || !(third->getZ() > z))
        return false;
    return neighbour->getUnusedPt(level)->getZ() <= z;
}

bool Triangle::crossingsAtZ(TLine* out, double z, int found) const
{
    out->p1->setZ(z);
    out->p2->setZ(z);
    Location3* const corners[3] = {mPointA, mPointB, mPointC};
    for (int i = 0; i < 3; ++i) {
        TLine const edge(corners[i], corners[(i + 1) % 3]);
        if (edge.p1->getZ() == z || edge.p2->getZ() == z || !edge.Zbetween(z))
            continue;
        if (found < 2)
            edge.XYgivenZ(found == 0 ? *out->p1 : *out->p2);
        ++found;
    }
    if (found < 2)
        return false;
    if (found > 2)
        error::assertionFailed(__FILE__, __LINE__, "found == 2");
    return !(out->p1->getX() == out->p2->getX() && out->p1->getY() == out->p2->getY());
}

bool Triangle::intersection(TLine const& line, Location3* out) const
{
    Location3 const& P = *line.p1;
    Location3 const& Q = *line.p2;
    double const sa = line.whichSide(mPointA), sb = line.whichSide(mPointB), sc = line.whichSide(mPointC);
    if (sa * sb > 0 && sb * sc > 0 && sa * sc > 0)
        return false;
    terrain_geometry_detail::Normal const n = terrain_geometry_detail::crossProduct(*mPointA, *mPointB, *mPointC);
    double const dx = Q.getX() - P.getX(), dy = Q.getY() - P.getY(), dz = Q.getZ() - P.getZ();
    double const along = n.x * dx + n.y * dy + n.z * dz;
    if (along == 0.0)
        return false;
    double const t = -(n.dot(P) - n.dot(*mPointA)) / along;
    out->setLocation(P.getX() + t * dx, P.getY() + t * dy, P.getZ() + t * dz);
    if (t < 0 || t > 1)
        return false;
    int const sides[3] = {whichSide(out, mPointA, mPointB), whichSide(out, mPointB, mPointC),
                          whichSide(out, mPointC, mPointA)};
    bool const left = std::find(std::begin(sides), std::end(sides), -1) != std::end(sides);
    bool const right = std::find(std::begin(sides), std::end(sides), 1) != std::end(sides);
    return !(left && right);
}

void Triangle::write(baseIOStream& stream, std::map<Location3 const*, std::int32_t> const& pointIndex) const
{
    using namespace terrain_geometry_detail;
    std::int32_t indices[3] = {-1, -1, -1};
    auto const a = pointIndex.find(mPointA), b = pointIndex.find(mPointB), c = pointIndex.find(mPointC);
    if (a == pointIndex.end() || b == pointIndex.end() || c == pointIndex.end()) {
        error::assertionFailed(__FILE__, __LINE__, "false");
    } else {
        indices[0] = a->second;
        indices[1] = b->second;
        indices[2] = c->second;
        if (indices[0] == indices[1] || indices[1] == indices[2] || indices[0] == indices[2])
            error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, 314010025);
    }
    stream << indices[0] << indices[1] << indices[2] << static_cast<std::uint16_t>(triangleFlags & 0xFFFF);
    writePoint(stream, circumCenter);
    stream << circumRadius;
}

void Triangle::read(baseIOStream& stream, std::vector<Location3*> const& points)
{
    using namespace terrain_geometry_detail;
    Location3** const corners[3] = {&mPointA, &mPointB, &mPointC};
    for (Location3** corner : corners) {
        *corner = indexed(points, readIndex(stream));
        if (*corner == nullptr)
            throw baseIOStream::badFormat;
    }
    std::uint16_t flags = 0;
    stream >> flags;
    triangleFlags = flags;
    if (stream.getVersion() < firstVersionWithStoredCircle) {
        computeCircumcircle();
        return;
    }
    readPoint(stream, circumCenter);
    stream >> circumRadius;
}

void Triangle::writeNeighbours(baseIOStream& stream, std::map<Triangle const*, std::int32_t> const& triangleIndex) const
{
    using terrain_geometry_detail::indexOf;
    for (Triangle const* neighbour : {nab, nbc, nca})
        stream << (neighbour == nullptr ? -1 : indexOf(triangleIndex, neighbour, __LINE__));
}

void Triangle::readNeighbours(baseIOStream& stream, std::vector<Triangle*> const& triangles)
{
    using namespace terrain_geometry_detail;
    struct Link
    {
        Triangle** slot;
        char const* missing;
    };
    Link const links[3] = {{&nab, "nabIndex == -1"}, {&nbc, "nbcIndex == -1"}, {&nca, "ncaIndex == -1"}};
    for (Link const& link : links) {
        std::int32_t const index = readIndex(stream);
        *link.slot = indexed(triangles, index);
        if (*link.slot == nullptr && index != -1)
            error::assertionFailed(__FILE__, __LINE__, link.missing);
    }
}

} // namespace TerrainSpace
