#include "ZKModel/Wall/ConnectWall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "ZKCommon/Geometry/vector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Wall/WallDLLInterface.h"
#include "ZKModel/Wall/WallVertex.h"

namespace connect_wall_detail {
constexpr double eps = WallDLLInterface::AlongEpsilon;
// Walls meeting at a smaller sine than this are treated as meeting square on (5 degrees, in radians).
constexpr double kSmallAngleSine = 0.08726646259971647;
// The side line asked of getLayerSideOffset: the outer line.
constexpr short kOuterLayer = 100;
// At most this many crossings of two edit lines are looked at.
constexpr std::size_t kMaxEditLineCrossings = 10;

bool definesRooms(WallDLLInterface const& wall)
{
    return !wall.getNoRoomDefinition() && !wall.isFurred();
}

bool endOffsetIsZero(WallDLLInterface const& wall, short end)
{
    return std::fabs(wall.getEndOffset(end)) <= eps;
}

double reachThickness(WallDLLInterface const& wall)
{
    return std::max(wall.getMainDefinitionThickness(), wall.getPonyLowerThickness().value_or(0.0));
}

// The point at the distance from `from` in the direction of `direction`.
location stepFrom(location const& from, vector const& direction, double distance)
{
    return location(from.pGetx() + direction.vGetx() * distance, from.pGety() + direction.vGety() * distance);
}

bool isClose(location const& a, location const& b)
{
    return a.isCloseTo(b, WallDLLInterface::Epsilons);
}

// p lies along the wall's line between its ends (within eps).
bool isWithin(WallDLLInterface const& wall, location const& p)
{
    const double along = wall.distAlong(0, p);
    return along >= -eps && along <= wall.getLength() + eps;
}

double signedNearest(WallDLLInterface const& wall, location const& p)
{
    short end = 0;
    return wall.distanceAlongNearest(p, end);
}

bool shareEndVertex(WallDLLInterface const& a, WallDLLInterface const& b)
{
    for (short end : {short(0), short(1)}) {
        const std::shared_ptr<WallVertex> vertex = a.getVertex(end);
        if (vertex && b.isEndVertex(vertex.get()))
            return true;
    }
    return false;
}

// A wall listed at a vertex with the end number the vertex has on it (2: neither end).
struct ListedWall
{
    WallDLLInterface const* wall;
    short end;
};

bool conflict(ListedWall const& a, ListedWall const& b)
{
    if (a.wall == b.wall || ConnectWall::canBeCogeometric(*a.wall, *b.wall))
        return false;
    bool sameDirection = false;
    if (!a.wall->isCollinearWith(*b.wall, sameDirection))
        return false;
    if (a.end == 2 || b.end == 2)
        return true;
    return sameDirection ? a.end == b.end : a.end != b.end;
}

void listWallsAt(WallVertex const& vertex, std::vector<ListedWall>& out)
{
    for (WallDLLInterface const* wall : vertex.getWalls())
        if (wall)
            out.push_back({wall, wall->whichEnd(&vertex)});
}
} // namespace connect_wall_detail

// ---------------------------------------------------------------------------------------------------------
// The tests offered on their own

bool ConnectWall::canBeCogeometric(WallDLLInterface const& a, WallDLLInterface const& b)
{
    if ((a.isRailing() && b.isRailingHost()) || (b.isRailing() && a.isRailingHost()))
        return true;
    if (a.hasNoSharedGeometry() || b.hasNoSharedGeometry())
        return false;
    return connect_wall_detail::definesRooms(a) != connect_wall_detail::definesRooms(b);
}

WallDLLInterface* ConnectWall::getSpliceWall(WallDLLInterface const& wall, short end)
{
    const std::shared_ptr<WallVertex> vertex = wall.getVertex(end);
    if (!vertex)
        return nullptr;
    WallDLLInterface* partner = nullptr;
    for (WallDLLInterface* candidate : vertex->getWalls()) {
        if (!candidate->isEndVertex(vertex.get()))
            return nullptr;
        if (isSplicePartner(wall, *candidate, end, vertex.get()))
            partner = candidate;
    }
    return partner;
}

bool ConnectWall::isSplicePartner(WallDLLInterface const& wall, WallDLLInterface const& candidate, short end,
                                  WallVertex const* vertex)
{
    if (&candidate == &wall)
        return false;
    const short otherEnd = end == 0 ? 1 : 0;
    if (connect_wall_detail::isClose(wall.getLoc(otherEnd), candidate.getLoc(otherEnd)))
        return false;
    bool sameDirection = false;
    if (!wall.isCollinearWith(candidate, sameDirection) || !sameDirection)
        return false;
    if (!connect_wall_detail::endOffsetIsZero(wall, end) ||
        !connect_wall_detail::endOffsetIsZero(candidate, candidate.whichEnd(vertex)))
        return false;
    return candidate.matchesForSplice(wall, nullptr, false);
}

double ConnectWall::reach(WallDLLInterface const& a, WallDLLInterface const& b, location const& p)
{
    double sine = std::fabs(a.getDirectionAt(0, p).sinewith(b.getDirectionAt(0, p)));
    if (sine < connect_wall_detail::kSmallAngleSine)
        sine = 1.0;
    return std::max(connect_wall_detail::reachThickness(a), connect_wall_detail::reachThickness(b)) / sine;
}

bool ConnectWall::isNearEnough(WallDLLInterface const& a, WallDLLInterface const& b, location const& p)
{
    using connect_wall_detail::eps;
    const double along = a.distAlong(0, p);
    const double length = a.getLength();
    if (along > -eps && along < length + eps)
        return true;
    const double limit = reach(a, b, p);
    return along > -limit && along < length + limit;
}

// ---------------------------------------------------------------------------------------------------------
// Joining

ConnectWall::ConnectWall(WallDLLInterface& wall) : mFloor(wall.getFloor()), mWallID(wall.getWallID())
{
    if (!mFloor || wall.getLength() < connect_wall_detail::eps)
        return;
    wall.disconnect();
    gatherCandidates();
    chooseEndJoints();
    redoOverlaps();
    carryOtherEnds();
    attachEnds();
    joinTangents();
    mergeEndVertices();
    splitCrossings();
    splice();
}

WallDLLInterface* ConnectWall::resolve(TrelmUUID const& id) const
{
    return mFloor->findWall(id);
}

void ConnectWall::addCandidate(WallDLLInterface const& other, location const& p, bool overlap, bool tangent)
{
    mCandidates.push_back({other.getWallID(), p, overlap, tangent});
}

void ConnectWall::gatherCandidates()
{
    // Identifiers first: resolving an overlap deletes and adds walls.
    std::vector<TrelmUUID> others;
    for (WallDLLInterface const* other : mFloor->getFloorWalls())
        if (other && other->getWallID() != mWallID)
            others.push_back(other->getWallID());
    for (TrelmUUID const& id : others) {
        WallDLLInterface* wall = self();
        WallDLLInterface* other = resolve(id);
        if (!wall || !other)
            continue;
        const std::vector<location> crossings = wall->intersect(*other);
        for (location const& p : crossings)
            if (isNearEnough(*wall, *other, p) && isNearEnough(*other, *wall, p))
                addCandidate(*other, p, false, false);
        if (crossings.empty() && !resolveCollinearOverlap(*other, OverlapMode::Gather))
            addCurvedTouch(*other);
    }
}

bool ConnectWall::resolveCollinearOverlap(WallDLLInterface& other, OverlapMode mode)
{
    using connect_wall_detail::eps;
    WallDLLInterface& wall = *self();
    bool same = false;
    if (!wall.isCollinearWith(other, same))
        return false;
    const double across = wall.distanceToSide(other.getLoc(0));
    const double sign = same ? -1.0 : 1.0;
    const double low = wall.getLayerSideOffset(0, connect_wall_detail::kOuterLayer, 0) +
                       sign * other.getLayerSideOffset(same ? 1 : 0, connect_wall_detail::kOuterLayer, 0);
    const double high = wall.getLayerSideOffset(1, connect_wall_detail::kOuterLayer, 0) +
                        sign * other.getLayerSideOffset(same ? 0 : 1, connect_wall_detail::kOuterLayer, 0);
    if (!(low + eps < across && across < high - eps))
        return false;

    // The wall's ends measured along the other wall: `nearPoint` at `g`, `farPoint` at `c`.
    location nearPoint = wall.getLoc(same ? 0 : 1);
    location farPoint = wall.getLoc(same ? 1 : 0);
    double g = other.distAlong(0, nearPoint);
    const double c = other.distAlong(0, farPoint);
    if (wall.isArc() && c < g)
        g -= 2.0 * std::numbers::pi * other.getArcRadius();
    const double length = other.getLength();
    const double thicker = std::max(wall.getThickness(), other.getThickness());

    if (mode == OverlapMode::Gather) {
        if (c < -thicker || g > length + thicker)
            return false;
        if (canBeCogeometric(wall, other))
            return true;
        if (g < eps && c > length - eps) {
            mFloor->deleteWall(other);
            return true;
        }
    }
    if (g > eps && c < length - eps) {
        WallDLLInterface* piece = other.splitAt(nearPoint);
        if (piece) {
            piece->moveEnd(0, farPoint);
            addCandidate(other, nearPoint, true, false);
            addCandidate(*piece, farPoint, true, false);
        }
        return true;
    }
    const double tolerance = mode == OverlapMode::Gather ? thicker : eps;
    if (c < length - eps) {
        if (other.getLoc(0).DistToLoc(farPoint) > tolerance && other.canMoveEnd(0, farPoint))
            other.moveEnd(0, farPoint);
        addCandidate(other, other.getLoc(0), true, false);
    }
    if (g > eps) {
        if (other.getLoc(1).DistToLoc(nearPoint) > tolerance && other.canMoveEnd(1, nearPoint))
            other.moveEnd(1, nearPoint);
        addCandidate(other, other.getLoc(1), true, false);
    }
    return true;
}

void ConnectWall::addCurvedTouch(WallDLLInterface const& other)
{
    WallDLLInterface const& wall = *self();
    bool same = false;
    if (wall.isCollinearWith(other, same) || (!wall.isArc() && !other.isArc()))
        return;
    const auto radius = [](WallDLLInterface const& w) {
        return w.isArc() ? w.getArcRadius() : std::numeric_limits<double>::infinity();
    };
    const bool wallIsSmaller = radius(wall) <= radius(other);
    WallDLLInterface const& r = wallIsSmaller ? wall : other;
    WallDLLInterface const& s = wallIsSmaller ? other : wall;
    const location rCentre = r.getCenter();
    location p;
    location q;
    if (s.isArc()) {
        const location sCentre = s.getCenter();
        const vector toward(sCentre, rCentre);
        q = connect_wall_detail::stepFrom(sCentre, toward, s.getArcRadius());
        const bool inside = s.getArcRadius() > sCentre.DistToLoc(rCentre);
        p = connect_wall_detail::stepFrom(rCentre, toward, inside ? r.getArcRadius() : -r.getArcRadius());
    } else {
        q = s.locAlong(s.distAlong(0, rCentre));
        p = connect_wall_detail::stepFrom(rCentre, vector(rCentre, q), r.getArcRadius());
    }
    if (p.DistToLoc(q) <= (wall.getThickness() + other.getThickness()) / 2.0 && isNearEnough(r, s, q) &&
        isNearEnough(s, r, q))
        addCandidate(other, q, false, true);
}

std::optional<location> ConnectWall::editLineCrossingNearJoint(Candidate const& candidate) const
{
    WallDLLInterface const* wall = self();
    WallDLLInterface const* other = resolve(candidate.wall);
    if (!wall || !other)
        return std::nullopt;
    const std::optional<WallEditLine> mine = wall->getEditLine(0);
    const std::optional<WallEditLine> theirs = other->getEditLine(0);
    if (!mine || !theirs)
        return std::nullopt;
    std::array<location, connect_wall_detail::kMaxEditLineCrossings> crossings;
    const short count = mine->getLine().genCross(&theirs->getLine(), crossings.data(),
                                                 static_cast<long>(crossings.size()));
    if (count <= 0)
        return std::nullopt;
    const auto last = crossings.begin() + std::min<std::ptrdiff_t>(count, crossings.size());
    return *std::min_element(crossings.begin(), last, [&candidate](location const& a, location const& b) {
        return a.DistToLoc(candidate.point) < b.DistToLoc(candidate.point);
    });
}

bool ConnectWall::prefers(EndChoice const& fresh, std::optional<EndChoice> const& kept, short end) const
{
    using connect_wall_detail::eps;
    if (!kept)
        return true;
    if (fresh.candidate.overlap != kept->candidate.overlap)
        return !fresh.candidate.overlap;
    WallDLLInterface const* freshWall = resolve(fresh.candidate.wall);
    WallDLLInterface const* keptWall = resolve(kept->candidate.wall);
    if (freshWall && keptWall && freshWall->isAutomatic() != keptWall->isAutomatic())
        return !freshWall->isAutomatic();
    const double difference = std::fabs(fresh.score) - std::fabs(kept->score);
    if (std::fabs(difference) > eps)
        return difference < 0.0;
    const std::optional<location> freshCrossing = editLineCrossingNearJoint(fresh.candidate);
    const std::optional<location> keptCrossing = editLineCrossingNearJoint(kept->candidate);
    WallDLLInterface const* wall = self();
    if (wall && freshCrossing && keptCrossing) {
        const double nearer =
            std::fabs(wall->distAlong(end, *freshCrossing)) - std::fabs(wall->distAlong(end, *keptCrossing));
        if (std::fabs(nearer) > eps)
            return nearer < 0.0;
    }
    return kept->score < fresh.score;
}

void ConnectWall::chooseEndJoints()
{
    using connect_wall_detail::eps;
    std::array<std::optional<EndChoice>, 2> best;
    for (Candidate const& candidate : mCandidates) {
        WallDLLInterface const* wall = self();
        WallDLLInterface const* other = resolve(candidate.wall);
        if (!wall || !other)
            continue;
        short end = 0;
        const double score = wall->distanceAlongNearest(candidate.point, end);
        if (std::fabs(score) > reach(*wall, *other, candidate.point))
            continue;
        short otherEnd = 0;
        const double beyond = other->distanceAlongNearest(candidate.point, otherEnd);
        if (beyond < -eps && !(std::fabs(beyond) <= reach(*other, *wall, candidate.point) &&
                               other->canExtendEnd(otherEnd, candidate.point)))
            continue;
        const EndChoice choice{candidate, score};
        if (prefers(choice, best[end], end))
            best[end] = choice;
    }
    for (short end : {short(0), short(1)}) {
        WallDLLInterface* wall = self();
        if (wall && best[end] && resolve(best[end]->candidate.wall))
            wall->moveEnd(end, best[end]->candidate.point);
    }
}

void ConnectWall::redoOverlaps()
{
    std::vector<TrelmUUID> overlapped;
    for (Candidate const& candidate : mCandidates)
        if (candidate.overlap && std::find(overlapped.begin(), overlapped.end(), candidate.wall) == overlapped.end())
            overlapped.push_back(candidate.wall);
    std::erase_if(mCandidates, [](Candidate const& candidate) { return candidate.overlap; });
    for (TrelmUUID const& id : overlapped)
        if (WallDLLInterface* other = resolve(id); other && self())
            resolveCollinearOverlap(*other, OverlapMode::Resolve);
}

void ConnectWall::carryOtherEnds()
{
    using connect_wall_detail::eps;
    for (Candidate const& candidate : mCandidates) {
        WallDLLInterface const* wall = self();
        WallDLLInterface* other = resolve(candidate.wall);
        if (!wall || !other || connect_wall_detail::signedNearest(*wall, candidate.point) < -eps)
            continue;
        short end = 0;
        const double along = other->distanceAlongNearest(candidate.point, end);
        if (std::fabs(along) <= reach(*other, *wall, candidate.point) && other->canExtendEnd(end, candidate.point))
            other->moveEnd(end, candidate.point);
    }
}

void ConnectWall::attachEnds()
{
    using connect_wall_detail::isClose;
    for (Candidate const& candidate : mCandidates) {
        WallDLLInterface* wall = self();
        WallDLLInterface* other = resolve(candidate.wall);
        location const& p = candidate.point;
        if (!wall || !other || !connect_wall_detail::isWithin(*wall, p) || !connect_wall_detail::isWithin(*other, p))
            continue;
        if (isClose(p, wall->getLoc(0)))
            attachVertexToWall(*wall, wall->getVertex(0), *other);
        else if (isClose(p, wall->getLoc(1)))
            attachVertexToWall(*wall, wall->getVertex(1), *other);
        else if (isClose(p, other->getLoc(0)))
            attachVertexToWall(*other, other->getVertex(0), *wall);
        else if (isClose(p, other->getLoc(1)))
            attachVertexToWall(*other, other->getVertex(1), *wall);
    }
}

void ConnectWall::attachVertexToWall(WallDLLInterface& owner, std::shared_ptr<WallVertex> const& vertex,
                                     WallDLLInterface& target)
{
    using connect_wall_detail::eps;
    if (!vertex || std::fabs(target.distanceToSide(vertex->getPoint())) > eps)
        return;
    const double along = target.distAlong(0, vertex->getPoint());
    if (std::fabs(along) < eps) {
        if (!target.getVertex(0) || !connect_wall_detail::isClose(target.getVertex(0)->getPoint(), vertex->getPoint()))
            return;
    } else if (std::fabs(target.distAlong(1, vertex->getPoint())) < eps) {
        if (!target.getVertex(1) || !connect_wall_detail::isClose(target.getVertex(1)->getPoint(), vertex->getPoint()))
            return;
    } else {
        for (WallDLLInterface const* third : vertex->getWalls())
            if (third && third != &owner && third != &target && !third->isEndVertex(vertex.get()))
                return;
    }
    if (wouldLayWallsOnTop(vertex, target))
        return;
    target.attachVertex(vertex);
}

bool ConnectWall::wouldLayWallsOnTop(std::shared_ptr<WallVertex> const& vertex, WallDLLInterface const& target)
{
    using connect_wall_detail::ListedWall;
    std::vector<ListedWall> listed;
    connect_wall_detail::listWallsAt(*vertex, listed);
    if (const std::shared_ptr<WallVertex> own = target.findCloseVertex(vertex)) {
        connect_wall_detail::listWallsAt(*own, listed);
    } else {
        short end = 0;
        const double along = target.distanceAlongNearest(vertex->getPoint(), end);
        listed.push_back({&target, along > connect_wall_detail::eps ? short(2) : end});
    }
    for (std::size_t i = 0; i < listed.size(); ++i)
        for (std::size_t j = i + 1; j < listed.size(); ++j)
            if (connect_wall_detail::conflict(listed[i], listed[j]))
                return true;
    return false;
}

void ConnectWall::joinTangents()
{
    using connect_wall_detail::eps;
    for (Candidate const& candidate : mCandidates) {
        WallDLLInterface* wall = self();
        WallDLLInterface* other = resolve(candidate.wall);
        if (!candidate.tangent || !wall || !other)
            continue;
        location const& p = candidate.point;
        short otherEnd = 0;
        short wallEnd = 0;
        if (std::fabs(wall->distanceToSide(p)) < eps && std::fabs(other->distanceAlongNearest(p, otherEnd)) < eps)
            joinEndToSide(*other, otherEnd, *wall);
        else if (std::fabs(other->distanceToSide(p)) < eps && std::fabs(wall->distanceAlongNearest(p, wallEnd)) < eps)
            joinEndToSide(*wall, wallEnd, *other);
    }
}

void ConnectWall::joinEndToSide(WallDLLInterface& wall, short end, WallDLLInterface& side)
{
    const std::shared_ptr<WallVertex> old = wall.getVertex(end);
    if (!old || !old->isFree())
        return;
    const location foot = side.locAlong(side.distAlong(0, wall.getLoc(end)));
    wall.removeVertex(old);
    auto joint = std::make_shared<WallVertex>(foot);
    wall.insertVertex(joint);
    wall.setEndOffset(end, wall.distanceToSide(foot));
    side.attachVertex(joint);
}

void ConnectWall::splitCrossings()
{
    using connect_wall_detail::eps;
    std::vector<TrelmUUID> working{mWallID};
    for (std::size_t i = 0; i < working.size(); ++i) {
        for (Candidate const& candidate : mCandidates) {
            WallDLLInterface* piece = resolve(working[i]);
            WallDLLInterface* other = resolve(candidate.wall);
            if (candidate.tangent || !piece || !other)
                continue;
            location const& p = candidate.point;
            short end = 0;
            short otherEnd = 0;
            const double inside = piece->distanceAlongNearest(p, end);
            if (inside < eps || other->distanceAlongNearest(p, otherEnd) < eps ||
                connect_wall_detail::shareEndVertex(*piece, *other))
                continue;
            if (reach(*piece, *other, p) > inside) {
                piece->moveEnd(end, p);
                continue;
            }
            WallDLLInterface* next = piece->splitAt(p);
            if (!next)
                continue;
            other->attachVertex(piece->getVertex(1));
            other->attachVertex(next->getVertex(0));
            if (mPieces.empty())
                mPieces.push_back(mWallID);
            mPieces.push_back(next->getWallID());
            working.push_back(next->getWallID());
            mFloor->updateViews(*next);
        }
    }
    mFirstPiece = working.front();
    mLastPiece = working.back();
}

void ConnectWall::splice()
{
    for (short end : {short(0), short(1)}) {
        WallDLLInterface* piece = resolve(end == 0 ? mFirstPiece : mLastPiece);
        if (!piece || !connect_wall_detail::endOffsetIsZero(*piece, end))
            continue;
        if (WallDLLInterface* partner = getSpliceWall(*piece, end))
            piece->spliceWith(*partner, piece->getVertex(end));
    }
}
