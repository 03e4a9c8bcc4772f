// Bringing a room read from an older file up to date, once the whole plan has been read.

#include "source/Room/Room.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/PlanDefaultsOwner.h"
#include "source/Platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace room_upgrade {

constexpr int kLastVersionWithFloorDefaultsOnFloors = 1819;
constexpr int kFirstVersionWithoutDeckFlag = 1705;
constexpr int kFirstVersionWithRoomDeckProperties = 1710;
constexpr int kFirstVersionWithExteriorWithoutFloor = 1753;
constexpr int kFirstVersionKeepingExteriorMoldings = 1822;
constexpr int kFirstVersionWithSaneElevations = 1774;
constexpr int kFirstVersionWithOwnKindCeilings = 1804;
constexpr int kFirstVersionWithFinishMaterials = 1820;
// Elevations beyond this are left-overs of unset values.
constexpr double kLargestElevation = 1e10;
// Default material roles of floor and ceiling finishes without a material.
constexpr unsigned kFloorFinishRole = 1;
constexpr unsigned kCeilingFinishRole = 2;

std::string upperCased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Layers without a material take the role's default material; the finish numbers its layers again.
void giveLayersMaterial(RoomFloorCeiling& finish, const genPlanInfo& information, unsigned role)
{
    std::vector<RoomLayer> layers = finish.getLayers();
    for (RoomLayer& layer : layers)
        if (layer.getMaterialIndex() == RoomFloorCeiling::kNoMaterial)
            layer.setMaterialIndex(information.getDefaultMaterial(role));
    finish.replaceLayers(layers);
}

void refreshFinishes(Room& room)
{
    room.getRoomFloor().replaceLayers(room.getRoomFloor().getLayers());
    room.getRoomCeiling().replaceLayers(room.getRoomCeiling().getLayers());
}

} // namespace room_upgrade

void Room::upgradeAfterLoad(int version)
{
    using namespace room_upgrade;
    const bool oldDefaults = version <= kLastVersionWithFloorDefaultsOnFloors;
    if (oldDefaults && mIsKindDefault && mPlan == nullptr)
        return;
    if (version < kFirstVersionWithoutDeckFlag && mRoomType == kDeck)
        mDeckFlag = true;
    finishObjectIO(version);
    if (oldDefaults && mIsFloorDefault && getFloor() != nullptr)
        moveDefaultsToDocument(version);
}

// Files before version 1820 kept the defaults rooms on the floors: the first floor's become the document's.
void Room::moveDefaultsToDocument(int version)
{
    plan& floor = *getFloor();
    for (std::int16_t kind = kKitchenBathKind; kind <= kConcreteKind; ++kind)
        floor.getKindDefaultRoom(kind)->upgradeAfterLoad(version);
    genPlanInfo* const information = floor.getGenInfo();
    if (floor.getFloorNumber() != 1 || information == nullptr)
        return;
    PlanDefaultsOwner& defaults = information->getDefaults();
    const auto takeOver = [&](DefaultObjectType type, const Room& source) -> Room* {
        auto* const room = dynamic_cast<Room*>(defaults.getDefaultObject(type));
        if (room == nullptr)
            return nullptr;
        room->copyGeometry(source);
        room->setBasePlanPtr(nullptr);
        room->mIsFloorDefault = false;
        room->mIsKindDefault = true;
        return room;
    };
    if (Room* const normal = takeOver(DefaultObjectType::NormalRoom, *this))
        room_upgrade::refreshFinishes(*normal);
    clearFloorPlatform();
    clearCeilingPlatform();
    room_upgrade::refreshFinishes(*this);
    if (Room* const kitchen = takeOver(DefaultObjectType::KitchenBathRoom, *floor.getKindDefaultRoom(kKitchenBathKind))) {
        kitchen->clearFloorPlatform();
        room_upgrade::refreshFinishes(*kitchen);
    }
    if (Room* const deck = takeOver(DefaultObjectType::DeckRoom, *floor.getKindDefaultRoom(kDeckKind)))
        room_upgrade::refreshFinishes(*deck);
    if (Room* const concrete = takeOver(DefaultObjectType::ConcreteRoom, *floor.getKindDefaultRoom(kConcreteKind)))
        room_upgrade::refreshFinishes(*concrete);
}

void Room::finishObjectIO(int version)
{
    using namespace room_upgrade;
    if (version < kFirstVersionWithoutDeckFlag && mRoomType == kDeck)
        settleOldDeck();
    if (version < kFirstVersionWithRoomDeckProperties)
        takeLegacyDeck();
    if (version < kFirstVersionWithExteriorWithoutFloor && mRoomType == kLivingArea)
        mHasFloor = false;
    if (version < kFirstVersionKeepingExteriorMoldings && mRoomType == kLivingArea)
        mMoldings.deleteMoldings();
    if (version < kFirstVersionWithSaneElevations)
        settleOldElevations();
    plan* const floor = getFloor();
    if (version < kFirstVersionWithOwnKindCeilings && mIsKindDefault && floor != nullptr) {
        mRoomCeiling->replaceLayers(floor->getDefaultRoom()->getRoomCeiling().getLayers());
        clearCeilingPlatform();
    }
    const genPlanInfo* const information = floor != nullptr ? floor->getGenInfo() : nullptr;
    if (version < kFirstVersionWithFinishMaterials && information != nullptr) {
        giveLayersMaterial(*mRoomFloor, *information, kFloorFinishRole);
        giveLayersMaterial(*mRoomCeiling, *information, kCeilingFinishRole);
    }
}

// A deck room of a file before version 1705 is a framed deck only when its deck flag is set; its parameters
// then hold deck properties and it loses its floor finish. Without the flag it becomes a balcony, named by
// its old type name in capitals when it used the type name.
void Room::settleOldDeck()
{
    if (mDeckFlag) {
        LegacyRoomParam& parameters = getLegacyParams();
        if (!parameters.deck)
            parameters.deck = std::make_unique<DeckProperties>();
        mRoomFloor->replaceLayers({});
        return;
    }
    if (mUseTypeName) {
        mUseTypeName = false;
        mRoomName = room_upgrade::upperCased(getRoomTypeName(mRoomType));
    }
    mRoomType = kBalcony;
}

// Before version 1710 the deck properties came with the parameters: a deck room takes them over, any other
// room has none.
void Room::takeLegacyDeck()
{
    if (mRoomType != kDeck)
        mDeckProperties.reset();
    else if (mLegacyParam)
        mDeckProperties = mLegacyParam->takeDeck();
}

// Kind rooms of a floor follow the floor default room's heights; elevations beyond 1e10 are unset values
// that the floor default room's take over.
void Room::settleOldElevations()
{
    plan* const floor = getFloor();
    if (floor == nullptr)
        return;
    const Room& floorDefault = *floor->getDefaultRoom();
    if (mIsKindDefault) {
        setFloorElevation(true, floorDefault.mFloorElevation);
        setCeilingHeight(true, floorDefault.mCeilingHeight);
    }
    if (std::fabs(getFloorElevation()) > room_upgrade::kLargestElevation)
        setFloorElevation(true, floorDefault.mFloorElevation);
    if (std::fabs(getCeilingElevation()) > room_upgrade::kLargestElevation)
        setCeilingHeight(true, floorDefault.mCeilingHeight);
}
