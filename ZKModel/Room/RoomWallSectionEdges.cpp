// The room-side edges and the structure edges of a room wall section.

#include "ZKModel/Room/RoomWallSection.h"

#include <cmath>
#include <vector>

#include "ZKCommon/DataTypes/WhichSide.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Room/RoomDLLInterface.h"
#include "ZKModel/Room/RoomWallSectionWall.h"
#include "ZKModel/Wall/WallVertex.h"

namespace room_wall_section_edges_detail {

constexpr const char* kSourcePath = "ZKModel/Room/RoomWallSection";
constexpr int kMissingVertexLine = 178;
constexpr short kRoomOutlineLayer = 100;
constexpr double kParallelTolerance = 0.0001;
constexpr double kCrossTolerance = 0.01;
constexpr double kReversedArcShare = 0.3;
// The absolute tolerance of elevations and along walls.
constexpr double kEpsilon = 1.1920928955078125e-07;
constexpr int kLivingAreaType = 0;
// Structure edges look at the edges of neighbouring sections, which may look at theirs: a ring of sections
// that keeps referring back is cut off at this depth.
constexpr int kMaxStructureDepth = 8;

constexpr std::int16_t kFar = 0;
constexpr std::int16_t kNear = 1;

thread_local int structureDepth = 0;

class StructureDepth
{
public:
    StructureDepth() { ++structureDepth; }
    ~StructureDepth() { --structureDepth; }
    StructureDepth(const StructureDepth&) = delete;
    StructureDepth& operator=(const StructureDepth&) = delete;
    static bool tooDeep() { return structureDepth > kMaxStructureDepth; }
};

// Equal to within a relative 2^-23.
bool nearlyEqual(double a, double b)
{
    const double larger = std::max(std::fabs(a), std::fabs(b));
    if (std::fabs(a) < kEpsilon && std::fabs(b) < kEpsilon)
        return true;
    return std::fabs(a - b) <= kEpsilon * larger;
}

double platformElevation(const RoomDLLInterface& room)
{
    const auto* const platform = dynamic_cast<const RoomFloorPlatformQueries*>(&room);
    return platform != nullptr ? platform->getFloorPlatformElevation() : 0.0;
}

bool standsOnDeck(const RoomDLLInterface& room)
{
    const auto* const platform = dynamic_cast<const RoomFloorPlatformQueries*>(&room);
    return platform != nullptr && platform->standsOnDeckPlatform();
}

// An answer of "the first wins when only it has the property".
std::optional<bool> onlyOneOf(bool here, bool there)
{
    if (here && !there)
        return true;
    if (there && !here)
        return false;
    return std::nullopt;
}

} // namespace room_wall_section_edges_detail

pvector RoomWallSection::roomEpVC() const
{
    using namespace room_wall_section_edges_detail;
    for (const VertexPtr& vertex : mVertices)
        if (!vertex)
            error::MessagingSystem::control().notifyAssert(kSourcePath, kMissingVertexLine, -1, "false");
    return pvector(vertexPoint(0), vertexPoint(1));
}

location RoomWallSection::sameWallPoint(int index, std::int16_t side) const
{
    return vertexPoint(index) + mWall->getRightVector() * mWall->getSideOffset(side);
}

pvector RoomWallSection::roomEpV()
{
    using room_wall_section_edges_detail::kRoomOutlineLayer;
    const std::int16_t side = getSide();
    const RoomWallSection& previous = *getPrev();
    const RoomWallSection& next = *getNext();
    const location start =
        previous.mWall == mWall || !mVertices[0]
            ? sameWallPoint(0, side)
            : mWall->getSideCorner(side, mDirection, *previous.mWall, otherEnd(previous.mDirection), false,
                                   *mVertices[0], kRoomOutlineLayer, kRoomOutlineLayer);
    const location end = next.mWall == mWall || !mVertices[1]
                             ? sameWallPoint(1, side)
                             : mWall->getSideCorner(side, otherEnd(mDirection), *next.mWall, next.mDirection, false,
                                                    *mVertices[1], kRoomOutlineLayer, kRoomOutlineLayer);
    return pvector(start, end);
}

std::unique_ptr<CADObject> RoomWallSection::makeEdgeObject(const pvector& segment, bool reversedAllowed) const
{
    using namespace room_wall_section_edges_detail;
    if (!mWall->isArc())
        return std::make_unique<Line>(segment);
    short turn = mWall->getArcDirection();
    if (mDirection == 1)
        turn = otherSide(turn);
    const double a = mWall->distAlong(mDirection, segment.start);
    const double b = mWall->distAlong(mDirection, segment.getLoc(1));
    if (reversedAllowed && a > b && kReversedArcShare * mWall->getLength() > a - b)
        turn = otherSide(turn);
    auto arc = std::make_unique<cirArc>();
    arc->setup(segment, mWall->getArcCentre(), turn);
    return arc;
}

std::unique_ptr<CADObject> RoomWallSection::roomEpVL()
{
    using room_wall_section_edges_detail::kRoomOutlineLayer;
    const std::int16_t side = getSide();
    const RoomWallSection& previous = *getPrev();
    const RoomWallSection& next = *getNext();
    auto onReferenceLine = [&](int index) {
        const location projected = mWall->getPointAtDist(mWall->getProjectedDist(vertexPoint(index)), 0);
        return projected + mWall->getRightVectorAt(projected) * mWall->getSideOffset(side);
    };
    const location start =
        previous.mWall == mWall || !mVertices[0]
            ? onReferenceLine(0)
            : mWall->getSideCorner(side, mDirection, *previous.mWall, otherEnd(previous.mDirection), false,
                                   *mVertices[0], kRoomOutlineLayer, kRoomOutlineLayer);
    const location end = next.mWall == mWall || !mVertices[1]
                             ? onReferenceLine(1)
                             : mWall->getSideCorner(side, otherEnd(mDirection), *next.mWall, next.mDirection, false,
                                                    *mVertices[1], kRoomOutlineLayer, kRoomOutlineLayer);
    return makeEdgeObject(pvector(start, end), true);
}

// ---- Structure edges

std::int16_t RoomWallSection::decideByCeilings(RoomDLLInterface& here, RoomDLLInterface& there) const
{
    using namespace room_wall_section_edges_detail;
    const bool hereOpen = !(here.hasCeiling() && here.hasRoof());
    const bool thereOpen = !(there.hasCeiling() && there.hasRoof());
    if (const std::optional<bool> only = onlyOneOf(hereOpen, thereOpen))
        return *only ? kNear : kFar;
    return here.getCeilingElevation() + kEpsilon < there.getCeilingElevation() ? kNear : kFar;
}

std::int16_t RoomWallSection::decideByFloors(RoomDLLInterface& here, RoomDLLInterface& there) const
{
    using namespace room_wall_section_edges_detail;
    if (const std::optional<bool> only = onlyOneOf(here.roomOption8(), there.roomOption8()))
        return *only ? kFar : kNear;
    const bool hereSlab = here.hasMonolithicSlab() && !there.hasMonolithicSlab() && !standsOnDeck(there);
    const bool thereSlab = there.hasMonolithicSlab() && !here.hasMonolithicSlab() && !standsOnDeck(here);
    if (hereSlab)
        return kNear;
    if (thereSlab)
        return kFar;
    if (const std::optional<bool> only = onlyOneOf(here.roomOption7(), there.roomOption7()))
        return *only ? kNear : kFar;
    if (const std::optional<bool> only = onlyOneOf(there.hasFloor(), here.hasFloor()))
        return *only ? kNear : kFar;

    double hereFloor = here.getFloorElevation();
    double thereFloor = there.getFloorElevation();
    if (nearlyEqual(hereFloor, thereFloor)) {
        hereFloor -= platformElevation(here);
        thereFloor -= platformElevation(there);
        if (nearlyEqual(hereFloor, thereFloor)) {
            const std::vector<std::int32_t> hereKey = here.getLevelKey();
            const std::vector<std::int32_t> thereKey = there.getLevelKey();
            if (hereKey > thereKey)
                hereFloor += sm_frac;
            else if (thereKey > hereKey)
                thereFloor += sm_frac;
        }
    }
    const bool higher = hereFloor - kEpsilon > thereFloor;
    return higher != here.roomOption8() ? kNear : kFar;
}

std::int16_t RoomWallSection::sRoomESide(short kind, std::int16_t& flag)
{
    using namespace room_wall_section_edges_detail;
    const bool ceilingKind = kind == kCeilingStructure || kind == kRoofStructure;
    const bool floorKind = kind == kFloorStructure || kind == kPlatformStructure;
    if ((ceilingKind || floorKind) && mRoom != nullptr) {
        RoomWallSection* const opposite = oppRoomE();
        RoomDLLInterface& here = *mRoom;
        RoomDLLInterface& there = opposite != nullptr && opposite->mRoom != nullptr ? *opposite->mRoom : here;
        if (here.getRoomType() == kLivingAreaType)
            flag = kNear;
        else if (there.getRoomType() == kLivingAreaType)
            flag = kFar;
        else
            flag = ceilingKind ? decideByCeilings(here, there) : decideByFloors(here, there);
    }
    return flag == kFar ? mDirection : otherSide(mDirection);
}

location RoomWallSection::structureCorner(short kind, bool atEnd)
{
    std::int16_t flag = 0;
    const std::int16_t side = sRoomESide(kind, flag);
    const short layer = side == 1 ? 0 : mWall->getSideZeroLayer();
    const int index = atEnd ? 1 : 0;
    RoomWallSection& neighbour = atEnd ? *getNext() : *getPrev();
    if (neighbour.mWall == mWall || !mVertices[static_cast<std::size_t>(index)]) {
        const location at = vertexPoint(index);
        return at + mWall->getRightVectorAt(at) * mWall->getLayerSideOffset(side, layer);
    }
    std::int16_t neighbourFlag = 0;
    neighbour.sRoomESide(kind, neighbourFlag);
    const bool mismatch = flag != neighbourFlag;
    std::int16_t neighbourFace = side;
    if (neighbour.mDirection != mDirection)
        neighbourFace = otherSide(neighbourFace);
    if (mismatch)
        neighbourFace = otherSide(neighbourFace);
    const short neighbourLayer = neighbourFace == 0 ? neighbour.mWall->getSideZeroLayer() : layer;
    const short thisEnd = atEnd ? otherEnd(mDirection) : mDirection;
    const short neighbourEnd = atEnd ? neighbour.mDirection : otherEnd(neighbour.mDirection);
    return mWall->getSideCorner(side, thisEnd, *neighbour.mWall, neighbourEnd, mismatch,
                                *mVertices[static_cast<std::size_t>(index)], layer, neighbourLayer);
}

location RoomWallSection::sRoomPLoc(short kind)
{
    return structureCorner(kind, false);
}

location RoomWallSection::sRoomNLoc(short kind)
{
    return structureCorner(kind, true);
}

std::optional<location> RoomWallSection::structureJoin(short kind, bool atEnd, const CrossingWith& crossing)
{
    RoomWallSection& neighbour = atEnd ? *getNext() : *getPrev();
    std::int16_t thisFlag = 0;
    std::int16_t neighbourFlag = 0;
    sRoomESide(kind, thisFlag);
    neighbour.sRoomESide(kind, neighbourFlag);
    if (thisFlag == neighbourFlag)
        return std::nullopt;
    if (neighbourFlag != 0) {
        RoomWallSection* const across = neighbour.oppRoomE();
        if (across == nullptr)
            return std::nullopt;
        return crossing(atEnd ? *across->getNext() : *across->getPrev());
    }
    RoomWallSection* const across = oppRoomE();
    if (across == nullptr)
        return std::nullopt;
    return atEnd ? across->sRoomPLoc(kind) : across->sRoomNLoc(kind);
}

pvector RoomWallSection::sRoomEpV(short kind)
{
    using namespace room_wall_section_edges_detail;
    pvector edge(sRoomPLoc(kind), sRoomNLoc(kind));
    const StructureDepth depth;
    if (StructureDepth::tooDeep())
        return edge;
    const CrossingWith crossing = [&edge, kind](RoomWallSection& other) -> std::optional<location> {
        std::int16_t parallel = 0;
        return edge.cross(other.sRoomEpV(kind), parallel, kCrossTolerance);
    };
    for (bool atEnd : {false, true}) {
        const RoomWallSection& neighbour = atEnd ? *getNext() : *getPrev();
        const bool inLine =
            neighbour.mWall->isParallelTo(*mWall, kParallelTolerance) && !neighbour.mWall->isArc() && !mWall->isArc();
        if (!inLine)
            continue;
        if (const std::optional<location> to = structureJoin(kind, atEnd, crossing))
            edge.extendToLoc(atEnd ? 1 : 0, *to);
    }
    return edge;
}

std::unique_ptr<CADObject> RoomWallSection::sRoomEpVL(short kind)
{
    using namespace room_wall_section_edges_detail;
    std::unique_ptr<CADObject> edge = makeEdgeObject(pvector(sRoomPLoc(kind), sRoomNLoc(kind)), false);
    const StructureDepth depth;
    if (StructureDepth::tooDeep())
        return edge;
    const CrossingWith crossing = [&edge, kind](RoomWallSection& other) -> std::optional<location> {
        const std::unique_ptr<CADObject> neighbourEdge = other.sRoomEpVL(kind);
        const pvector& mine = edge->getObjectPVector();
        const pvector& theirs = neighbourEdge->getObjectPVector();
        if (mine.vec.parallelTo(theirs.vec, kParallelTolerance))
            return std::nullopt;
        std::int16_t failed = 0;
        const location at = mine.cross(theirs, failed, kCrossTolerance);
        return failed != 0 ? std::nullopt : std::optional<location>(at);
    };
    const location start = edge->getObjectPVector().start;
    const location end = edge->getObjectPVector().getLoc(1);
    const vector direction = mWall->getDirectionAt(0, start);
    for (bool atEnd : {false, true}) {
        const RoomWallSection& neighbour = atEnd ? *getNext() : *getPrev();
        if (!direction.parallelTo(neighbour.mWall->getDirectionAt(0, atEnd ? end : start), kParallelTolerance))
            continue;
        if (const std::optional<location> to = structureJoin(kind, atEnd, crossing))
            edge->extendToLocC(atEnd ? 1 : 0, *to, false);
    }
    return edge;
}
