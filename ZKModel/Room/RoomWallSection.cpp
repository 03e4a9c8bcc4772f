#include "ZKModel/Room/RoomWallSection.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/DataTypes/WhichSide.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/Room/RoomDLLInterface.h"
#include "ZKModel/Room/RoomWallSectionWall.h"
#include "ZKModel/Wall/WallVertex.h"

namespace room_wall_section_detail {

constexpr const char* kSourcePath = "ZKModel/Room/RoomWallSection";
constexpr int kOppositeWalkLine = 587;
constexpr int kOppositeGapLine = 608;
constexpr long kOutOfSlotsError = 314010034;
constexpr int kTypedOppositeLine = 641;
constexpr long kTypedOppositeError = 314000292;
constexpr double kOppositeTolerance = 0.01;
constexpr int kFirstInternalType = 200;
constexpr int kSecondInternalType = 201;
constexpr int kLivingAreaType = 0;
// A room type that takes the usual filtering while an internal room looks across a gap.
constexpr int kFamilyType = 10;
constexpr int kInternalKind = 11;
constexpr int kLivingKind = 0;

// +1 for direction 0, -1 for direction 1.
double directionSign(std::int16_t direction)
{
    return direction == 0 ? 1.0 : -1.0;
}

bool isInternalType(int type)
{
    return type == kFirstInternalType || type == kSecondInternalType;
}

// Fills an entry array from its back; once it is full it reports and takes nothing more.
class OppositeFiller
{
public:
    OppositeFiller(oppositeEntry* entries, std::int16_t capacity) : mEntries(entries), mCapacity(capacity) {}

    bool add(const oppositeEntry& entry, int line)
    {
        if (mFull)
            return false;
        if (mFilled >= mCapacity) {
            error::MessagingSystem::control().internalErrorDisplay(kSourcePath, line, kOutOfSlotsError);
            mFull = true;
            return false;
        }
        ++mFilled;
        mEntries[mCapacity - mFilled] = entry;
        return true;
    }
    // Moves the entries to the front; answers their number.
    std::int16_t finish()
    {
        std::copy(mEntries + (mCapacity - mFilled), mEntries + mCapacity, mEntries);
        return mFilled;
    }

private:
    oppositeEntry* mEntries;
    std::int16_t mCapacity;
    std::int16_t mFilled = 0;
    bool mFull = false;
};

// Sets a room's type for as long as it lives and puts the old type back however the scope is left.
class TemporaryRoomType
{
public:
    TemporaryRoomType(RoomDLLInterface& room, int type) : mRoom(room), mSaved(room.getRoomType())
    {
        room.setRoomType(type);
    }
    ~TemporaryRoomType() { mRoom.setRoomType(mSaved); }
    TemporaryRoomType(const TemporaryRoomType&) = delete;
    TemporaryRoomType& operator=(const TemporaryRoomType&) = delete;

private:
    RoomDLLInterface& mRoom;
    int mSaved;
};

std::size_t positionIn(const RoomWallSection::SectionList& list, const RoomWallSection* section, bool fromBack)
{
    if (fromBack) {
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i].get() == section)
                return i;
    } else {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == section)
                return i;
    }
    return list.size();
}

} // namespace room_wall_section_detail

void RoomWallSection::setup(RoomSectionWall* wall, std::int16_t direction, VertexPtr start, VertexPtr end)
{
    mWall = wall;
    mDirection = direction;
    mVertices = {std::move(start), std::move(end)};
    mRoom = nullptr;
}

std::int16_t RoomWallSection::getSide() const
{
    return mDirection == 0 ? 1 : 0;
}

location RoomWallSection::vertexPoint(int index) const
{
    const VertexPtr& vertex = mVertices[static_cast<std::size_t>(index)];
    return vertex ? vertex->getPoint() : location(0.0, 0.0);
}

double RoomWallSection::vertexDistance(int index) const
{
    return mWall->distAlong(mDirection, vertexPoint(index));
}

int RoomWallSection::roomType() const
{
    return mRoom != nullptr ? mRoom->getRoomType() : RoomDLLInterface::kUnspecifiedType;
}

bool RoomWallSection::isInternalRoom() const
{
    return room_wall_section_detail::isInternalType(roomType());
}

// ---- Neighbours

RoomWallSection* RoomWallSection::getPrev()
{
    if (mRoom == nullptr)
        return this;
    const SectionList& list = mRoom->getWallSections();
    const std::size_t at = room_wall_section_detail::positionIn(list, this, false);
    if (at == list.size())
        return this;
    return list[at == 0 ? list.size() - 1 : at - 1].get();
}

RoomWallSection* RoomWallSection::getNext()
{
    if (mRoom == nullptr)
        return this;
    const SectionList& list = mRoom->getWallSections();
    const std::size_t at = room_wall_section_detail::positionIn(list, this, true);
    if (at == list.size())
        return this;
    return list[at + 1 == list.size() ? 0 : at + 1].get();
}

std::size_t RoomWallSection::getPrev(const RoomDLLInterface& room, std::size_t position)
{
    const std::size_t count = const_cast<RoomDLLInterface&>(room).getWallSections().size();
    return count == 0 ? 0 : (position == 0 ? count - 1 : position - 1);
}

std::size_t RoomWallSection::getNext(const RoomDLLInterface& room, std::size_t position)
{
    const std::size_t count = const_cast<RoomDLLInterface&>(room).getWallSections().size();
    return count == 0 ? 0 : (position + 1 >= count ? 0 : position + 1);
}

// ---- Limits and corners

std::int16_t RoomWallSection::startStop(double out[2]) const
{
    for (int i = 0; i < 2; ++i) {
        if (!mVertices[static_cast<std::size_t>(i)])
            return 1;
        const std::int16_t slot = i == 0 ? mDirection : otherEnd(mDirection);
        out[slot] = mWall->distAlong(0, vertexPoint(i));
    }
    return 0;
}

double RoomWallSection::cornerType(const RoomWallSection& other) const
{
    using room_wall_section_detail::directionSign;
    return mWall->getSineWith(*other.mWall) * directionSign(mDirection) * directionSign(other.mDirection);
}

void RoomWallSection::setDist(double dist[2], std::int16_t kind[2])
{
    using room_wall_section_detail::directionSign;
    RoomWallSection* const neighbours[2] = {getPrev(), getNext()};
    for (int i = 0; i < 2; ++i) {
        const RoomWallSection& neighbour = *neighbours[i];
        const double factor = i == 0 ? 1.0 : -1.0;
        const double b = mWall->getSineWith(*neighbour.mWall) * directionSign(mDirection) *
                         directionSign(neighbour.mDirection) * factor;
        kind[i] = b > 0.1 ? 0 : (b < -0.1 ? 1 : 2);
        dist[i] = vertexDistance(i) + neighbour.mWall->getThickness() * 0.5 * b * factor;
    }
}

double RoomWallSection::getAlong(double x)
{
    using room_wall_section_detail::directionSign;
    const RoomWallSection& previous = *getPrev();
    const double a = mWall->distAlong(0, vertexPoint(0));
    const double b = previous.mWall->getSineWith(*mWall) * directionSign(previous.mDirection) *
                     directionSign(mDirection);
    const double t = previous.mWall->getThickness();
    return a - (t * 0.5) * b * directionSign(mDirection) + directionSign(mDirection) * x;
}

// ---- The other side of the wall

bool RoomWallSection::qualifiesOpposite(const RoomWallSection& other, std::optional<int> filter) const
{
    using namespace room_wall_section_detail;
    if (other.mRoom == nullptr)
        return false;
    const int type = other.mRoom->getRoomType();
    if (!filter)
        return !isInternalType(type);
    return type == *filter || type == kLivingAreaType;
}

std::int16_t RoomWallSection::getOpposite(oppositeEntry* entries, std::int16_t capacity) const
{
    using namespace room_wall_section_detail;
    const double d0 = vertexDistance(0);
    const double d1 = vertexDistance(1);
    const std::optional<int> filter = isInternalRoom() ? std::optional<int>(roomType()) : std::nullopt;
    OppositeFiller filler(entries, std::max<std::int16_t>(capacity, 0));
    double cursor = d1;
    bool stopped = false;
    for (const std::shared_ptr<RoomWallSection>& other : mWall->roomSections(otherEnd(mDirection))) {
        if (!other || !qualifiesOpposite(*other, filter))
            continue;
        double o0 = mWall->distAlong(mDirection, other->vertexPoint(0));
        double o1 = mWall->distAlong(mDirection, other->vertexPoint(1));
        if (o0 <= d0 + kOppositeTolerance)
            break;
        if (o1 >= d1 - kOppositeTolerance)
            continue;
        o0 = std::min(o0, d1);
        o1 = std::max(o1, d0);
        if (o0 < cursor - kOppositeTolerance && !filler.add({nullptr, o0, cursor}, kOppositeWalkLine)) {
            stopped = true;
            break;
        }
        if (!filler.add({other.get(), o1, o0}, kOppositeWalkLine)) {
            stopped = true;
            break;
        }
        cursor = o1;
    }
    if (!stopped && d0 < cursor - kOppositeTolerance)
        filler.add({nullptr, d0, cursor}, kOppositeGapLine);
    return filler.finish();
}

RoomWallSection* RoomWallSection::oppRoomE() const
{
    using namespace room_wall_section_detail;
    std::array<oppositeEntry, kOppositeSlots> entries{};
    const std::int16_t count = getOpposite(entries.data(), kOppositeSlots);
    if (count == 0)
        return nullptr;
    const std::size_t taken = count >= 2 && entries[0].section == nullptr ? 1 : 0;
    const oppositeEntry& entry = entries[taken];
    if (!isInternalRoom())
        return entry.section;
    const bool severalLeft = static_cast<std::size_t>(count) - taken > 1;
    if (severalLeft && entry.section != nullptr && entry.section->roomType() != kLivingAreaType)
        error::MessagingSystem::control().internalErrorDisplay(kSourcePath, kTypedOppositeLine, kTypedOppositeError);
    if (entry.section != nullptr)
        return entry.section;

    std::array<oppositeEntry, kOppositeSlots> acrossGap{};
    std::int16_t acrossCount = 0;
    {
        TemporaryRoomType asFamilyRoom(*mRoom, kFamilyType);
        acrossCount = getOpposite(acrossGap.data(), kOppositeSlots);
    }
    return acrossCount == 0 ? nullptr : acrossGap[0].section;
}

double RoomWallSection::lengthOutOpposite(const std::optional<std::array<double, 2>>& range) const
{
    using namespace room_wall_section_detail;
    const int myKind = mRoom != nullptr ? mRoom->getRoomKind() : kLivingKind;
    const double a0 = vertexDistance(0);
    const double a1 = vertexDistance(1);
    double total = 0.0;
    for (const std::shared_ptr<RoomWallSection>& other : mWall->roomSections(otherEnd(mDirection))) {
        if (!other || other->mRoom == nullptr)
            continue;
        const int kind = other->mRoom->getRoomKind();
        if (kind == kInternalKind)
            continue;
        double sign = 1.0;
        if (myKind != kLivingKind) {
            if (kind != kLivingKind)
                continue;
        } else if (other->mRoom->getRoomType() != kLivingAreaType) {
            if (kind == kLivingKind)
                continue;
            sign = -1.0;
        }
        double low = std::max(a0, mWall->distAlong(mDirection, other->vertexPoint(1)));
        double high = std::min(a1, mWall->distAlong(mDirection, other->vertexPoint(0)));
        if (range) {
            low = std::max(low, (*range)[0]);
            high = std::min(high, (*range)[1]);
        }
        if (high > low)
            total += sign * (high - low);
    }
    return total;
}
