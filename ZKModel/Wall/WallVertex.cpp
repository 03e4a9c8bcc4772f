#include "ZKModel/Wall/WallVertex.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace wall_vertex_detail {
constexpr const char* kSourcePath = "ZKModel/Wall/WallVertex";
constexpr int kNoFloorLine = 67;
constexpr double kNearFactor = 1.1;
constexpr double kParallelTolerance = 0.0001;
constexpr unsigned kOldPaddingBytes = 4;

bool wallDefinesRooms(WallDLLInterface const& wall)
{
    return !wall.getNoRoomDefinition() && !wall.isFurred();
}

// The vertex of the wall whose own distance along it lies within the join tolerance of `along`.
std::shared_ptr<WallVertex> findVertexAt(WallDLLInterface& wall, double along)
{
    for (auto const& vertex : wall.getVertexList()) {
        if (vertex && std::fabs(wall.distAlong(0, vertex->getPoint()) - along) < WallVertex::kJoinTolerance)
            return vertex;
    }
    return nullptr;
}

bool passesThrough(WallDLLInterface const& wall, location const& p, double& along)
{
    if (std::fabs(wall.distanceToSide(p)) > WallVertex::kJoinTolerance)
        return false;
    along = wall.distAlong(0, p);
    return along >= -WallVertex::kJoinTolerance && along <= wall.getLength() + WallVertex::kJoinTolerance;
}

// Key of the insertion sort of getTwoClosestWalls: how far the projection of p onto `onto` lies beyond
// `wall`'s nearer end.
double beyondEnd(WallDLLInterface const& wall, location const& q)
{
    short end = 0;
    return wall.distAlong2(end, q);
}
} // namespace wall_vertex_detail

WallVertex::WallVertex(location const& point) : mPoint(point) {}

WallVertex::WallVertex(WallVertex const& other) : Streamable(other), PictIOStreamable(other), mPoint(other.mPoint) {}

WallVertex::~WallVertex() = default;

bool WallVertex::hasWall(WallDLLInterface const& wall) const
{
    return std::find(mWalls.begin(), mWalls.end(), &wall) != mWalls.end();
}

bool WallVertex::isFree() const
{
    return mWalls.size() == 1;
}

bool WallVertex::definesRooms() const
{
    return std::any_of(mWalls.begin(), mWalls.end(),
                       [](WallDLLInterface const* wall) { return wall_vertex_detail::wallDefinesRooms(*wall); });
}

void WallVertex::releaseWallRooms()
{
    for (WallDLLInterface* wall : mWalls)
        wall->releaseRoomSections();
}

void WallVertex::releaseRoomsEndingAt(WallDLLInterface& wall)
{
    if (wall.hasRoomSectionEndingAt(*this))
        wall.releaseRoomSections();
}

void WallVertex::invalidateWalls()
{
    for (WallDLLInterface* wall : mWalls)
        wall->invalidateObject();
}

void WallVertex::invalidateVertex()
{
    invalidateWalls();
}

void WallVertex::addWall(WallDLLInterface& wall, bool notify)
{
    const bool hadRoomWall = definesRooms();
    const bool joinsRooms = wall_vertex_detail::wallDefinesRooms(wall);
    mWalls.push_back(&wall);
    if (!notify)
        return;
    invalidateWalls();
    if (hadRoomWall && joinsRooms)
        releaseWallRooms();
}

void WallVertex::removeWall(WallDLLInterface& wall)
{
    const auto found = std::find(mWalls.begin(), mWalls.end(), &wall);
    if (found != mWalls.end())
        mWalls.erase(found);
    invalidateWalls();
    releaseRoomsEndingAt(wall);
}

void WallVertex::mergeWalls(WallVertex& other)
{
    const bool thisDefinesRooms = definesRooms();
    const bool otherDefinesRooms = other.definesRooms();
    while (!other.mWalls.empty()) {
        WallDLLInterface* wall = other.mWalls.front();
        mWalls.push_back(wall);
        other.mWalls.pop_front();
        other.releaseRoomsEndingAt(*wall);
    }
    invalidateWalls();
    if (thisDefinesRooms && otherDefinesRooms)
        releaseWallRooms();
}

bool WallVertex::isPointNear(location const& p, WallDLLInterface const& except) const
{
    for (WallDLLInterface const* wall : mWalls) {
        if (wall == &except)
            continue;
        const double limit = wall_vertex_detail::kNearFactor * wall->getThickness();
        if (std::fabs(wall->distanceToSide(p)) < limit && mPoint.DistToLoc(p) < limit)
            return true;
    }
    return false;
}

void WallVertex::mergeVertices(VertexPtr const& keep, VertexPtr const& drop)
{
    // Own copies: the arguments may be entries of the very lists rewritten below.
    const VertexPtr kept = keep;
    const VertexPtr dropped = drop;
    if (!kept || !dropped || kept == dropped)
        return;
    for (WallDLLInterface* wall : dropped->mWalls)
        std::replace(wall->getVertexList().begin(), wall->getVertexList().end(), dropped, kept);
    kept->mergeWalls(*dropped);
}

void WallVertex::connectWallVerts(VertexPtr const& vertex, std::vector<WallDLLInterface*> const* floorWalls)
{
    if (!floorWalls) {
        error::MessagingSystem::control().notifyAssert(wall_vertex_detail::kSourcePath,
                                                       wall_vertex_detail::kNoFloorLine, -1, "pln != NULL");
        return;
    }
    for (WallDLLInterface* wall : *floorWalls) {
        double along = 0.0;
        if (!wall || vertex->hasWall(*wall) || !wall_vertex_detail::passesThrough(*wall, vertex->getPoint(), along))
            continue;
        if (VertexPtr existing = wall_vertex_detail::findVertexAt(*wall, along))
            mergeVertices(vertex, existing);
        else
            wall->insertVertex(vertex);
    }
}

void WallVertex::getTwoClosestWalls(location const& p, WallVertex& vertex, std::array<WallDLLInterface*, 2>& out)
{
    std::list<WallDLLInterface*> sorted;
    for (WallDLLInterface* wall : vertex.mWalls) {
        if (!wall)
            continue;
        const location q = wall->projectOntoPvect(p);
        const double key = wall_vertex_detail::beyondEnd(*wall, q);
        const auto before = std::find_if(sorted.begin(), sorted.end(), [&q, key](WallDLLInterface const* listed) {
            return wall_vertex_detail::beyondEnd(*listed, q) > key;
        });
        sorted.insert(before, wall);
    }
    for (WallDLLInterface* wall : sorted) {
        if (!out[0]) {
            out[0] = wall;
            continue;
        }
        if (!out[0]->parallelTo(*wall, wall_vertex_detail::kParallelTolerance)) {
            out[1] = wall;
            return;
        }
    }
}

baseIOStream& WallVertex::read(baseIOStream& stream)
{
    double x = 0.0;
    double y = 0.0;
    stream >> x >> y;
    mPoint = location(x, y);
    if (stream.getVersion() < kInt32IndexVersion) {
        std::int16_t shortIndex = 0;
        stream >> shortIndex;
        vertexIndex = shortIndex;
    } else {
        stream >> vertexIndex;
    }
    if (stream.getVersion() < kPaddedRecordVersion)
        stream.skip(wall_vertex_detail::kOldPaddingBytes);
    return stream;
}

baseIOStream& WallVertex::write(baseIOStream& stream)
{
    stream << mPoint.pGetx() << mPoint.pGety() << vertexIndex;
    return stream;
}

vlistScan::vlistScan(WallDLLInterface* wall, short direction, long start)
    : mWall(wall), mCount(wall ? static_cast<long>(wall->getVertexList().size()) : 0),
      mStep(direction == 0 ? 1 : -1), mIndex(direction == 0 ? 0 : mCount - 1)
{
    if (start < 0)
        return;
    if (start >= mCount)
        mIndex = mCount; // never reached: exhausted
    else
        mIndex = start;
}

std::shared_ptr<WallVertex> vlistScan::next()
{
    if (!isInRange())
        return nullptr;
    std::shared_ptr<WallVertex> vertex = mWall->getVertexList()[static_cast<std::size_t>(mIndex)];
    mIndex += mStep;
    return vertex;
}

XwallScan::XwallScan(WallVertex const& vertex, WallDLLInterface const* skip)
    : ListScan<WallDLLInterface>(&vertex.getWalls()), mVertex(vertex), mSkip(skip)
{
}

WallDLLInterface* XwallScan::next(long& index)
{
    WallDLLInterface* wall = ListScan<WallDLLInterface>::next();
    while (wall == mSkip && wall)
        wall = ListScan<WallDLLInterface>::next();
    if (wall)
        index = wall->getVertexIndex(&mVertex);
    return wall;
}
