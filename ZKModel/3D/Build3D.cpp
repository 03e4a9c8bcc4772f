#include "ZKModel/3D/Build3D.h"

#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <shared_mutex>

#include "ZKCommon/Face/Face.h"
#include "ZKModel/3D/Plan3DInterface.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Material/MaterialObject.h"

namespace build3d_detail {

constexpr std::int16_t kNoMaterial = -32768;
constexpr std::int16_t kDescriptionMaterial = 255;
constexpr int kGlassDefaultId = 22;
constexpr int kDefaultMaterialCount = 43;

constexpr std::int16_t kWallType = 6;
constexpr std::int16_t kDoorType = 9;
constexpr std::int16_t kWindowType = 10;
constexpr std::int16_t kMulledUnitType = 55;

bool isOneOf(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool isBetween(int type, int low, int high)
{
    return low <= type && type <= high;
}

std::int16_t ownerType(const lobject* owner)
{
    return owner != nullptr ? owner->which() : std::int16_t(-1);
}

bool isGlassType(int type)
{
    return isOneOf(type, {83, 110, 111});
}

// Surface ids that depend on the kind of owner; -1 when the type has no such rule.
std::int32_t ownerDependentSurfaceId(int type, std::int16_t owner, bool secondMaterial)
{
    bool const door = owner == kDoorType;
    switch (type) {
    case FaceEnums::TrimSurface:
        return door ? 3 : 1;
    case FaceEnums::DoorSurface:
        return door ? 0 : 5;
    case FaceEnums::DoorSurfaceExt:
        return door ? 5 : 7;
    case FaceEnums::DoorGlass:
        return door ? 1 : 6;
    case FaceEnums::ExteriorTrim:
        return owner == kWindowType || owner == kMulledUnitType ? 3 : door ? 4 : 2;
    case FaceEnums::WallSurface:
    case FaceEnums::WallSurface2:
        return owner == kWallType && secondMaterial ? 1 : 0;
    default:
        return -1;
    }
}

std::int32_t fixedSurfaceId(int type)
{
    struct Row {
        std::initializer_list<int> types;
        std::int32_t id;
    };
    static const Row rows[] = {
        {{29, 32, 46, 50, 56, 63, 67, 84, 88, 95, 96, 104, 109}, 2},
        {{31, 33, 36, 55, 62, 97}, 1},
        {{45, 47, 57, 93}, 3},
        {{48, 58, 68, 107}, 4},
        {{35, 49, 59}, 5},
        {{30, 60, 110}, 6},
        {{106}, 7},
    };
    for (Row const& row : rows)
        if (isOneOf(type, row.types))
            return row.id;
    return 0;
}

int defaultIdOfType(int type)
{
    struct Row {
        std::initializer_list<int> types;
        int id;
    };
    static const Row rows[] = {
        {{36, 51, 52, 57, 77, 80}, 0},      {{40, 45, 105}, 3},         {{41, 107}, 4},
        {{42, 43}, 5},                      {{27, 30, 50}, 6},          {{64, 66, 108}, 7},
        {{78, 94, 95, 96, 97, 98, 112}, 8}, {{34, 68, 87}, 9},          {{31, 33, 37, 65}, 10},
        {{29, 32, 67}, 11},                 {{1}, 12},                  {{9}, 14},
        {{17}, 16},                         {{38, 39}, 18},             {{46, 47, 49, 58, 59}, 19},
        {{48, 56, 60, 104}, 20},            {{54, 61, 88, 89}, 21},     {{4, 35, 93, 110, 111}, 22},
        {{70, 83}, 23},                     {{71, 91}, 24},             {{84, 85, 86}, 25},
        {{99, 100, 101, 102, 103}, 26},     {{25}, 27},                 {{26}, 28},
        {{53}, 39},
    };
    for (Row const& row : rows)
        if (isOneOf(type, row.types))
            return row.id;
    return -1;
}

} // namespace build3d_detail

Build3D::Build3D(Plan3DGuard& sceneGuard) : guard(sceneGuard)
{
    std::shared_lock lock(guard.mutex());
    planInformation = guard.store().getPlanInformation();
}

void Build3D::addFace(Face* face, std::int32_t objectId, FaceEnums::Type type, std::int32_t surfaceId,
                      FaceInterface* owner, bool colour)
{
    if (face == nullptr)
        return;
    face->logExtSurface();
    face->link(owner);
    registerInScene({face});
    if (recording)
        tempTab.push_back(face);
    assignIds(*face, objectId, type, surfaceId, colour);
}

void Build3D::addFaces(const std::vector<Face*>& faces)
{
    std::vector<Face*> present;
    for (Face* face : faces) {
        if (face == nullptr)
            continue;
        face->logExtSurface();
        if (recording)
            tempTab.push_back(face);
        present.push_back(face);
    }
    registerInScene(present);
}

void Build3D::registerInScene(const std::vector<Face*>& faces)
{
    std::unique_lock lock(guard.mutex());
    Plan3DInterface& store = guard.store();
    for (Face* face : faces) {
        face->setSurfaceId(store.appendFace(face));
        face->setFloor(store.getFloorNumber());
    }
}

void Build3D::setUpSurfaceMaterial(Face* face, std::int32_t objectId, FaceEnums::Type type, std::int32_t surfaceId,
                                   bool colour)
{
    if (face != nullptr)
        assignIds(*face, objectId, type, surfaceId, colour);
}

void Build3D::assignIds(Face& face, std::int32_t objectId, FaceEnums::Type type, std::int32_t surfaceId, bool colour)
{
    face.setOwnerNumber(objectId);
    if (type != FaceEnums::UndefinedType)
        face.setFaceType(type);
    if (surfaceId != 0)
        face.setOwnerPart(surfaceId);
    if (colour && face.getFaceType() != FaceEnums::UndefinedType)
        colorSurface(face);
}

std::int32_t Build3D::genGetSurfObjectId(FaceEnums::Type type, const lobject* owner, std::int32_t surfaceId,
                                         bool secondMaterial)
{
    using namespace build3d_detail;
    if (type == FaceEnums::Gutter || type == FaceEnums::MoldingSurface || isBetween(type, 99, 103))
        return surfaceId;
    std::int32_t const byOwner = ownerDependentSurfaceId(type, ownerType(owner), secondMaterial);
    return byOwner >= 0 ? byOwner : fixedSurfaceId(type);
}

std::int32_t Build3D::getSurfObjectId(const Face& face, const lobject* owner)
{
    if (owner != nullptr) {
        std::int32_t const own = owner->getSurfaceIdOfFace(face);
        if (own != -1)
            return own;
    }
    return genGetSurfObjectId(face.getFaceType(), owner, face.getOwnerPart(), face.getAlternatePart());
}

int Build3D::getSurfDefaultId(const Face& face)
{
    return build3d_detail::defaultIdOfType(face.getFaceType());
}

bool Build3D::isWindowGlass(const Face& face, bool any)
{
    if (!build3d_detail::isGlassType(face.getFaceType()) || face.getLayerGated())
        return false;
    return any || (face.getGlazing() && !face.getOwnGlassMaterial());
}

void Build3D::colorSurface(Face& face)
{
    using namespace build3d_detail;
    if (applyGlassShortcut(face))
        return;
    if (face.getMaterial() < 0)
        applyOwnerMaterial(face);
    if (face.getMaterial() == kDescriptionMaterial) {
        std::shared_lock lock(guard.mutex());
        if (!guard.store().resolvesMaterialDescription(face))
            face.setMaterial(kNoMaterial);
    }
    if (face.getMaterial() == kNoMaterial)
        applyDefaultMaterial(face);
}

bool Build3D::applyGlassShortcut(Face& face)
{
    if (!face.getGlazing() || isWindowGlass(face, true) || face.getOwnGlassMaterial())
        return false;
    if (planInformation != nullptr) {
        std::shared_lock lock(guard.mutex());
        face.setMaterial(guard.store().getDefaultMaterial(build3d_detail::kGlassDefaultId));
    }
    return true;
}

void Build3D::applyOwnerMaterial(Face& face)
{
    using namespace build3d_detail;
    face.setMaterial(kNoMaterial);
    Plan3DInterface::FaceOwner owner;
    {
        std::shared_lock lock(guard.mutex());
        owner = guard.store().findFaceOwner(face);
    }
    if (owner.object == nullptr)
        return;
    auto const surfaceId = static_cast<unsigned>(getSurfObjectId(face, owner.object));
    // An object carrying its own material descriptions shows the description of the surface id.
    if (auto const* ownMaterials = dynamic_cast<const MaterialObject*>(owner.object)) {
        int const description = ownMaterials->getMaterialDescIndex(static_cast<int>(surfaceId));
        if (description >= 0) {
            face.setMaterial(static_cast<std::int16_t>(description));
            face.setMaterialFromDescription(true);
        }
    }
    if (face.getMaterial() < 0)
        face.setMaterial(owner.object->getMaterial(planInformation, surfaceId, true, true));
    if (isWindowGlass(face, true) && owner.object->getMaterial(planInformation, surfaceId, false, false) != kNoMaterial)
        face.setOwnGlassMaterial(true);
}

void Build3D::applyDefaultMaterial(Face& face)
{
    using namespace build3d_detail;
    if (planInformation == nullptr)
        return;
    int const defaultId = getSurfDefaultId(face);
    int const type = face.getFaceType();
    std::shared_lock lock(guard.mutex());
    Plan3DInterface const& store = guard.store();
    if (isBetween(defaultId, 0, kDefaultMaterialCount - 1))
        face.setMaterial(store.getDefaultMaterial(defaultId));
    else if (isOneOf(type, {55, 62, 75}))
        face.setMaterial(store.getDefaultRoomMaterial(true));
    else if (isOneOf(type, {63, 72, 73, 76, 79, 106}))
        face.setMaterial(store.getDefaultRoomMaterial(false));
}
