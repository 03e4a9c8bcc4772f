// The room's record (object type 23), written in today's layout and read for every stream version:
//
//   ModelObject part; ScheduleObject part; type byte; standard and internal area (doubles); reference point
//   (two doubles); area adjusted int16; room number int32; roof group int16; wall material int16; living area
//   int32; extents 2 x int32; fill; geometry flags (valid, transient A, transient B, geometry: 4 bytes); has
//   floor, ceiling, roof (3 bytes); setting flags (A, floor supplied by the room below, C, supplied floor at
//   the same level, E: 5 bytes); floor elevation, ceiling height, stem wall height (each a use-default byte
//   and a double); label link (16 bytes); moldings; wall coverings (int32 count, then each record); name
//   (int32 length L, L + 1 bytes); use-type-name byte; include in living area int32 (0, 1, 2 undecided);
//   floor finish; ceiling finish; floor structure, ceiling structure, deck properties (each a presence byte
//   and the record).
//
// A room that is not persistent (not a defaults room, fewer than three wall sections and not two with a
// curved wall) is written as the null record.

#include "source/Room/Room.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/StreamReading.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Room/RoomWallSection.h"
#include "ZKModel/Room/RoomWallSectionWall.h"
#include "ZKModel/Text/textObj.h"
#include "source/Document.h"
#include "source/Plan.h"
#include "source/Platform/Platform.h"

namespace room_stream {

constexpr const char* kSourceName = "source/Room/room";
constexpr int kNoFloorAssertLine = 532;

// Versions where the record changed.
constexpr int kFirstVersionWithoutOldBlock = 192;
constexpr int kFirstVersionWithoutPadding = 300;
constexpr int kLastVersionWithColorBytes = 522;
constexpr int kFirstVersionWithFill = 613;
constexpr int kFirstVersionWithGeometryFlags = 819;
constexpr int kFirstVersionWithWideFields = 900;
constexpr int kFirstVersionWithFillRecord = 929;
constexpr int kFirstVersionWithLegacyBlock = 939;
constexpr int kFirstVersionWithLabelIdentifier = 1068;
constexpr int kFirstVersionWithWallcoverings = 1070;
constexpr int kFirstVersionWithFlagBytes = 1361;
constexpr int kFirstVersionWithName = 1528;
constexpr int kFirstVersionWithInlineLegacyBlock = 1604;
constexpr int kFirstVersionWithFinishes = 1608;
constexpr int kFirstVersionWithoutExtraFloorFinishes = 1616;
constexpr int kFirstVersionWithStructures = 1616;
constexpr int kFirstVersionWithModelObject = 1617;
constexpr int kFirstVersionWithLivingAreaSetting = 1659;
constexpr int kFirstVersionWithSettingFlags = 1671;
constexpr int kFirstVersionWithHeights = 1672;
constexpr int kFirstVersionWithFloorCeilingRoof = 1674;
constexpr int kFirstVersionWithoutSpareFlag = 1677;
constexpr int kFirstVersionWithMoldings = 1679;
constexpr int kFirstVersionWithoutNoFloorFlag = 1680;
constexpr int kFirstVersionWithoutDeckFlag = 1705;
constexpr int kFirstVersionWithWallMaterial = 1709;
constexpr int kFirstVersionWithoutLegacyBlock = 1710;
constexpr int kFirstVersionWithSmartLabel = 1236;

// Every stored wall covering holds at least its two heights and its material.
constexpr std::size_t kSmallestCoveringBytes = 8 + 8 + 2;
constexpr std::int32_t kDeckFlagBit = 1 << 4;
constexpr std::int32_t kGeometryFlagBit = 1 << 5;

using stream_reading::readValue;

// A value stored narrow before version 900 and wide from then on.
template <class Narrow, class Wide>
Wide readWidened(baseIOStream& stream)
{
    return stream.getVersion() < kFirstVersionWithWideFields ? static_cast<Wide>(readValue<Narrow>(stream))
                                                             : readValue<Wide>(stream);
}

void skipBefore(baseIOStream& stream, int version, unsigned count)
{
    stream_reading::skipIf(stream, stream.getVersion() < version, count);
}

void writePlatform(baseIOStream& stream, Platform* platform)
{
    stream << static_cast<std::uint8_t>(platform != nullptr ? 1 : 0);
    if (platform != nullptr)
        platform->write(stream);
}

void readPlatform(baseIOStream& stream, std::unique_ptr<Platform>& platform)
{
    if (readValue<std::uint8_t>(stream) == 0)
        return;
    if (!platform)
        platform = std::make_unique<Platform>();
    platform->read(stream);
}

// The room record of files before version 192 is not read: such a room is refused as a whole, so that the
// read fails and is reported rather than losing the room's settings silently.
[[noreturn]] void refuseOldRoomRecord()
{
    throw baseIOStream::badFormat;
}

} // namespace room_stream

bool Room::isPersistent() const
{
    if (mIsFloorDefault || mIsKindDefault)
        return true;
    if (mWallSections.size() >= 3)
        return true;
    if (mWallSections.size() != 2)
        return false;
    for (const std::shared_ptr<RoomWallSection>& section : mWallSections)
        if (section->getWall() != nullptr && section->getWall()->isArc())
            return true;
    return false;
}

baseIOStream& Room::write(baseIOStream& stream)
{
    ModelObject::write(stream);
    ScheduleObject::write(stream);
    stream << static_cast<std::uint8_t>(mRoomType) << mStandardArea << mInternalArea;
    mReferencePoint.write(stream);
    stream << mAreaAdjusted << mRoomNumber << mRoofGroup << mWallMaterial << mLivingArea << mExtents[0]
           << mExtents[1];
    mFill.write(stream);
    stream << mIsValid << mTransientFlagA << mTransientFlagB << mGeometryFlag;
    stream << mHasFloor << mHasCeiling << mHasRoof;
    stream << mSettingFlagA << mHasFloorSuppliedByRoomBelow << mSettingFlagC << mSuppliedFloorSameLevel
           << mSettingFlagE;
    stream << mUseDefaultFloorElevation << mFloorElevation << mUseDefaultCeilingHeight << mCeilingHeight
           << mUseDefaultStemWallHeight << mStemWallHeight;
    mRoomText->write(stream);
    mMoldings.write(stream);
    stream << static_cast<std::int32_t>(mWallcoverings.size());
    for (Wallcovering& covering : mWallcoverings)
        covering.write(stream);
    stream.writeString(mRoomName);
    stream << mUseTypeName << static_cast<std::int32_t>(mIncludeInLivingArea);
    mRoomFloor->write(stream);
    mRoomCeiling->write(stream);
    room_stream::writePlatform(stream, mFloorPlatform.get());
    room_stream::writePlatform(stream, mCeilingPlatform.get());
    stream << static_cast<std::uint8_t>(mDeckProperties ? 1 : 0);
    if (mDeckProperties)
        mDeckProperties->write(stream);
    return stream;
}

baseIOStream& Room::read(baseIOStream& stream)
{
    using namespace room_stream;
    readIdentity(stream);
    ScheduleObject::read(stream);
    skipBefore(stream, kFirstVersionWithoutPadding, 6);
    mRoomType = shortToRoomType(readValue<std::uint8_t>(stream));
    skipBefore(stream, kFirstVersionWithoutPadding, 4);
    mStandardArea = readWidened<float, double>(stream);
    mInternalArea = readWidened<float, double>(stream);
    mReferencePoint.read(stream);
    if (stream.getVersion() < kFirstVersionWithHeights)
        stream.skip(stream.getVersion() < kFirstVersionWithWideFields ? 2 : 4);
    stream >> mAreaAdjusted;
    skipBefore(stream, kFirstVersionWithoutPadding, 2);
    mRoomNumber = readWidened<std::int16_t, std::int32_t>(stream);
    mRoofGroup = readWidened<std::uint8_t, std::int16_t>(stream);
    skipBefore(stream, kFirstVersionWithoutPadding, 1);
    if (stream.getVersion() >= kFirstVersionWithWallMaterial)
        stream >> mWallMaterial;
    mIsValid = mDeckFlag = mTransientFlagA = mTransientFlagB = mGeometryFlag = false;
    readOldBlock(stream);
    readFillAndFlags(stream);
    readSettings(stream);
    readLegacyBlockAndLabel(stream);
    if (stream.getVersion() < kFirstVersionWithLegacyBlock)
        takeOldRoomNumber(stream);
    readListsAndName(stream);
    readFinishesAndStructures(stream);
    return stream;
}

void Room::readIdentity(baseIOStream& stream)
{
    using namespace room_stream;
    if (stream.getVersion() >= kFirstVersionWithModelObject) {
        ModelObject::read(stream);
        return;
    }
    if (stream.getVersion() >= kFirstVersionWithLabelIdentifier)
        Manageable::read(stream);
    if (!isManaged() && stream.getManagedDocumentPtr() != nullptr)
        setManager(*stream.getManagedDocumentPtr());
}

void Room::readOldBlock(baseIOStream& stream)
{
    using namespace room_stream;
    const int version = stream.getVersion();
    skipBefore(stream, kFirstVersionWithoutPadding, 2);
    if (version < kFirstVersionWithLegacyBlock)
        mLegacyPictFlag = readValue<std::int32_t>(stream) != 0;
    if (version < kFirstVersionWithoutOldBlock)
        refuseOldRoomRecord();
    skipBefore(stream, kFirstVersionWithoutPadding, 4);
    stream >> mLivingArea;
    skipBefore(stream, kFirstVersionWithoutPadding, 22);
    if (version <= kLastVersionWithColorBytes)
        stream.skip(4);
    skipBefore(stream, kFirstVersionWithoutPadding, 16);
    mExtents[0] = readWidened<std::int16_t, std::int32_t>(stream);
    mExtents[1] = readWidened<std::int16_t, std::int32_t>(stream);
    skipBefore(stream, kFirstVersionWithoutPadding, 8);
}

void Room::readFillAndFlags(baseIOStream& stream)
{
    using namespace room_stream;
    const int version = stream.getVersion();
    if (version >= kFirstVersionWithFillRecord) {
        mFill.read(stream);
    } else if (version >= kFirstVersionWithFill) {
        const auto first = readValue<std::int16_t>(stream);
        const auto second = readValue<std::int16_t>(stream);
        const auto third = readValue<std::int16_t>(stream);
        ColorInfo colour;
        colour.read(stream);
        mFill.setSpacing(second);
        mFill.setAngle(first);
        mFill.setStyle(static_cast<std::uint16_t>(third));
        mFill.setColor(colour);
    }
    if (version < kFirstVersionWithGeometryFlags)
        return;
    if (version < kFirstVersionWithFlagBytes) {
        const auto flags = readValue<std::int32_t>(stream);
        mDeckFlag = (flags & kDeckFlagBit) != 0;
        mGeometryFlag = (flags & kGeometryFlagBit) != 0;
    } else {
        stream >> mIsValid >> mTransientFlagA;
        skipBefore(stream, kFirstVersionWithoutSpareFlag, 1);
        stream >> mTransientFlagB;
        if (version < kFirstVersionWithoutDeckFlag)
            stream >> mDeckFlag;
        stream >> mGeometryFlag;
    }
    mIsValid = mTransientFlagA = mTransientFlagB = false;
}

void Room::readSettings(baseIOStream& stream)
{
    using namespace room_stream;
    const int version = stream.getVersion();
    if (version >= kFirstVersionWithFloorCeilingRoof)
        stream >> mHasFloor >> mHasCeiling >> mHasRoof;
    if (version >= kFirstVersionWithSettingFlags) {
        stream >> mSettingFlagA >> mHasFloorSuppliedByRoomBelow;
        if (version < kFirstVersionWithoutNoFloorFlag && readValue<std::uint8_t>(stream) != 0)
            mHasFloor = false;
        stream >> mSettingFlagC >> mSuppliedFloorSameLevel >> mSettingFlagE;
    }
    if (version >= kFirstVersionWithHeights)
        stream >> mUseDefaultFloorElevation >> mFloorElevation >> mUseDefaultCeilingHeight >> mCeilingHeight >>
            mUseDefaultStemWallHeight >> mStemWallHeight;
}

void Room::readLegacyBlockAndLabel(baseIOStream& stream)
{
    using namespace room_stream;
    const int version = stream.getVersion();
    if (version < kFirstVersionWithLegacyBlock)
        return;
    if (version >= kFirstVersionWithInlineLegacyBlock && version < kFirstVersionWithoutLegacyBlock) {
        getLegacyParams().read(stream);
    } else if (version < kFirstVersionWithInlineLegacyBlock && readValue<std::uint8_t>(stream) != 0) {
        if (LegacyRoomParam* const read = StreamableFactory::readObjectAs<LegacyRoomParam>(stream, true))
            mLegacyParam.reset(read);
    }
    if (version < kFirstVersionWithLabelIdentifier)
        readLabelObject(stream);
    else if (version < kFirstVersionWithSmartLabel)
        readLabelIdentifier(stream);
    else
        mRoomText->read(stream);
}

void Room::readLabelObject(baseIOStream& stream)
{
    using namespace room_stream;
    plan* const floor = stream.getReadingContext().currentPlan;
    if (stream.getReadingContext().currentBasePlan == nullptr && floor == nullptr)
        error::MessagingSystem::control().notifyAssert(kSourceName, kNoFloorAssertLine, -1,
                                                       "s.getBasePlanPtr() != NULL");
    mRoomText->clearID();
    if (readValue<std::uint8_t>(stream) == 0)
        return;
    textObj* const label = StreamableFactory::readObjectAs<textObj>(stream, true);
    if (label == nullptr)
        return;
    if (floor == nullptr || floor->getPicture() == nullptr) {
        delete label;
        return;
    }
    if (!label->isManaged())
        label->setManager(floor->getDocument());
    floor->getPicture()->addA(label, -1, true);
    mRoomText->setID(*label);
}

void Room::readLabelIdentifier(baseIOStream& stream)
{
    TrelmUUID id;
    id.read(stream);
    if (auto* const document = dynamic_cast<Document*>(stream.getManagedDocumentPtr()))
        mRoomText->setID(id, *document);
    else
        mRoomText->clearID();
}

// Files before version 939 number a room by its slot in the floor's room table. The room takes that slot;
// a slot that holds another room keeps it, and this room is appended instead.
void Room::takeOldRoomNumber(baseIOStream& stream)
{
    plan* const floor = stream.getReadingContext().currentPlan;
    if (mRoomNumber < 0 || floor == nullptr)
        return;
    SparsePtrArray<Room*>& rooms = floor->getRooms();
    Room* const present = rooms.getAt(mRoomNumber);
    if (present == this)
        return;
    if (present != nullptr || mRoomNumber > SparsePtrArray<Room*>::kMaxIndex)
        mRoomNumber = rooms.getCount();
    rooms.setAt(mRoomNumber, this);
}

void Room::readListsAndName(baseIOStream& stream)
{
    using namespace room_stream;
    const int version = stream.getVersion();
    if (version >= kFirstVersionWithMoldings)
        mMoldings.read(stream);
    if (version >= kFirstVersionWithWallcoverings)
        readWallcoverings(stream);
    if (version >= kFirstVersionWithName) {
        stream.readString(mRoomName);
        stream >> mUseTypeName;
    }
    if (version >= kFirstVersionWithLivingAreaSetting) {
        const auto stored = readValue<std::int32_t>(stream);
        mIncludeInLivingArea = stored == 0   ? LivingArea::excluded
                               : stored == 1 ? LivingArea::included
                                             : LivingArea::undecided;
    }
}

void Room::readWallcoverings(baseIOStream& stream)
{
    mWallcoverings.clear();
    const auto count = room_stream::readValue<std::int32_t>(stream);
    stored_count::checkStoredCount(stream, count, room_stream::kSmallestCoveringBytes);
    std::vector<Wallcovering> coverings(static_cast<std::size_t>(count));
    for (Wallcovering& covering : coverings)
        covering.read(stream);
    setWallcoverings(coverings);
}

void Room::readFinishesAndStructures(baseIOStream& stream)
{
    using namespace room_stream;
    const int version = stream.getVersion();
    if (version >= kFirstVersionWithFinishes) {
        mRoomFloor->read(stream);
        if (version < kFirstVersionWithoutExtraFloorFinishes)
            for (int extra = 0; extra < 3; ++extra) {
                RoomFloor dropped(*this);
                dropped.read(stream);
            }
        mRoomCeiling->read(stream);
    }
    if (version >= kFirstVersionWithStructures) {
        readPlatform(stream, mFloorPlatform);
        readPlatform(stream, mCeilingPlatform);
    }
    if (version >= kFirstVersionWithoutLegacyBlock && readValue<std::uint8_t>(stream) != 0) {
        if (!mDeckProperties)
            mDeckProperties = std::make_unique<DeckProperties>();
        mDeckProperties->read(stream);
    }
}
