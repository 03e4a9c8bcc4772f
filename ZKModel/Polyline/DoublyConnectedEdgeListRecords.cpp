// The records of the edge list: attributes, vertices, half-edges, edge pairs and faces.
#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "ZKCommon/DataTypes/WhichSide.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"

namespace dcel_records_detail {

thread_local std::uint32_t vertexCounter = 1;
thread_local std::uint32_t halfEdgeCounter = 1;
thread_local std::uint32_t edgePairCounter = 1;
thread_local std::uint32_t faceCounter = 1;

std::uint32_t take(std::uint32_t& counter) { return counter++; }

// Clears the link that the neighbours of h hold to it.
void detachNeighbours(DCELHalfEdge& h)
{
    if (h.getPrev() != nullptr && h.getPrev()->getNext() == &h)
        h.getPrev()->setNext(nullptr);
    if (h.getNext() != nullptr && h.getNext()->getPrev() == &h)
        h.getNext()->setPrev(nullptr);
    h.setPrev(nullptr);
    h.setNext(nullptr);
}

void clearNext(DCELHalfEdge* h)
{
    if (h->getNext() != nullptr && h->getNext()->getPrev() == h)
        h->getNext()->setPrev(nullptr);
    h->setNext(nullptr);
}

void clearPrev(DCELHalfEdge* h)
{
    if (h->getPrev() != nullptr && h->getPrev()->getNext() == h)
        h->getPrev()->setNext(nullptr);
    h->setPrev(nullptr);
}

// The centre of the circle of radius r through origin and destination on the side of the chord where the
// source arc's own centre lies.
location chordCentre(const location& origin, const location& destination, double r, const location& arcCentre)
{
    const location middle = origin.between(destination);
    const vector half(origin, middle);
    const double h = std::sqrt(std::fabs(r * r - half.getVectorLength() * half.getVectorLength()));
    const vector toCentre(origin, arcCentre);
    const vector side = half.sinewith(toCentre) < 0.0 ? half.unitVectRight() : half.unitVectLeft();
    return location(middle.pGetx() + side.getDX() * h, middle.pGety() + side.getDY() * h);
}

bool isAboveInSweep(const location& a, const location& b)
{
    using namespace dcel_tolerance;
    if (!isNearlyEqual(a.pGety(), b.pGety(), kRelativeCount))
        return a.pGety() > b.pGety();
    return !isNearlyEqual(a.pGetx(), b.pGetx(), kRelativeCount) && a.pGetx() < b.pGetx();
}

} // namespace dcel_records_detail

void resetDCELIdentifierCounters()
{
    using namespace dcel_records_detail;
    vertexCounter = halfEdgeCounter = edgePairCounter = faceCounter = 1;
}

// ---- AttributeManager

FaceAttribute AttributeManager::getAttribute(std::uint32_t faceID) const
{
    DCELAssertImp(faceID < count(), "AttributeManager::getAttribute() - invalid FaceID");
    return faceID < count() ? at(faceID) : FaceAttribute();
}

FaceAttribute AttributeManager::at(std::size_t index) const
{
    const Key& key = _keys->keys[index];
    return {key.geometry, _flags[index], key.faceID};
}

std::vector<FaceAttribute> AttributeManager::entries() const
{
    std::vector<FaceAttribute> all;
    for (std::size_t i = 0; i < count(); ++i)
        all.push_back(at(i));
    return all;
}

AttributeManager::Keys& AttributeManager::ownKeys()
{
    if (_keys == nullptr)
        _keys = std::make_shared<Keys>();
    else if (_keys.use_count() > 1)
        _keys = std::make_shared<Keys>(*_keys);
    return *_keys;
}

void AttributeManager::append(const FaceAttribute& attribute)
{
    Keys& own = ownKeys();
    own.numberedByPosition = own.numberedByPosition && attribute.faceID == own.keys.size();
    own.keys.push_back({attribute.geometry, attribute.faceID});
    _flags.push_back(attribute.isComplement);
}

void AttributeManager::erase(std::size_t index)
{
    Keys& own = ownKeys();
    own.keys.erase(own.keys.begin() + static_cast<std::ptrdiff_t>(index));
    _flags.erase(_flags.begin() + static_cast<std::ptrdiff_t>(index));
    own.numberedByPosition = true;
    for (std::size_t i = 0; i < own.keys.size(); ++i)
        own.numberedByPosition = own.numberedByPosition && own.keys[i].faceID == i;
}

void AttributeManager::clear()
{
    _keys.reset();
    _flags.clear();
}

void AttributeManager::updateFrom(const AttributeManager& other)
{
    DCELAssertImp(other.count() == count(), "AttributeManager::updateFrom() - number of attributes inconsistent.");
    if (other.count() != count())
        return;
    if (_keys == other._keys)
    {
        _flags = other._flags;
        return;
    }
    for (std::size_t i = 0; i < count(); ++i)
    {
        DCELAssertImp(_keys->keys[i].faceID == other._keys->keys[i].faceID,
                      "AttributeManager::updateFrom() - expected attributes to match.");
        _flags[i] = other._flags[i];
    }
}

void AttributeManager::applyEdgeAttributes(const AttributeManager& list)
{
    if (empty())
        return;
    for (std::size_t e = 0; e < list.count(); ++e)
    {
        const std::uint32_t faceID = list._keys->keys[e].faceID;
        if (_keys->numberedByPosition)
        {
            if (faceID < count())
                _flags[faceID] = list._flags[e];
            continue;
        }
        for (std::size_t i = 0; i < count(); ++i)
            if (_keys->keys[i].faceID == faceID)
                _flags[i] = list._flags[e];
    }
}

bool AttributeManager::contains(const FaceAttribute& attribute) const
{
    const AttributeComparator equal(attribute);
    for (std::size_t i = 0; i < count(); ++i)
        if (equal(at(i)))
            return true;
    return false;
}

bool AttributeManager::containsAll(const AttributeManager& list) const
{
    // Equal numbered keys name every input once at its own position: only the flags can differ.
    if (sharesNumberedKeysWith(list))
        return _flags == list._flags;
    for (std::size_t i = 0; i < list.count(); ++i)
        if (!contains(list.at(i)))
            return false;
    return true;
}

AttributeManager AttributeManager::makeComplement(const AttributeManager& list)
{
    AttributeManager result = list;
    result._flags.flip();
    return result;
}

void AttributeManager::mergeToggling(const AttributeManager& source)
{
    for (std::size_t s = 0; s < source.count(); ++s)
    {
        const FaceAttribute added = source.at(s);
        const GeomPtrComparator sameGeometry(added);
        std::size_t found = 0;
        while (found < count() && !sameGeometry(at(found)))
            ++found;
        if (found == count())
            append(added);
        else if (_flags[found] != added.isComplement)
            erase(found);
    }
}

void AttributeManager::print() const
{
    std::ostringstream text;
    text << "Attributes: ";
    for (const FaceAttribute& entry : entries())
        text << entry.faceID << "-" << entry.geometry << (entry.isComplement ? "-Comp" : "") << "     ";
    text << "\n";
    writeDebugOutput(text.str());
}

// ---- DCELVertex

bool DCELEdgePairIdOrder::operator()(const DCELEdgePair* a, const DCELEdgePair* b) const
{
    return a->getID() < b->getID();
}

DCELVertex::DCELVertex(const location& at) : _id(dcel_records_detail::take(dcel_records_detail::vertexCounter)), _location(at)
{
}

void DCELVertex::updateIncidentEdgeConnections()
{
    std::set<DCELEdgePair*, IncidentEdgePairSorter> sorted{IncidentEdgePairSorter(this)};
    for (DCELEdgePair* pair : _incident)
        sorted.insert(pair);
    DCELAssertImp(!sorted.empty(),
                  "DCELVertex::updateIncidentEdgeConnections() - expected vertex to have incident edge pairs.");
    const std::vector<DCELEdgePair*> order(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        DCELEdgePair* p = order[(i + order.size() - 1) % order.size()];
        DCELEdgePair* q = order[i];
        DCELHalfEdge* in = p->getIncomingEdge(this);
        DCELHalfEdge* out = q->getOutgoingEdge(this);
        DCELAssertImp(in != nullptr && out != nullptr,
                      "DCELVertex::updateIncidentEdgeConnections() - bad previous or next edge.");
        if (in == nullptr || out == nullptr)
            continue;
        dcel_records_detail::clearNext(in);
        dcel_records_detail::clearPrev(out);
        in->setNext(out);
        out->setPrev(in);
    }
}

void DCELVertex::disconnectIncidentEdges()
{
    for (DCELEdgePair* pair : _incident)
    {
        DCELAssertImp(pair != nullptr, "DCELVertex::disconnectIncidentEdges() - bad incident edge.");
        if (pair == nullptr)
            continue;
        DCELAssertImp(pair->hasEnd(this),
                      "DCELVertex::disconnectIncidentEdges() - edge is not incident to this vertex");
        if (!pair->hasEnd(this))
            continue;
        dcel_records_detail::clearNext(pair->getIncomingEdge(this));
        dcel_records_detail::clearPrev(pair->getOutgoingEdge(this));
    }
}

DCELHalfEdge* DCELVertex::getIncomingEdgeOnFace(const DCELFace* face) const
{
    for (DCELEdgePair* pair : _incident)
        for (DCELHalfEdge* h : {&pair->getFirst(), &pair->getSecond()})
            if (h->getFace() == face && h->getDestination() == this)
                return h;
    return nullptr;
}

DCELHalfEdge* DCELVertex::getOutgoingEdgeOnFace(const DCELFace* face) const
{
    for (DCELEdgePair* pair : _incident)
        for (DCELHalfEdge* h : {&pair->getFirst(), &pair->getSecond()})
            if (h->getFace() == face && h->getOrigin() == this)
                return h;
    return nullptr;
}

// ---- DCELHalfEdge

DCELHalfEdge::DCELHalfEdge(DCELEdgePair& owner)
    : _id(dcel_records_detail::take(dcel_records_detail::halfEdgeCounter)), _owner(&owner)
{
}

DCELHalfEdge::~DCELHalfEdge() { dcel_records_detail::detachNeighbours(*this); }

DCELVertex* DCELHalfEdge::getOrigin() const { return _owner->getOrigin(this); }
DCELVertex* DCELHalfEdge::getDestination() const { return _owner->getDestination(this); }
DCELHalfEdge* DCELHalfEdge::getCoEdge() const { return _owner->getCoEdge(this); }

void DCELHalfEdge::unlink()
{
    DCELHalfEdge* before = _prev;
    DCELHalfEdge* after = _next;
    if (before != nullptr && before->_next == this)
        before->_next = after;
    if (after != nullptr && after->_prev == this)
        after->_prev = before;
    _prev = nullptr;
    _next = nullptr;
}

SegmentGeometry& DCELHalfEdge::getSegmentGeometry()
{
    if (!_geometry)
        _geometry.emplace(buildGeometry());
    return *_geometry;
}

SegmentGeometry DCELHalfEdge::buildGeometry() const
{
    const location origin = getOrigin()->getLocation();
    const location destination = getDestination()->getLocation();
    const std::vector<Line*>& lines = _owner->getSourceLines();
    const auto* arc = lines.empty() ? nullptr : dynamic_cast<const cirArc*>(lines.front());
    const double r = arc == nullptr ? 0.0 : std::fabs(arc->getArcRadius());
    if (r <= dcel_tolerance::kVertex)
        return SegmentGeometry(origin, destination);
    const bool wholeCircle = getOrigin() == getDestination();
    short side = arc->getSide() != 0 ? 1 : 0;
    // The direction is known from the pair rather than from positions along the source arc, which are
    // ambiguous on a whole circle whose piece passes its start point.
    const bool isFirst = this == &_owner->getFirst();
    if (isFirst != _owner->firstRunsAlongSource())
        side = otherSide(side);
    // A whole circle has a chord of zero length, which gives no centre: take the source arc's own.
    const location centre = wholeCircle ? arc->getCenter()
                                        : dcel_records_detail::chordCentre(origin, destination, r, arc->getCenter());
    return SegmentGeometry::makeArc(origin, destination, centre, side != 0 ? 1.0 / r : -1.0 / r);
}

Line* DCELHalfEdge::createLine(const Line* templateLine) { return getSegmentGeometry().createLine(templateLine); }

// ---- DCELEdgePair

DCELEdgePair::DCELEdgePair(DCELVertex* a, DCELVertex* b, const std::vector<Line*>& lines)
    : _id(dcel_records_detail::take(dcel_records_detail::edgePairCounter)), _a(a), _b(b), _lines(lines)
{
    _a->addIncidentEdgePair(this);
    _b->addIncidentEdgePair(this);
}

DCELEdgePair::~DCELEdgePair()
{
    _a->removeIncidentEdgePair(this);
    _b->removeIncidentEdgePair(this);
}

void DCELEdgePair::endsChanged()
{
    _upper = nullptr;
    _first.markGeometryStale();
    _second.markGeometryStale();
}

void DCELEdgePair::setVertexA(DCELVertex* v)
{
    if (_a != _b)
        _a->removeIncidentEdgePair(this);
    _a = v;
    _a->addIncidentEdgePair(this);
    endsChanged();
}

void DCELEdgePair::setVertexB(DCELVertex* v)
{
    if (_a != _b)
        _b->removeIncidentEdgePair(this);
    _b = v;
    _b->addIncidentEdgePair(this);
    endsChanged();
}

DCELVertex* DCELEdgePair::getOrigin(const DCELHalfEdge* h) const
{
    DCELAssertImp(h == &_first || h == &_second,
                  "DCELEdgePair::getOrigin() - halfEdge not contained by this edge pair.");
    return h == &_second ? _b : _a;
}

DCELVertex* DCELEdgePair::getDestination(const DCELHalfEdge* h) const
{
    DCELAssertImp(h == &_first || h == &_second,
                  "DCELEdgePair::getOrigin() - halfEdge not contained by this edge pair.");
    return h == &_second ? _a : _b;
}

DCELHalfEdge* DCELEdgePair::getCoEdge(const DCELHalfEdge* h) const
{
    DCELAssertImp(h == &_first || h == &_second,
                  "DCELEdgePair::getCoEdge() - halfEdge not contained by this edge pair.");
    return h == &_first ? &_second : &_first;
}

DCELHalfEdge* DCELEdgePair::getOutgoingEdge(const DCELVertex* v) const
{
    DCELAssertImp(hasEnd(v), "DCELEdgePair::getOutgoingEdge() - this edge pair does not contain 'vtx' ");
    return v == _b && v != _a ? &_second : &_first;
}

DCELHalfEdge* DCELEdgePair::getIncomingEdge(const DCELVertex* v) const
{
    DCELAssertImp(hasEnd(v), "DCELEdgePair::getOutgoingEdge() - this edge pair does not contain 'vtx' ");
    return getCoEdge(getOutgoingEdge(v));
}

DCELVertex* DCELEdgePair::getUpperVtx()
{
    if (_upper != nullptr)
        return _upper;
    const location& a = _a->getLocation();
    const location& b = _b->getLocation();
    // A closed chain (a whole circle) has one vertex at both ends.
    if (_a != _b)
        DCELAssertImp(!arePointsNear(a, b, dcel_tolerance::kTooClose),
                      "DCELEdgePair::getUpperVtx() - vertices are too close together to determine upper and lower.");
    _upper = dcel_records_detail::isAboveInSweep(a, b) ? _a : _b;
    return _upper;
}

DCELVertex* DCELEdgePair::getLowerVtx() { return getUpperVtx() == _a ? _b : _a; }

bool DCELEdgePair::isDangling() const
{
    return _first.getPrev() == nullptr && _first.getNext() == nullptr && _second.getPrev() == nullptr &&
           _second.getNext() == nullptr;
}

double DCELEdgePair::horizDistToVtx(DCELVertex* v)
{
    if (v == getUpperVtx() || v == getLowerVtx())
        return 0.0;
    location points[2];
    int count = 0;
    getUpward().getSegmentGeometry().getIntersectionsWithSweepLine(v->getLocation(), points, count);
    DCELAssertImp(count > 0, "DCELEdgePair::horizDistToVtx() - no intersections found.");
    const double x = v->getLocation().pGetx();
    if (count == 1)
        return arePointsNear(points[0], v->getLocation(), dcel_tolerance::kVertex) ? 0.0 : x - points[0].pGetx();
    if (count == 2)
    {
        const double toLeft = x - std::min(points[0].pGetx(), points[1].pGetx());
        if (toLeft < -dcel_tolerance::kVertex)
            return toLeft;
        const double toRight = x - std::max(points[0].pGetx(), points[1].pGetx());
        if (toRight > dcel_tolerance::kVertex)
            return toRight;
    }
    return 0.0;
}

bool DCELEdgePair::isCoincidentWith(DCELEdgePair& other)
{
    if (getUpperVtx() != other.getUpperVtx() || getLowerVtx() != other.getLowerVtx())
        return false;
    SegmentGeometry& mine = getUpward().getSegmentGeometry();
    SegmentGeometry& theirs = other.getUpward().getSegmentGeometry();
    if (mine.isArc() != theirs.isArc())
        return false;
    if (!mine.isArc())
        return true;
    return std::fabs(1.0 / mine.getCurvature() - 1.0 / theirs.getCurvature()) < dcel_tolerance::kVertex;
}

DCELEdgePair* DCELEdgePair::split(DCEL& list, DCELVertex* v)
{
    DCELVertex* lower = getLowerVtx();
    auto piece = std::make_unique<DCELEdgePair>(lower, v, _lines);
    // The piece's first half runs from the lower end; this pair's first half runs from A.
    piece->_firstAlongSource = _a == lower ? _firstAlongSource : !_firstAlongSource;
    if (_a == lower)
        setVertexA(v);
    else
        setVertexB(v);
    DCELHalfEdge* r = getOutgoingEdge(v);
    DCELHalfEdge* c = r->getCoEdge();
    DCELHalfEdge* d = &piece->getFirst();
    DCELHalfEdge* h = &piece->getSecond();
    DCELHalfEdge* formerPrev = r->getPrev();
    DCELHalfEdge* formerNext = c->getNext();
    d->setPrev(formerPrev);
    if (formerPrev != nullptr)
        formerPrev->setNext(d);
    d->setNext(r);
    r->setPrev(d);
    h->setNext(formerNext);
    if (formerNext != nullptr)
        formerNext->setPrev(h);
    c->setNext(h);
    h->setPrev(c);
    d->edgeAttributes() = r->edgeAttributes();
    d->faceAttributes() = r->faceAttributes();
    d->setFace(r->getFace());
    h->edgeAttributes() = c->edgeAttributes();
    h->faceAttributes() = c->faceAttributes();
    h->setFace(c->getFace());
    d->leadingLines().swap(r->leadingLines());
    h->trailingLines().swap(c->trailingLines());
    piece->endsChanged();
    DCELEdgePair* result = piece.get();
    list.addEdgePair(std::move(piece));
    return result;
}

void DCELEdgePair::subdivideAtExtremes(DCEL& list)
{
    if (!_first.getSegmentGeometry().isArc())
        return;
    for (int i = 0; i < 2; ++i)
    {
        SegmentGeometry& geometry = _first.getSegmentGeometry();
        const location& c = geometry.getCentre();
        const double radius = geometry.getRadius();
        const location extreme(c.pGetx(), i == 0 ? c.pGety() - radius : c.pGety() + radius);
        const double t = geometry.getParameterAtLoc(extreme);
        if (t <= 0.0 || t >= 1.0)
            continue;
        DCELEdgePair* piece = split(list, list.getVertex(extreme));
        if (piece == nullptr)
            continue;
        subdivideAtExtremes(list);
        piece->subdivideAtExtremes(list);
        return;
    }
}

// ---- DCELFace

DCELFace::DCELFace(DCELHalfEdge* outer, const AttributeManager& attributes, bool orientation)
    : _id(dcel_records_detail::take(dcel_records_detail::faceCounter)), _outer(outer), _attributes(attributes),
      _orientation(orientation)
{
}

void DCELFace::setContainedAttr(const FaceAttribute& attribute)
{
    const bool inRange = attribute.faceID < _attributes.count();
    DCELAssertImp(inRange, "DCELFace::setContainedAttr() - attribute id not consistent with contained attributes.");
    if (!inRange)
        return;
    const bool matches = _attributes.at(attribute.faceID).faceID == attribute.faceID;
    DCELAssertImp(matches, "DCELFace::setContainedAttr() - mismatched attributes.");
    if (matches)
        _attributes.setComplementAt(attribute.faceID, attribute.isComplement);
}

// ---- Orders around a vertex and along the sweep

bool IncidentEdgePairSorter::operator()(DCELEdgePair* p, DCELEdgePair* q) const
{
    DCELAssertImp(p != nullptr && q != nullptr, "IncidentEdgePairSorter::operator() - comparing bad DCELEdgePair.");
    if (p == nullptr || q == nullptr)
        return false;
    return compareStartAngles(p->getOutgoingEdge(_vertex)->getSegmentGeometry(),
                              q->getOutgoingEdge(_vertex)->getSegmentGeometry(), false);
}

const location& getUpperEnd(DCELHalfEdge& h)
{
    const location& origin = h.getOrigin()->getLocation();
    const location& destination = h.getDestination()->getLocation();
    const double tol = dcel_tolerance::kVertex;
    const double dy = destination.pGety() - origin.pGety();
    const bool destinationHigher = dy > tol || (std::fabs(dy) <= tol && origin.pGetx() - destination.pGetx() > tol);
    return destinationHigher ? destination : origin;
}

location pointAtHeight(DCELHalfEdge& h, double y)
{
    const location& o = h.getOrigin()->getLocation();
    const location& d = h.getDestination()->getLocation();
    const double dy = d.pGety() - o.pGety();
    const double s = std::fabs(dy) <= segment_tolerance::kTiny ? 0.0 : (y - o.pGety()) / dy;
    return location(o.pGetx() + s * (d.pGetx() - o.pGetx()), y);
}

namespace dcel_records_detail {

const location& lowerEnd(DCELHalfEdge& h)
{
    const location& upper = getUpperEnd(h);
    return &upper == &h.getOrigin()->getLocation() ? h.getDestination()->getLocation() : h.getOrigin()->getLocation();
}

// Whether h2 lies right of h1 at height y, given the points of both there; nullopt when they coincide.
std::optional<bool> compareAtHeight(DCELHalfEdge& h1, const location& u1, DCELHalfEdge& h2, const location& u2)
{
    location p1 = u1;
    location p2 = u2;
    if (u2.pGety() > u1.pGety())
        p2 = pointAtHeight(h2, u1.pGety());
    else
        p1 = pointAtHeight(h1, u2.pGety());
    if (arePointsNear(p1, p2, dcel_tolerance::kVertex))
        return std::nullopt;
    return p2.pGetx() > p1.pGetx();
}

} // namespace dcel_records_detail

bool isLeftOf(DCELHalfEdge* h1, DCELHalfEdge* h2)
{
    if (h1 == nullptr || h2 == nullptr)
        return false;
    const location u1 = getUpperEnd(*h1);
    const location u2 = getUpperEnd(*h2);
    const location l1 = dcel_records_detail::lowerEnd(*h1);
    const location l2 = dcel_records_detail::lowerEnd(*h2);
    if (u1 == u2 && l1 == l2)
        return false;
    if (l2.pGety() > u1.pGety() || u2.pGety() < l1.pGety())
        return u2.pGetx() > u1.pGetx();
    if (auto atUpper = dcel_records_detail::compareAtHeight(*h1, u1, *h2, u2))
        return *atUpper;
    // Compare at the higher of the two lower ends in the same way.
    location p1 = l1;
    location p2 = l2;
    if (l2.pGety() > l1.pGety())
        p1 = pointAtHeight(*h1, l2.pGety());
    else
        p2 = pointAtHeight(*h2, l1.pGety());
    if (p1.DistToLoc(p2) <= segment_tolerance::kTiny)
        return false;
    return p2.pGetx() > p1.pGetx();
}
