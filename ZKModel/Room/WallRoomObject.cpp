#include "ZKModel/Room/WallRoomObject.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Room/RoomDLLInterface.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace wall_room_object_detail {

constexpr std::int16_t kNoMaterial = -32768;
constexpr unsigned kNoLayer = 255;
constexpr long kNonZeroIndex = 314007431;

bool isSet(std::int16_t material)
{
    return material != kNoMaterial;
}

// Equal within a relative tolerance of 10000 machine epsilons; values smaller than that count as equal.
bool nearlyEqual(double a, double b)
{
    const double tolerance = 10000.0 * 2.220446049250313e-16;
    const double size = std::max(std::fabs(a), std::fabs(b));
    if (size < tolerance)
        return true;
    return std::fabs(a - b) <= tolerance * size;
}

} // namespace wall_room_object_detail

wallRoomObject::~wallRoomObject() = default;

void wallRoomObject::setup(WallDLLInterface* wall, RoomDLLInterface* room, short typeIndex, short side)
{
    mHasFace = false;
    mFace = WallFaceFacts();
    mWall = wall;
    mRoom = room;
    mSide = side > 1 ? 0 : side;
    mWallTypeIndex = typeIndex;
}

void wallRoomObject::setup(WallFaceFacts const& face, WallDLLInterface* wall, RoomDLLInterface* room, short side)
{
    mHasFace = true;
    mFace = face;
    mWall = wall;
    mRoom = room;
    mSide = side > 1 ? (face.sideFlag ? 1 : 0) : side;
    mWallTypeIndex = 0;
    if (wall == nullptr)
        return;
    const std::optional<short> third = wall->getThirdDefinitionTypeIndex();
    const std::optional<short> ponyLower = wall->getPonyLowerTypeIndex();
    if (face.kind == kThirdDefinitionFaceKind && third)
        mWallTypeIndex = *third;
    else if (face.kind == kPonyLowerFaceKind && ponyLower)
        mWallTypeIndex = *ponyLower;
    else
        mWallTypeIndex = wall->getWallTypeIndex();
}

wallRoomObject::MaterialSource wallRoomObject::fallbackSource() const
{
    MaterialSource source;
    if (mRoom != nullptr && mRoom->getRoomKind() != RoomDLLInterface::kLivingKind)
        source.room = mRoom;
    else
        source.wall = mWall;
    return source;
}

std::int16_t wallRoomObject::defaultMaterial(const genPlanInfo* info) const
{
    unsigned code = kDefaultWallMaterial;
    if (mWall != nullptr && mWall->isFoundation())
        code = kDefaultFoundationMaterial;
    else if (mRoom != nullptr && mRoom->getRoomKind() == RoomDLLInterface::kLivingKind)
        code = kDefaultLivingRoomWallMaterial;
    const GenPlanInfoDLLInterface* const plan = GenPlanInfoDLLInterface::of(info);
    return plan != nullptr ? plan->getDefaultMaterial(code) : wall_room_object_detail::kNoMaterial;
}

std::pair<std::int16_t, wallRoomObject::MaterialSource> wallRoomObject::getMaterialAndSource(
    const genPlanInfo* info, unsigned index) const
{
    namespace detail = wall_room_object_detail;
    if (mWall == nullptr)
        return {defaultMaterial(info), fallbackSource()};
    const MaterialLayers* const layers = mWall->getWallTypeLayers(mWallTypeIndex);
    const int lineCount = layers != nullptr ? static_cast<int>(layers->getNumMaterialLayers()) : 2;
    const int lastLayer = layers != nullptr ? static_cast<int>(layers->getLastLayerIndex()) : 1;
    const int layer = mSide == 1 ? lineCount - 2 : (mHasFace ? mFace.layer : 0);
    const bool surfaceLayer = layer == 0 || layer + 1 == lastLayer;
    if (surfaceLayer) {
        const bool firstAndLast = layer == 0 && layer + 1 == lastLayer;
        const short surfaceSide = (layer != 0 || (firstAndLast && mSide != 0)) ? 1 : 0;
        const std::int16_t own = mWall->getSurfaceMaterial(surfaceSide);
        if (detail::isSet(own))
            return {own, MaterialSource{mWall, nullptr}};
        if (mRoom != nullptr) {
            const std::int16_t roomMaterial = mRoom->getMaterial(info, index, false, false);
            if (detail::isSet(roomMaterial))
                return {roomMaterial, MaterialSource{nullptr, mRoom}};
        }
    }
    if (layers != nullptr && layer >= 0 && static_cast<unsigned>(layer) != detail::kNoLayer) {
        const std::int16_t layerMaterial = layers->getMaterialLayer(static_cast<unsigned>(layer)).material;
        if (detail::isSet(layerMaterial))
            return {layerMaterial, fallbackSource()};
    }
    return {defaultMaterial(info), fallbackSource()};
}

std::int16_t wallRoomObject::getMaterial(const genPlanInfo* info, unsigned index, bool, bool) const
{
    if (index != 0)
        error::MessagingSystem::control().internalErrorDisplay("ZKModel/Room/WallRoomObject", __LINE__,
                                                               wall_room_object_detail::kNonZeroIndex);
    return getMaterialAndSource(info, index).first;
}

bool wallRoomObject::facePositionsDiffer() const
{
    const short code = mSide == 0 ? 1 : 4;
    return !wall_room_object_detail::nearlyEqual(mWall->getDefinitionFacePosition(1, code),
                                                 mWall->getDefinitionFacePosition(2, code));
}

bool wallRoomObject::surfaceLayerMaterialsDiffer() const
{
    const MaterialLayers* const main = mWall->getWallTypeLayers(mWall->getWallTypeIndex());
    const MaterialLayers* const lower = mWall->getWallTypeLayers(*mWall->getPonyLowerTypeIndex());
    if (main == nullptr || lower == nullptr)
        return false;
    auto surfaceLine = [this](MaterialLayers const& layers) {
        return mSide == 0 ? 0U : static_cast<unsigned>(layers.getLastLayerIndex()) - 1U;
    };
    return main->getLineMaterial(surfaceLine(*main)) != lower->getLineMaterial(surfaceLine(*lower));
}

bool wallRoomObject::isPonyMaterialDifferent() const
{
    namespace detail = wall_room_object_detail;
    if (mWall == nullptr || !mWall->getPonyLowerTypeIndex())
        return false;
    if (mSide != 0 && mSide != 1)
        return true;
    if (detail::isSet(mWall->getWallMaterial(nullptr, mSide != 0 ? 1 : 0)))
        return false;
    if (mRoom != nullptr && detail::isSet(mRoom->getMaterial(nullptr, 0, false, false)))
        return false;
    return facePositionsDiffer() || surfaceLayerMaterialsDiffer();
}
