// Point edits of a polyline: dragging a corner, dragging an end of an open polyline, and arrow ends that follow
// the objects they are attached to.
//
// A corner move is written into one edge end and handed along the outline: every edge whose other end moves as
// a consequence (a locked edge keeps its line, an arc with a locked centre keeps its circle) passes the move on
// to its neighbour. The hand-over runs on an explicit work list, so that long outlines cannot exhaust the
// stack; every chain still stops once it has visited as many edges as there are slots.

#include <cfloat>
#include <vector>

#include "ZKCommon/Geometry/EndSelector.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/IDManager/RelativeReferenceable.h"
#include "ZKCommon/Interfaces/PVectorInterface.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_move_corner_detail {

// A displacement this small counts as none.
constexpr double kNoMove = 10000.0 * DBL_EPSILON;
// An arrow end that moved less than this has not moved.
constexpr double kNoArrowMove = 100.0 * DBL_EPSILON;

bool hasMoved(const location& before, const location& after)
{
    return before.DistToLoc(after) >= kNoMove;
}

// The point of the edge's line nearest to p.
location projectOnLine(const Line& edge, const location& p)
{
    const pvector& line = edge.getObjectPVector();
    return line.locAlong(line.distAlong(STARTV, p), STARTV);
}

// Clears the temporary keep-short mark and, for a locked edge, keeps the target on the edge's line.
location prepareEdge(Line& edge, const location& target)
{
    edge.clearTemporaryKeepShort();
    return edge.isEdgeLocked() ? projectOnLine(edge, target) : target;
}

// Signed distance of p from the edge's line along its left normal.
double leftDistance(const Line& edge, const location& p)
{
    return -edge.getObjectPVector().distanceToSide(p);
}

// One step of a corner-move chain.
struct ChainStep
{
    long edge;
    short end;
    location target;
    unsigned depth;
    bool passOn;
};

// What is left of a step once the chain along the edge's other end has finished: `before` is where the written
// end was (the target itself for an empty slot), `moved` the edge (null for an empty slot).
struct ChainFinish
{
    long edge;
    short end;
    location before;
    unsigned depth;
    bool passOn;
    Line* moved;
};

// An edge seen as the segment a relative reference moves.
class EdgeEnds : public PVectorInterface
{
public:
    explicit EdgeEnds(Line& edge) : mEdge(edge) {}
    location getLoc(short end) const override { return mEdge.getLoc(end == STARTV ? STARTV : ENDV); }
    void setLoc(short end, const location& point) override { mEdge.moveEndPoint(end, point); }

private:
    Line& mEdge;
};

} // namespace poly_move_corner_detail

void polyLine::cornerMoved(long, const vector&) {}

long polyLine::wrapVertex(long vertex) const
{
    const long count = numEdges();
    return isClosed() && count > 0 && vertex >= count ? vertex - count : vertex;
}

void polyLine::moveCorner(Edit& edit, long corner, const location& target, bool keepAngles)
{
    using namespace poly_move_corner_detail;
    const long count = numEdges();
    long j = corner + 1;
    if (keepAngles) {
        if (j < 0)
            return;
        Line* after = j == count ? (isClosed() && count > 0 ? getEdgePtr(0) : nullptr) : getEdgePtr(j);
        if (after != nullptr)
            moveEdge(edit, after->getSequence(), leftDistance(*after, target));
        if (j == 0 && !isClosed())
            return;
        Line* before = getEdgePtr(j == 0 ? count - 1 : j - 1);
        if (before != nullptr)
            moveEdge(edit, before->getSequence(), leftDistance(*before, target));
        return;
    }

    if (j >= count || j < 0)
        j = 0;
    const unsigned depth = 1;
    Line* locked = getEdgePtr(corner);
    if (locked != nullptr && locked->isEdgeLocked()) {
        const location t = prepareEdge(*locked, target);
        const location startBefore = locked->getLoc(STARTV);
        const location endBefore = locked->getLoc(ENDV);
        locked->moveEndPoint(ENDV, t);
        if (hasMoved(startBefore, locked->getLoc(STARTV)))
            propagateCornerMove(corner - 1, ENDV, locked->getLoc(STARTV), depth, true);
        const location joined = locked->getLoc(ENDV);
        cornerMoved(wrapVertex(corner + 1), joined - endBefore);
        propagateCornerMove(corner + 1, STARTV, joined, depth, false);
        return;
    }
    if (!(j > corner || (j < corner && isClosed())))
        return;
    location t = target;
    if (Line* edge = getEdgePtr(j)) {
        t = prepareEdge(*edge, target);
        const location endBefore = edge->getLoc(ENDV);
        const location startBefore = edge->getLoc(STARTV);
        edge->moveEndPoint(STARTV, t);
        if (hasMoved(endBefore, edge->getLoc(ENDV)))
            propagateCornerMove(j + 1, STARTV, edge->getLoc(ENDV), depth, true);
        t = edge->getLoc(STARTV);
        cornerMoved(j, t - startBefore);
    }
    propagateCornerMove(j - 1, ENDV, t, depth, false);
}

void polyLine::propagateCornerMove(long edge, short end, const location& target, unsigned depth, bool passOn)
{
    using namespace poly_move_corner_detail;
    const long count = numEdges();
    // The recursion of the hand-over on explicit stacks: a visit writes one edge end and queues the chain along
    // the edge's other end; its finish (reporting the vertex and passing the move back to the neighbour at the
    // written end) is due once the visit stack is back at the height it had when the finish was queued.
    std::vector<ChainStep> visits{{edge, end, target, depth, passOn}};
    std::vector<std::pair<std::size_t, ChainFinish>> finishes;
    auto neighbourStep = [](long index, short towardsEnd) { return towardsEnd != STARTV ? index + 1 : index - 1; };

    auto runFinish = [&](const ChainFinish& finish) {
        if (!finish.passOn)
            return;
        // An empty slot passes its target on unchanged.
        location joined = finish.before;
        if (finish.moved != nullptr) {
            joined = finish.moved->getLoc(finish.end);
            cornerMoved(wrapVertex(finish.edge + (finish.end != STARTV ? 1 : 0)), joined - finish.before);
        }
        visits.push_back({neighbourStep(finish.edge, finish.end), static_cast<short>(1 - finish.end), joined,
                          finish.depth + 1, false});
    };

    while (!visits.empty() || !finishes.empty()) {
        if (!finishes.empty() && finishes.back().first == visits.size()) {
            const ChainFinish finish = finishes.back().second;
            finishes.pop_back();
            runFinish(finish);
            continue;
        }
        const ChainStep step = visits.back();
        visits.pop_back();
        if (step.depth > static_cast<unsigned long>(count))
            continue;
        long index = step.edge;
        if (index >= count) {
            if (!isClosed())
                continue;
            index = 0;
        } else if (index < 0) {
            if (!isClosed())
                continue;
            index = count - 1;
        }
        Line* current = getEdgePtr(index);
        if (current == nullptr) {
            finishes.push_back({visits.size(), {index, step.end, step.target, step.depth, step.passOn, nullptr}});
            continue;
        }
        const short otherEnd = static_cast<short>(1 - step.end);
        const location t = prepareEdge(*current, step.target);
        const location otherBefore = current->getLoc(otherEnd);
        const location thisBefore = current->getLoc(step.end);
        current->moveEndPoint(step.end, t);
        finishes.push_back({visits.size(), {index, step.end, thisBefore, step.depth, step.passOn, current}});
        if (hasMoved(otherBefore, current->getLoc(otherEnd)))
            visits.push_back({neighbourStep(index, otherEnd), step.end, current->getLoc(otherEnd), step.depth + 1,
                              true});
    }
}

void polyLine::moveEnd(const Surface& surface, short end, const location& target)
{
    const long count = numEdges();
    if (count == 0)
        return;
    if (Line* edge = getEdgePtr(end == STARTV ? 0 : count - 1))
        edge->moveEnd(surface, end == STARTV ? STARTV : ENDV, target);
}

location polyLine::getMoveEnd(const Surface&, short end) const
{
    const long count = numEdges();
    const Line* edge = count == 0 ? nullptr : getEdgePtr(end == STARTV ? 0 : count - 1);
    if (edge == nullptr)
        return location(0.0, 0.0);
    return edge->getLoc(end == STARTV ? STARTV : ENDV);
}

void polyLine::setEndPoints(EditSurfacePtr surface, const location& start, const location& end)
{
    if (numEdges() == 0)
        return;
    if (Line* edge = getEdgePtr(0))
        edge->setEndPoints(surface, start, end);
}

lobject* polyLine::moveArcEnd(std::unique_ptr<lobject>&, EditSurfacePtr editSurface, const Surface& surface,
                              short end, const location& target, ArcEndMode mode)
{
    const long count = numEdges();
    Line* edge = count == 0 ? nullptr : getEdgePtr(end == STARTV ? 0 : count - 1);
    if (edge == nullptr)
        return this;
    std::unique_ptr<lobject> edgeHolder;
    edge->moveArcEnd(edgeHolder, editSurface, surface, end, target, mode);
    if (auto* replacement = dynamic_cast<Line*>(edgeHolder.get())) {
        edgeHolder.release();
        swapLine(replacement, edge);
        delete edge;
    }
    return this;
}

bool polyLine::updateMoved(const RelativeReferenceable& moved)
{
    using namespace poly_move_corner_detail;
    const long count = numEdges();
    if (count == 0)
        return false;
    Line* first = getEdgePtr(0);
    Line* last = getEdgePtr(count - 1);

    // Follows one arrow end: `edge` is the end edge, `end` its free end, `neighbour` the edge joined to it.
    auto follow = [&](const RelativeReference& reference, Line* edge, short end, Line* neighbour,
                      void (polyLine::*store)(const RelativeReference&)) {
        // A reference whose object cannot be found has no location to follow.
        if (edge == nullptr || !reference.isAttachedTo(moved) || reference.getReferencedObject() == nullptr)
            return false;
        RelativeReference copy(reference);
        const location at = copy.getLocation();
        if (count == 1 || copy.getAutoPosition()) {
            EdgeEnds ends(*edge);
            if (!copy.updateMovedObject(ends, end))
                return false;
            (this->*store)(copy);
            return true;
        }
        const vector shift = at - edge->getLoc(end);
        if (shift.getVectorLength() <= kNoArrowMove)
            return false;
        edge->move2D(shift);
        if (neighbour != nullptr)
            neighbour->moveEndPoint(end, edge->getLoc(static_cast<short>(1 - end)));
        return true;
    };

    const bool head = follow(getHeadReference(), last, ENDV, count > 1 ? getEdgePtr(count - 2) : nullptr,
                             &polyLine::setHeadReference);
    const bool tail = follow(getTailReference(), first, STARTV, count > 1 ? getEdgePtr(1) : nullptr,
                             &polyLine::setTailReference);
    if (!(head || tail))
        return false;
    updateObject(0);
    return true;
}

bool polyLine::objectMoved(const RelativeReferenceable& moved)
{
    if (!getArrowPresent())
        return false;
    const std::shared_ptr<RelativeReferenceable> headObject = getHeadReference().getReferencedObject();
    const std::shared_ptr<RelativeReferenceable> tailObject = getTailReference().getReferencedObject();
    bool result = false;
    auto followPair = [&](const std::shared_ptr<RelativeReferenceable>& first,
                          const std::shared_ptr<RelativeReferenceable>& second) {
        result = updateMoved(*first);
        if (result && second != nullptr)
            updateMoved(*second);
    };
    if (tailObject != nullptr && tailObject.get() == &moved)
        followPair(tailObject, headObject);
    if (headObject != nullptr && headObject.get() == &moved)
        followPair(headObject, tailObject);
    return result;
}
