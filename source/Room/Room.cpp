#include "source/Room/Room.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Room/RoomWallSection.h"
#include "ZKModel/Room/RoomWallSectionWall.h"
#include "ZKModel/Text/textObj.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/PlanDefaultsOwner.h"
#include "source/Platform/Platform.h"

#include <algorithm>

namespace room_object {

constexpr const char* kSourceName = "source/Room/room";
constexpr int kDeadLabelLine = 1172;
// Molding run names ("Base Molding", "Chair Rail", "Crown Molding").
constexpr unsigned kMoldingNamesText = 2643;
constexpr int kMoldingKindCount = 3;
constexpr std::int16_t kLabelTextType = 25;

template <class T>
std::unique_ptr<T> copyOf(const std::unique_ptr<T>& source)
{
    return source ? std::make_unique<T>(*source) : nullptr;
}

std::unique_ptr<Platform> copyOfPlatform(const std::unique_ptr<Platform>& source)
{
    return source ? std::make_unique<Platform>(*source, true, true) : nullptr;
}

// The picture of the floor holds the object in its drawing list.
bool inDrawingList(const plan* floor, const lobject& object)
{
    const auto* const drawn = dynamic_cast<const CADObject*>(&object);
    return floor != nullptr && drawn != nullptr && floor->getPicture() != nullptr &&
           floor->getPicture()->getCADList().indexOf(drawn) != -1;
}

} // namespace room_object

Room::Room(bool floorDefault)
    : mRoomFloor(std::make_unique<RoomFloor>(*this)),
      mRoomCeiling(std::make_unique<RoomCeiling>(*this)),
      mIsFloorDefault(floorDefault),
      mUseDefaultCeilingHeight(!floorDefault),
      mCeilingHeight(97.125 * sm_in),
      mUseDefaultFloorElevation(!floorDefault),
      mUseDefaultStemWallHeight(!floorDefault),
      mStemWallHeight(37.5 * sm_in),
      mRoomText(std::make_unique<SmartID>()),
      mMoldings(*this, floorDefault)
{
    mFill.setSpacing(static_cast<std::int16_t>(sm_inch * 8));
}

Room::Room(const Room& other)
    : Streamable(other),
      ModelObject(other),
      FillInterface(other),
      RoomDLLInterface(other),
      ScheduleObject(other),
      mRoomType(other.mRoomType),
      mRoomNumber(other.mRoomNumber),
      mRoomFloor(std::make_unique<RoomFloor>(*other.mRoomFloor, *this)),
      mRoomCeiling(std::make_unique<RoomCeiling>(*other.mRoomCeiling, *this)),
      mFloorPlatform(room_object::copyOfPlatform(other.mFloorPlatform)),
      mCeilingPlatform(room_object::copyOfPlatform(other.mCeilingPlatform)),
      mHasFloor(other.mHasFloor),
      mHasCeiling(other.mHasCeiling),
      mHasRoof(other.mHasRoof),
      mIsFloorDefault(other.mIsFloorDefault),
      mIsKindDefault(other.mIsKindDefault),
      mIsValid(other.mIsValid),
      mDeckFlag(other.mDeckFlag),
      mTransientFlagA(other.mTransientFlagA),
      mTransientFlagB(other.mTransientFlagB),
      mGeometryFlag(other.mGeometryFlag),
      mSettingFlagA(other.mSettingFlagA),
      mHasFloorSuppliedByRoomBelow(other.mHasFloorSuppliedByRoomBelow),
      mSettingFlagC(other.mSettingFlagC),
      mSuppliedFloorSameLevel(other.mSuppliedFloorSameLevel),
      mSettingFlagE(other.mSettingFlagE),
      mUseDefaultCeilingHeight(other.mUseDefaultCeilingHeight),
      mCeilingHeight(other.mCeilingHeight),
      mUseDefaultFloorElevation(other.mUseDefaultFloorElevation),
      mFloorElevation(other.mFloorElevation),
      mUseDefaultStemWallHeight(other.mUseDefaultStemWallHeight),
      mStemWallHeight(other.mStemWallHeight),
      mStandardArea(other.mStandardArea),
      mInternalArea(other.mInternalArea),
      mReferencePoint(other.mReferencePoint),
      mAreaAdjusted(other.mAreaAdjusted),
      mRoofGroup(other.mRoofGroup),
      mWallMaterial(other.mWallMaterial),
      mDeckProperties(room_object::copyOf(other.mDeckProperties)),
      mLivingArea(other.mLivingArea),
      mExtents{other.mExtents[0], other.mExtents[1]},
      mFloorOutlines(other.mFloorOutlines),
      mRoomText(std::make_unique<SmartID>()),
      mFill(other.mFill),
      mMoldings(*this, other.mMoldings),
      mWallcoverings(other.mWallcoverings),
      mScheduleInfo(other.mScheduleInfo),
      mRoomName(other.mRoomName),
      mSize{other.mSize[0], other.mSize[1]},
      mUseTypeName(other.mUseTypeName),
      mIncludeInLivingArea(other.mIncludeInLivingArea),
      mLegacyParam(room_object::copyOf(other.mLegacyParam))
{
    copyCacheFrom(other);
    copySectionsFrom(other.mWallSections);
    for (Wallcovering& covering : mWallcoverings)
        covering.setOwnerRoom(this);
    setBasePlanPtr(other.mPlan);
}

Room::~Room()
{
    if (mRoomType != kInternalRoomA && mRoomType != kInternalRoomB)
        leaveFloorRoomList();
    detachFromWalls();
    removeLabelFromDocument();
}

void Room::leaveFloorRoomList()
{
    plan* const floor = getFloor();
    if (floor != nullptr && floor->getRooms().getAt(mRoomNumber) == this)
        floor->getRooms().setAt(mRoomNumber, nullptr);
}

void Room::removeLabelFromDocument()
{
    if (!isManaged() || !mRoomText->isManaged())
        return;
    const auto label = std::dynamic_pointer_cast<lobject>(
        mRoomText->getManager().getIDManager().lock(mRoomText->getID()));
    if (label && label->which() == room_object::kLabelTextType && room_object::inDrawingList(getFloor(), *label))
        mRoomText->remove();
}

plan* Room::getFloor() const
{
    return dynamic_cast<plan*>(mPlan);
}

int Room::getKindNameId() const
{
    return mRoomType == kLivingArea ? kExteriorKindNameIndex : kObjectNameIndex;
}

LayerID Room::getDefaultLayerIndex() const
{
    return LayerID(kDefaultLayer);
}

long Room::getRoomNumber(plan*) const
{
    return mRoomNumber;
}

// ---- Geometry

void Room::copySectionsFrom(const SectionList& sections)
{
    mWallSections.clear();
    for (const std::shared_ptr<RoomWallSection>& section : sections) {
        auto copy = std::make_shared<RoomWallSection>(*section);
        copy->setRoom(this);
        mWallSections.push_back(std::move(copy));
    }
}

void Room::copyCacheFrom(const Room& other)
{
    const std::lock_guard<std::mutex> lock(other.mOutlineCacheMutex);
    mOutlineCache = other.mOutlineCache;
    mOutlineCacheElevation = other.mOutlineCacheElevation;
}

void Room::setOutlineCache(OutlineList outlines, double elevation)
{
    const std::lock_guard<std::mutex> lock(mOutlineCacheMutex);
    mOutlineCache = std::move(outlines);
    mOutlineCacheElevation = elevation;
}

std::pair<Room::OutlineList, double> Room::getOutlineCache() const
{
    const std::lock_guard<std::mutex> lock(mOutlineCacheMutex);
    return {mOutlineCache, mOutlineCacheElevation};
}

void Room::copyGeometry(const Room& other)
{
    if (this == &other)
        return;
    ModelObject::operator=(other);
    copySectionsFrom(other.mWallSections);
    mStandardArea = other.mStandardArea;
    mInternalArea = other.mInternalArea;
    mReferencePoint = other.mReferencePoint;
    mAreaAdjusted = other.mAreaAdjusted;
    mRoomNumber = other.mRoomNumber;
    mIsValid = other.mIsValid;
    mDeckFlag = other.mDeckFlag;
    mTransientFlagA = other.mTransientFlagA;
    mTransientFlagB = other.mTransientFlagB;
    mGeometryFlag = other.mGeometryFlag;
    mLivingArea = other.mLivingArea;
    mExtents[0] = other.mExtents[0];
    mExtents[1] = other.mExtents[1];
    setBasePlanPtr(other.mPlan);
    mFloorOutlines = other.mFloorOutlines;
    copyCacheFrom(other);
    mScheduleInfo = other.mScheduleInfo;
    mSize[0] = other.mSize[0];
    mSize[1] = other.mSize[1];
    copySettings(other);
}

void Room::copySettings(const Room& other)
{
    if (this == &other)
        return;
    mRoomType = other.mRoomType;
    *mRoomFloor = *other.mRoomFloor;
    *mRoomCeiling = *other.mRoomCeiling;
    mFloorPlatform = room_object::copyOfPlatform(other.mFloorPlatform);
    mCeilingPlatform = room_object::copyOfPlatform(other.mCeilingPlatform);
    mHasFloor = other.mHasFloor;
    mHasCeiling = other.mHasCeiling;
    mHasRoof = other.mHasRoof;
    mSettingFlagA = other.mSettingFlagA;
    mHasFloorSuppliedByRoomBelow = other.mHasFloorSuppliedByRoomBelow;
    mSettingFlagC = other.mSettingFlagC;
    mSuppliedFloorSameLevel = other.mSuppliedFloorSameLevel;
    mSettingFlagE = other.mSettingFlagE;
    mUseDefaultCeilingHeight = other.mUseDefaultCeilingHeight;
    mCeilingHeight = other.mCeilingHeight;
    mUseDefaultFloorElevation = other.mUseDefaultFloorElevation;
    mFloorElevation = other.mFloorElevation;
    mUseDefaultStemWallHeight = other.mUseDefaultStemWallHeight;
    mStemWallHeight = other.mStemWallHeight;
    mRoofGroup = other.mRoofGroup;
    mWallMaterial = other.mWallMaterial;
    mDeckProperties = room_object::copyOf(other.mDeckProperties);
    mFill = other.mFill;
    mMoldings = other.mMoldings;
    setWallcoverings(other.mWallcoverings);
    mRoomName = other.mRoomName;
    mUseTypeName = other.mUseTypeName;
    mIncludeInLivingArea = other.mIncludeInLivingArea;
}

void Room::setWallcoverings(const std::vector<Wallcovering>& coverings)
{
    mWallcoverings = coverings;
    for (Wallcovering& covering : mWallcoverings)
        covering.setOwnerRoom(this);
}

void Room::setWallSections(SectionList& sections)
{
    mWallSections.clear();
    mWallSections.swap(sections);
    for (const std::shared_ptr<RoomWallSection>& section : mWallSections)
        section->setRoom(this);
}

void Room::detachFromWalls()
{
    if (const auto label = std::dynamic_pointer_cast<textObj>(getLinkedObject()))
        label->setHidden(true);
    for (const std::shared_ptr<RoomWallSection>& section : mWallSections) {
        RoomSectionWall* const wall = section->getWall();
        if (wall == nullptr || section->getRoom() != this)
            continue;
        SectionList& registered = wall->roomSections(section->getDirection());
        std::erase(registered, section);
    }
    mWallSections.clear();
}

void Room::releaseWallSections()
{
    mWallSections.clear();
}

// ---- Type and defaults rooms

void Room::setRoomType(int type)
{
    if (type < 0)
        return;
    const bool known = type <= kStairwell || type == kInternalRoomA || type == kInternalRoomB ||
                       type == kUnspecifiedRoom;
    if (!known) {
        error::MessagingSystem::control().internalErrorDisplay(room_object::kSourceName, __LINE__,
                                                               kBadTypeInternalError);
        type = kUnknownRoom;
    }
    mRoomType = static_cast<RoomType>(type);
}

std::int16_t Room::getDefaultsKind() const
{
    const int category = ::roomTypeCategory(mRoomType);
    if (category == 1 || mRoomType == kCourt || mRoomType == kPorch || mRoomType == kSlab)
        return kConcreteKind;
    if (category == 5 || category == 7 || mRoomType == kKitchen)
        return kKitchenBathKind;
    if (mRoomType == kDeck)
        return kDeckKind;
    return kNormalKind;
}

void Room::setDefaultsKind(std::int16_t kind)
{
    if (kind == kKitchenBathKind) {
        mRoomType = kKitchen;
    } else if (kind == kDeckKind) {
        mRoomType = kDeck;
        mDeckProperties = std::make_unique<DeckProperties>();
    } else if (kind == kConcreteKind) {
        mRoomType = kSlab;
    }
}

const Room& Room::getSharedDefaultRoom()
{
    // Deliberately never destroyed: it must outlive every document and identifier registry.
    static const Room* const shared = new Room(false);
    return *shared;
}

const Room* Room::floorDefaultRoom() const
{
    const plan* const floor = getFloor();
    return floor != nullptr ? floor->getDefaultRoom() : nullptr;
}

const Room* Room::documentDefaultRoom(DefaultObjectType kind) const
{
    const plan* const floor = getFloor();
    genPlanInfo* const information = floor != nullptr ? floor->getGenInfo() : nullptr;
    if (information == nullptr)
        return nullptr;
    return dynamic_cast<const Room*>(information->getDefaults().getDefaultObject(kind));
}

const Room& Room::getFloorKindDefault() const
{
    plan* const floor = getFloor();
    if (floor == nullptr)
        return getSharedDefaultRoom();
    const std::int16_t kind = mIsKindDefault ? std::int16_t{kNormalKind} : getDefaultsKind();
    return *floor->getKindDefaultRoom(kind);
}

const Room& Room::getInheritSource(bool floorSide, bool structure) const
{
    const std::int16_t kind = getDefaultsKind();
    const Room* source = nullptr;
    if (kind == kNormalKind) {
        if (mIsKindDefault)
            return *this;
        source = mIsFloorDefault ? documentDefaultRoom(DefaultObjectType::NormalRoom) : floorDefaultRoom();
    } else if (mIsKindDefault) {
        source = documentDefaultRoom(DefaultObjectType::NormalRoom);
    } else if (!floorSide || (kind == kKitchenBathKind && structure)) {
        source = floorDefaultRoom();
    } else {
        source = documentDefaultRoom(kind == kKitchenBathKind ? DefaultObjectType::KitchenBathRoom
                                     : kind == kDeckKind       ? DefaultObjectType::DeckRoom
                                                               : DefaultObjectType::ConcreteRoom);
    }
    return source != nullptr ? *source : getSharedDefaultRoom();
}

// ---- Settings

void Room::setSettingFlagE(bool on, bool notify)
{
    if (mSettingFlagE == on)
        return;
    mSettingFlagE = on;
    plan* const floor = getFloor();
    if (notify && floor != nullptr) {
        floor->getDocument().clearGenInfoStatusBit0();
        floor->getDocument().clearGenInfoStatusBit1();
    }
}

void Room::setCeilingHeight(bool useDefault, double height)
{
    mUseDefaultCeilingHeight = useDefault;
    mCeilingHeight = height;
}

void Room::setFloorElevation(bool useDefault, double elevation)
{
    mUseDefaultFloorElevation = useDefault;
    mFloorElevation = elevation;
}

void Room::setStemWallHeight(bool useDefault, double height)
{
    mUseDefaultStemWallHeight = useDefault;
    mStemWallHeight = height;
}

void Room::setFloorPlatform(const Platform& platform)
{
    mFloorPlatform = std::make_unique<Platform>(platform, true, true);
}

void Room::setCeilingPlatform(const Platform& platform)
{
    mCeilingPlatform = std::make_unique<Platform>(platform, true, true);
}

LegacyRoomParam& Room::getLegacyParams()
{
    if (!mLegacyParam)
        mLegacyParam = std::make_unique<LegacyRoomParam>(mIsFloorDefault);
    return *mLegacyParam;
}

void Room::clearFloorPlatform()
{
    mFloorPlatform.reset();
}

void Room::clearCeilingPlatform()
{
    mCeilingPlatform.reset();
}

// ---- Elevations and structures

double Room::floorElevation(bool withFinish) const
{
    const Room* const floorDefault = floorDefaultRoom();
    if (mRoomType == kLivingArea && floorDefault != nullptr && floorDefault != this)
        return floorDefault->mFloorElevation;
    double elevation = mUseDefaultFloorElevation ? 0.0 : mFloorElevation;
    if (floorDefault != nullptr && !mIsFloorDefault)
        elevation += floorDefault->mFloorElevation;
    if (withFinish)
        for (const RoomLayer& layer : mRoomFloor->getLayers())
            elevation += layer.getThickness();
    return elevation;
}

double Room::getCeilingElevation() const
{
    const Room* const floorDefault = floorDefaultRoom();
    if (floorDefault == nullptr)
        return 0.0;
    if (mRoomType == kLivingArea && floorDefault != this)
        return floorDefault->mFloorElevation + floorDefault->mCeilingHeight;
    if (mIsFloorDefault)
        return (mUseDefaultCeilingHeight ? 0.0 : mCeilingHeight) + mFloorElevation;
    return getCeilingHeight() + floorDefault->mFloorElevation;
}

double Room::getCeilingHeight() const
{
    const Room* const floorDefault = floorDefaultRoom();
    return mUseDefaultCeilingHeight && floorDefault != nullptr ? floorDefault->mCeilingHeight : mCeilingHeight;
}

void Room::setFloorLevel(double level)
{
    const Room* const floorDefault = floorDefaultRoom();
    if (floorDefault == nullptr)
        return;
    if (mIsFloorDefault) {
        setFloorElevation(false, level);
        return;
    }
    const double offset = level - floorDefault->mFloorElevation;
    setFloorElevation(std::fabs(offset) < 1.1920929e-7, offset);
}

const Platform* Room::floorPlatformInEffect() const
{
    if (mFloorPlatform)
        return mFloorPlatform.get();
    const Room& source = getInheritSource(true, true);
    return &source != this ? source.floorPlatformInEffect() : nullptr;
}

const Platform* Room::resolveInheritedDefaults() const
{
    if (mCeilingPlatform)
        return mCeilingPlatform.get();
    const Room& source = getInheritSource(false, true);
    return &source != this ? source.resolveInheritedDefaults() : nullptr;
}

const PlatformDLLInterface* Room::getFloorStructure() const
{
    return floorPlatformInEffect();
}

const PlatformDLLInterface* Room::getCeilingStructure() const
{
    return resolveInheritedDefaults();
}

bool Room::hasMonolithicSlab() const
{
    const Platform* const platform = floorPlatformInEffect();
    return platform != nullptr && platform->getFlag(Platform::slabFoundation);
}

std::int16_t Room::getMaterial(const genPlanInfo*, unsigned index, bool, bool) const
{
    if (index == kFloorSlot)
        return getFloorSurfaceMaterial();
    if (index == kCeilingSlot)
        return getCeilingSurfaceMaterial();
    return mWallMaterial;
}

std::int16_t Room::getFloorSurfaceMaterial() const
{
    if (!mRoomFloor->getLayers().empty())
        return mRoomFloor->getMaterial();
    const Platform* const platform = floorPlatformInEffect();
    if (platform != nullptr && !platform->getLayers().empty())
        return platform->getLayers().front().getMaterialIndex();
    return RoomFloorCeiling::kNoMaterial;
}

std::int16_t Room::getCeilingSurfaceMaterial() const
{
    if (!mRoomCeiling->getLayers().empty())
        return mRoomCeiling->getMaterial();
    const Platform* const platform = resolveInheritedDefaults();
    if (platform != nullptr && !platform->getLayers().empty())
        return platform->getLayers().back().getMaterialIndex();
    return RoomFloorCeiling::kNoMaterial;
}

// ---- Label and parts

std::shared_ptr<lobject> Room::getLinkedObject()
{
    if (!isManaged() || !mRoomText->isManaged())
        return nullptr;
    const auto linked = std::dynamic_pointer_cast<lobject>(
        mRoomText->getManager().getIDManager().lock(mRoomText->getID()));
    if (linked) {
        if (room_object::inDrawingList(getFloor(), *linked))
            return linked;
    } else if (!mRoomText->getID().isNoID()) {
        error::MessagingSystem::control().notifySafelyFormatted(room_object::kSourceName,
                                                                room_object::kDeadLabelLine, error::warningTrait,
                                                                kDeadLabelNotice, "", getRoomTypeName(mRoomType));
    }
    mRoomText->clearID();
    return nullptr;
}

void Room::setRoomText(const lobject& label)
{
    if (const auto* const managed = dynamic_cast<const ManagedObject*>(&label))
        mRoomText->setID(*managed);
}

void Room::getPartName(std::string& text, int index) const
{
    const RoomMoldingObject::Moldings& runs = mMoldings.getMoldings();
    const long runCount = runs.getCount();
    if (index < 0)
        return;
    if (index < runCount) {
        const moldingObject* const run = runs.getAt(index);
        const int kind = run != nullptr ? run->getMoldingType() : -1;
        if (kind >= 0 && kind < room_object::kMoldingKindCount)
            text = StringUtils::loadStringListIndex(room_object::kMoldingNamesText, kind) + " (" + text + ")";
        return;
    }
    const auto covering = static_cast<std::size_t>(index - runCount);
    if (covering < mWallcoverings.size())
        text = mWallcoverings[covering].getObjectName() + " " + std::to_string(covering + 1);
}

void Room::getEditableChildren(Edit& edit, std::vector<lobject*>& children)
{
    if (!edit.getEditSurface())
        return;
    for (const std::shared_ptr<RoomWallSection>& section : mWallSections)
        if (auto* const wall = dynamic_cast<lobject*>(section->getWall()))
            children.push_back(wall);
}

std::unique_ptr<Room> makeDefaultRoom(DefaultObjectType type, managedDocument& document)
{
    if (type != DefaultObjectType::NormalRoom && type != DefaultObjectType::KitchenBathRoom &&
        type != DefaultObjectType::DeckRoom && type != DefaultObjectType::ConcreteRoom)
        return nullptr;
    auto room = std::make_unique<Room>(false);
    room->setManager(document);
    room->setKindDefault(true);
    if (type == DefaultObjectType::KitchenBathRoom)
        room->setType(kKitchen);
    else if (type == DefaultObjectType::DeckRoom)
        room->setDefaultsKind(Room::kDeckKind);
    else if (type == DefaultObjectType::ConcreteRoom)
        room->setType(kSlab);
    return room;
}
