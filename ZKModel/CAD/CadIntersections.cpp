// The crossing points of two CAD objects: line with line, circle with circle, line with circle, and any
// object with an outline, a box, an oval or a block instance.

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/CircularArc.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/CrossSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace cad_intersections_detail {

constexpr const char* kSource = "ZKModel/CAD/GenCross";
constexpr double kLineCrossTolerance = 0.0001;
constexpr double kStraightCrossTolerance = 0.01;
constexpr double kShortChord = 0.01;
constexpr double kDuplicatePoint = 0.0001;
constexpr long kMaxEdgesForIntersection = 100;
constexpr long kMaxLineCrossings = 10;

void reportAssert(int line, const char* expression)
{
    error::MessagingSystem::control().notifyAssert(kSource, line, -1, expression);
}

void appendChord(const pvector& chord, std::vector<location>& out)
{
    out.push_back(chord.getLoc(STARTV));
    if (chord.vec.getVectorLength() >= kShortChord)
        out.push_back(chord.getLoc(ENDV));
}

void crossLines(const CADObject& a, const CADObject& b, std::vector<location>& out, bool* coincident)
{
    std::int16_t parallel = 0;
    const location point = a.getObjectPVector().cross(b.getObjectPVector(), parallel, kLineCrossTolerance);
    if (parallel != 0) {
        if (coincident != nullptr)
            *coincident = true;
        return;
    }
    out.push_back(point);
}

void crossCircles(const CADObject& a, const CADObject& b, std::vector<location>& out, bool* coincident)
{
    std::int16_t kind = 0;
    const pvector chord = arcIntersect(a.getCenter(), a.getRadius(0), b.getCenter(), b.getRadius(0), kind);
    if (kind == 2) {
        if (coincident != nullptr)
            *coincident = true;
        return;
    }
    if (kind == 0)
        appendChord(chord, out);
}

void crossLineWithCircle(const CADObject& line, const CADObject& round, std::vector<location>& out)
{
    const pvector& segment = line.getObjectPVector();
    const location centre = round.getCenter();
    const double radius = round.getRadius(0);
    if (std::fabs(segment.distanceToSide(centre)) > radius + kShortChord)
        return;
    appendChord(segment.circleInt(centre, radius), out);
}

// The distance from a line or arc: from its body when the point projects onto it, else from the nearer end.
double distanceFromEdge(const CADObject& edge, const location& point)
{
    if (edge.locInPvect(point))
        return std::fabs(edge.distanceToSide(point));
    const pvector& chord = edge.getObjectPVector();
    return std::min(point.DistToLoc(chord.getLoc(STARTV)), point.DistToLoc(chord.getLoc(ENDV)));
}

double distanceFromOutline(const polyLine& outline, const location& point)
{
    double best = std::numeric_limits<double>::max();
    for (const Line* edge : outline.getLines())
        if (edge != nullptr)
            best = std::min(best, distanceFromEdge(*edge, point));
    return best;
}

bool isNear(const CADObject& object, const location& point)
{
    return std::fabs(distanceForCrossing(object, point)) < ApplicationStates::getSnapDistance();
}

// Drops the points from `first` on that are not near the object or repeat the point before them.
void filterAppended(const CADObject& object, std::vector<location>& out, std::size_t first)
{
    std::size_t index = first;
    while (index < out.size()) {
        const bool repeats = index > 0 && out[index].DistToLoc(out[index - 1]) <= kDuplicatePoint;
        if (repeats || !isNear(object, out[index]))
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(index));
        else
            ++index;
    }
}

bool isBlockInstance(const CADObject& object)
{
    return object.which() == CADObject::kBlockInstanceType;
}

// Which of the two computes the crossing of rule 5 of the search: the other object, unless it is a line or
// round, or this object is made of edges and the other a block instance.
const CADObject& computingObject(const CADObject& self, const CADObject& other)
{
    const short otherType = other.which();
    if (CADObject::isLineLikeType(otherType) || CADObject::isRoundType(otherType))
        return self;
    if (CADObject::isMadeOfEdgesType(self.which()) && isBlockInstance(other))
        return self;
    return other;
}

// Crossings that an outline, a box, an oval or a block instance computes with its partner; true when they
// are to be filtered.
bool crossBySupport(const CADObject& computing, const CADObject& partner, std::vector<location>& out,
                    bool* coincident)
{
    const polyLine* outline = dynamic_cast<const polyLine*>(&computing);
    if (CADObject::isMadeOfEdgesType(computing.which()) && outline != nullptr) {
        genPolyLineCrossSupport(*outline, partner, out);
        return true;
    }
    const CrossSupport* support = dynamic_cast<const CrossSupport*>(&computing);
    if (support == nullptr)
        return false;
    if (isBlockInstance(computing)) {
        const short partnerType = partner.which();
        if (CADObject::isLineLikeType(partnerType) || CADObject::isRoundType(partnerType))
            support->genCrossSupport(partner, out, coincident);
        return false;
    }
    support->genCrossSupport(partner, out, coincident);
    return true;
}

bool isStraightLine(const CADObject* object)
{
    const Line* line = dynamic_cast<const Line*>(object);
    return line != nullptr && !line->isCurved();
}

// The points and their keys, sorted by ascending key; equal keys keep their order.
void sortByKey(std::vector<location>& points, std::vector<double>& keys)
{
    std::size_t index = 0;
    while (index + 1 < keys.size()) {
        if (keys[index] > keys[index + 1]) {
            std::swap(keys[index], keys[index + 1]);
            std::swap(points[index], points[index + 1]);
            if (index > 0) {
                --index;
                continue;
            }
        }
        ++index;
    }
}

} // namespace cad_intersections_detail

double distanceForCrossing(const CADObject& object, const location& point)
{
    namespace detail = cad_intersections_detail;
    if (const auto* measured = dynamic_cast<const CrossSupportDistance*>(&object))
        return measured->distanceForCrossing(point);
    if (dynamic_cast<const Line*>(&object) != nullptr)
        return detail::distanceFromEdge(object, point);
    if (const auto* outline = dynamic_cast<const polyLine*>(&object))
        return detail::distanceFromOutline(*outline, point);
    return std::numeric_limits<double>::max();
}

void genPolyLineCrossSupport(const polyLine& outline, const CADObject& obj, std::vector<location>& points)
{
    constexpr double kSlack = 0.00001;
    for (const Line* edge : outline.getLines()) {
        if (edge == nullptr)
            continue;
        const std::size_t first = points.size();
        obj.genCross(edge, points, nullptr);
        const double length = edge->getLineLength();
        const double slack = std::min(length / 2.0, kSlack);
        auto outside = [&](const location& p) {
            const double along = edge->distAlongC(STARTV, p);
            return along < -slack || along > length + slack;
        };
        points.erase(std::remove_if(points.begin() + static_cast<std::ptrdiff_t>(first), points.end(), outside),
                     points.end());
    }
}

bool CADObject::isLineLikeType(short type)
{
    return type == Line::kLineType || type == kStairStepType;
}

bool CADObject::isRoundType(short type)
{
    return type == Line::kArcType || type == kCircleType;
}

bool CADObject::isMadeOfEdgesType(short type)
{
    static constexpr short kTypes[] = {42,  46,  47,  48,  49,  50,  51,  53,  56,  95,  108, 109, 119, 196, 197, 202,
                                       203, 205, 209, 254, 255, 260, 261, 263, 269, 271, 273, 277, 287, 290, 297};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

void CADObject::genCross(const CADObject* other, std::vector<location>& out, bool* coincident) const
{
    namespace detail = cad_intersections_detail;
    if (other == nullptr)
        return;
    const short thisType = which();
    const short otherType = other->which();
    if (isLineLikeType(thisType) && isLineLikeType(otherType)) {
        detail::crossLines(*this, *other, out, coincident);
        return;
    }
    const bool bothRound = isRoundType(thisType) && isRoundType(otherType);
    if (bothRound || (thisType == kOvalType && otherType == kOvalType)) {
        detail::crossCircles(*this, *other, out, coincident);
        return;
    }
    const CADObject* first = this;
    const CADObject* second = other;
    if (isRoundType(thisType))
        std::swap(first, second);
    if (isLineLikeType(first->which()) && isRoundType(second->which())) {
        detail::crossLineWithCircle(*first, *second, out);
        return;
    }
    const CADObject& computing = detail::computingObject(*this, *other);
    const CADObject& partner = &computing == this ? *other : *this;
    const std::size_t before = out.size();
    if (detail::crossBySupport(computing, partner, out, coincident))
        detail::filterAppended(*other, out, before);
}

short CADObject::genCross(const CADObject* other, location* out, long max, bool* coincident) const
{
    std::vector<location> found;
    genCross(other, found, coincident);
    const std::size_t count = std::min<std::size_t>(found.size(), static_cast<std::size_t>(std::max(0L, max)));
    std::copy_n(found.begin(), count, out);
    return static_cast<short>(count);
}

int CADObject::interSection(const CADObject* other, short mode, const location& from, std::vector<location>& out,
                            std::vector<bool>& onThis) const
{
    namespace detail = cad_intersections_detail;
    out.clear();
    if (other == nullptr) {
        detail::reportAssert(__LINE__, "intItem != NULL");
        return 0;
    }
    if (detail::isStraightLine(other) && detail::isStraightLine(this)) {
        std::int16_t parallel = 0;
        const location point =
            getObjectPVector().cross(other->getObjectPVector(), parallel, detail::kStraightCrossTolerance);
        if (parallel != 0 || !other->locInPvect(point))
            return 0;
        out.push_back(point);
        onThis.push_back(locInPvect(point));
        return 1;
    }
    std::vector<location> found;
    genCross(other, found, nullptr);
    std::vector<double> keys;
    for (const location& point : found) {
        if (!detail::isNear(*other, point))
            continue;
        out.push_back(point);
        keys.push_back(mode <= 1 ? std::fabs(distAlongC(mode, point)) : point.DistToLoc(from));
    }
    detail::sortByKey(out, keys);
    for (const location& point : out)
        onThis.push_back(detail::isNear(*this, point));
    return static_cast<int>(out.size());
}

short CADObject::interSection(const CADObject* other, short mode, const location& from, location* out,
                              short* onThis, short max) const
{
    std::vector<location> points;
    std::vector<bool> flags;
    interSection(other, mode, from, points, flags);
    const std::size_t count = std::min<std::size_t>(points.size(), static_cast<std::size_t>(std::max<short>(0, max)));
    for (std::size_t index = 0; index < count; ++index) {
        out[index] = points[index];
        onThis[index] = flags[index] ? 1 : 0;
    }
    return static_cast<short>(count);
}

void CADObject::intersectCADWithCAD(const CADObject& other, std::vector<location>& out) const
{
    namespace detail = cad_intersections_detail;
    if (numEdges() > detail::kMaxEdgesForIntersection || other.numEdges() > detail::kMaxEdgesForIntersection)
        return;
    std::vector<location> points;
    std::vector<bool> onThis;
    interSection(&other, 0, location(), points, onThis);
    out.clear();
    for (std::size_t index = 0; index < points.size(); ++index)
        if (onThis[index])
            out.push_back(points[index]);
}

void Line::genCrossLine(const Line& other, std::vector<location>& out) const
{
    namespace detail = cad_intersections_detail;
    out.resize(detail::kMaxLineCrossings);
    const short count = genCross(&other, out.data(), detail::kMaxLineCrossings, nullptr);
    out.resize(static_cast<std::size_t>(count));
}

location Line::genCrossLine(const Line& other, const location& near, bool& none)
{
    std::vector<location> points;
    genCrossLine(other, points);
    if (points.empty()) {
        none = true;
        return near;
    }
    return near.getClosest(points);
}

location Line::genCross3(const Line* other, const location& near, short& none, bool arcMode)
{
    const bool thisIsArc = which() == kArcType;
    const bool otherIsArc = other != nullptr && other->which() == kArcType;
    const bool inArcMode = thisIsArc || otherIsArc;
    location found[2];
    const short count = genCross(other, found, 2, nullptr);
    if (count == 0 || (count == 1 && inArcMode && arcMode)) {
        none = 1;
        return found[0];
    }
    none = 0;
    if (count == 1)
        return found[0];
    const double d0 = found[0].DistToLoc(near);
    const double d1 = found[1].DistToLoc(near);
    const location& nearer = d1 < d0 ? found[1] : found[0];
    if (thisIsArc && otherIsArc)
        return nearer;
    constexpr double kEquallyNear = 0.001;
    if (d0 > 0.0 && std::fabs(d0 - d1) / (d0 + d1) < kEquallyNear) {
        const Line* arc = otherIsArc ? other : this;
        short end0 = 0;
        short end1 = 0;
        const double along0 = arc->distAlong2(end0, found[0]);
        const double along1 = arc->distAlong2(end1, found[1]);
        return along0 < along1 ? found[0] : found[1];
    }
    return nearer;
}

location Line::genCross3(const pvector* segment, const location& near, short& none, bool arcMode)
{
    if (segment == nullptr) {
        none = 1;
        return location();
    }
    const Line temporary(*segment);
    return genCross3(&temporary, near, none, arcMode);
}
