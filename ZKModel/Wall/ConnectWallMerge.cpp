// Merging the vertices near the joined wall's ends that should be one.

#include <algorithm>
#include <cmath>

#include "ZKModel/Wall/ConnectWall.h"
#include "ZKModel/Wall/WallDLLInterface.h"
#include "ZKModel/Wall/WallVertex.h"

namespace connect_wall_merge_detail {
constexpr double eps = WallDLLInterface::AlongEpsilon;
constexpr double kSameAngleTolerance = 0.0001;

bool isStraight(WallDLLInterface const& wall)
{
    return !wall.isArc();
}

// The wall holds `vertex` somewhere in its list other than at `p` and `q`.
bool holdsOtherVertexOf(WallDLLInterface& wall, WallDLLInterface const& x, WallVertex const& p, WallVertex const& q)
{
    for (auto const& vertex : wall.getVertexList())
        if (vertex && vertex.get() != &p && vertex.get() != &q && vertex->hasWall(x))
            return true;
    return false;
}
} // namespace connect_wall_merge_detail

void ConnectWall::mergeEndVertices()
{
    for (short end : {short(0), short(1)}) {
        WallDLLInterface* wall = self();
        if (!wall)
            return;
        const VertexPtr vertex = wall->getVertex(end);
        if (!vertex)
            continue;
        std::vector<VertexPtr> vertices = verticesNear(vertex);
        sortForMerging(vertices);
        for (std::size_t i = 0; i < vertices.size(); ++i)
            for (std::size_t j = i + 1; j < vertices.size(); ++j)
                if (!vertices[i]->getWalls().empty() && !vertices[j]->getWalls().empty() &&
                    mayMerge(*vertices[i], *vertices[j]))
                    merge(vertices[i], vertices[j]);
    }
}

std::vector<ConnectWall::VertexPtr> ConnectWall::verticesNear(VertexPtr const& vertex) const
{
    WallDLLInterface const& wall = *self();
    std::vector<VertexPtr> near{vertex};
    for (Candidate const& candidate : mCandidates) {
        WallDLLInterface* other = resolve(candidate.wall);
        if (!other)
            continue;
        const double limit = std::max(wall.getThickness(), other->getThickness());
        for (VertexPtr const& u : other->getVertexList())
            if (u && std::find(near.begin(), near.end(), u) == near.end() &&
                u->getPoint().DistToLoc(vertex->getPoint()) <= limit)
                near.push_back(u);
    }
    return near;
}

bool ConnectWall::ranksBefore(WallDLLInterface const& a, WallDLLInterface const& b) const
{
    switch (self()->compareForJoin(a, b)) {
    case 2:
        return true;
    case 1:
        return false;
    default:
        return a.getThickness() > b.getThickness();
    }
}

std::vector<WallDLLInterface const*> ConnectWall::rankedWalls(WallVertex const& vertex) const
{
    std::vector<WallDLLInterface const*> walls;
    for (WallDLLInterface const* wall : vertex.getWalls())
        if (wall)
            walls.push_back(wall);
    std::stable_sort(walls.begin(), walls.end(),
                     [this](WallDLLInterface const* a, WallDLLInterface const* b) { return ranksBefore(*a, *b); });
    return walls;
}

bool ConnectWall::comesBefore(WallVertex const& a, WallVertex const& b) const
{
    const auto rankedA = rankedWalls(a);
    const auto rankedB = rankedWalls(b);
    if (rankedA.empty() || rankedB.empty())
        return false;
    if (ranksBefore(*rankedA[0], *rankedB[0]))
        return true;
    if (ranksBefore(*rankedB[0], *rankedA[0]))
        return false;
    if (rankedA.size() >= 2 && rankedB.size() == 1)
        return true;
    return rankedA.size() >= 2 && rankedB.size() >= 2 && ranksBefore(*rankedA[1], *rankedB[1]);
}

void ConnectWall::sortForMerging(std::vector<VertexPtr>& vertices) const
{
    std::stable_sort(vertices.begin(), vertices.end(),
                     [this](VertexPtr const& a, VertexPtr const& b) { return comesBefore(*a, *b); });
}

bool ConnectWall::mayMerge(WallVertex const& keep, WallVertex const& drop)
{
    for (WallDLLInterface* wall : drop.getWalls())
        if (wall && !mayMergeWall(*wall, keep, drop))
            return false;
    return !endsBeyond(keep, drop) && !endsBeyond(drop, keep);
}

bool ConnectWall::mayMergeWall(WallDLLInterface& wall, WallVertex const& keep, WallVertex const& drop)
{
    using namespace connect_wall_merge_detail;
    if (keep.hasWall(wall))
        return wall.isEndVertex(&keep) != wall.isEndVertex(&drop);
    if (!wall.isEndVertex(&drop))
        return false;
    double widest = 0.0;
    for (WallDLLInterface const* x : keep.getWalls()) {
        bool same = false;
        if (!x || !wall.isCollinearWith(*x, same))
            continue;
        if (x->isEndVertex(&keep)) {
            if (wall.unitVector(wall.whichEnd(&drop)).sameAngleAs(x->unitVector(x->whichEnd(&keep)), kSameAngleTolerance))
                return false;
        } else if (!drop.hasWall(*x)) {
            return false;
        }
        widest = std::max(widest, x->getThickness() / 2.0);
    }
    for (WallDLLInterface const* x : keep.getWalls())
        if (x && isStraight(wall) && isStraight(*x) && !canBeCogeometric(wall, *x) &&
            holdsOtherVertexOf(wall, *x, keep, drop))
            return false;
    if (std::fabs(wall.distanceToSide(keep.getPoint())) > wall.getThickness() / 2.0 + widest)
        return false;
    return !(wall.getJoinFlag() && drop.getWalls().size() > 1);
}

bool ConnectWall::endsBeyond(WallVertex const& keep, WallVertex const& drop)
{
    // Some wall ending at `drop` would reach `keep` only at or beyond its other end.
    for (WallDLLInterface const* wall : drop.getWalls()) {
        if (!wall || !wall->isEndVertex(&drop))
            continue;
        const short otherEnd = wall->whichEnd(&drop) == 0 ? 1 : 0;
        if (wall->distAlongCPositive(otherEnd, keep.getPoint()) < connect_wall_merge_detail::eps)
            return true;
    }
    return false;
}

void ConnectWall::merge(VertexPtr const& keep, VertexPtr const& drop)
{
    const VertexPtr kept = keep;
    const VertexPtr dropped = drop;
    const location to = kept->getPoint();
    const std::vector<WallDLLInterface*> atKeep(kept->getWalls().begin(), kept->getWalls().end());
    for (WallDLLInterface* wall : atKeep) {
        if (!wall || !dropped->hasWall(*wall))
            continue;
        const short end = wall->whichEnd(dropped.get());
        if (end != 2 && wall->canMoveEnd(end, to))
            wall->moveEnd(end, to);
        wall->removeVertex(dropped);
    }
    const std::vector<WallDLLInterface*> atDrop(dropped->getWalls().begin(), dropped->getWalls().end());
    for (WallDLLInterface* wall : atDrop) {
        const short end = wall ? wall->whichEnd(dropped.get()) : short(2);
        if (end == 2)
            continue;
        if (wall->canMoveEnd(end, to))
            wall->moveEnd(end, to);
        wall->setEndOffset(end, wall->distanceToSide(to));
        wall->removeVertex(dropped);
        wall->insertVertex(kept);
    }
}
