// polyLine: walking to the next edge that has length, and the upkeep after every change of the outline.

#include "ZKModel/Polyline/polyLine.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/CAD/Line.h"

namespace polyline_upkeep_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/polyLine";
constexpr double kAngleTolerance = 0.0001;
// 2^-23: shorter edges count as points when deciding whether an edge's neighbours continue its line.
constexpr double kPointLength = 1.1920928955078125e-7;
// Edges up to this length are dropped by every update.
constexpr double kZeroLength = 2.220446049250313e-12;
constexpr double kRepairInches = 1.0;

// The edge after `edge` along the outline; the end of an open chain continues at slot 0.
const Line* nextAlong(const polyLine& poly, const Line* edge)
{
    const Line* following = edge->next(1);
    return following != nullptr ? following : poly.getEdgePtr(0);
}

// Whether the no-combine mark of edge still keeps it apart from its neighbour in direction dir.
bool markStillNeeded(const Line& edge, short dir)
{
    const Line* neighbour = edge.next(dir);
    if (neighbour == nullptr)
        return false;
    if (edge.sameAngleAsC(*neighbour, kAngleTolerance) || neighbour->getKeepShort())
        return true;
    if (neighbour->getLineLength() >= kPointLength)
        return false;
    const Line* beyond = neighbour->next(dir);
    return beyond != nullptr && edge.sameAngleAsC(*beyond, kAngleTolerance);
}

} // namespace polyline_upkeep_detail

const Line* polyLine::findNextNon0(const Line* from, double minLength) const
{
    using namespace polyline_upkeep_detail;
    const Line* first = getEdgePtr(0);
    if (first == nullptr)
        return from;
    const Line* start = from != nullptr ? from : first;
    const Line* edge = from != nullptr ? nextAlong(*this, from) : first;
    for (long steps = 0; edge != nullptr && steps <= numEdges(); ++steps) {
        if (edge->getLineLength() > minLength)
            return edge;
        edge = nextAlong(*this, edge);
        if (edge == start)
            break;
    }
    return start;
}

void polyLine::clearDontCombineIfNotNeeded()
{
    using namespace polyline_upkeep_detail;
    for (Line* edge : occupiedEdges())
        if (edge->hasLineMark(Line::kNoCombine) && !markStillNeeded(*edge, 0) && !markStillNeeded(*edge, 1))
            edge->setLineMark(Line::kNoCombine, false);
}

short polyLine::simpleupdateObject(short how)
{
    using namespace polyline_upkeep_detail;
    clearDontCombineIfNotNeeded();
    elimShort(kZeroLength, 0.0, 0.0, false);
    polyRepair(true, kRepairInches, false);
    setupRect();
    if (!isContained())
        for (polyLine* hole = _contained; hole != nullptr; hole = hole->_contained)
            hole->setupRect();
    if (_frameWidth < 0.0)
        _frameWidth = -_frameWidth;
    CADObject::updateObject(how);
    return 0;
}

short polyLine::updateObject(short how)
{
    using namespace polyline_upkeep_detail;
    if (checkHoleIntersect())
        error::MessagingSystem::control().notifySafely(kSourcePath, __LINE__, error::warningTrait,
                                                       getHoleIntersectError(), "");
    if (isContained())
        _container->invalidateObject();
    return simpleupdateObject(how);
}
