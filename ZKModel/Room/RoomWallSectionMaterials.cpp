// The materials of the wall surface that a room wall section faces.

#include "ZKModel/Room/RoomWallSection.h"

#include <optional>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/Room/RoomDLLInterface.h"
#include "ZKModel/Room/RoomWallSectionWall.h"
#include "ZKModel/Room/WallRoomObject.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace room_wall_section_materials_detail {

constexpr std::uint8_t kRailingSurfacesShown = 4;
constexpr const char* kSourcePath = "ZKModel/Room/RoomWallSection";
constexpr unsigned int kRoomPlanLine = 501;
constexpr unsigned int kRoomInformationLine = 503;
constexpr unsigned int kWallPlanLine = 515;
constexpr unsigned int kWallInformationLine = 517;
// The side bit of coverings seen from a section of direction 0, and of direction 1.
constexpr std::uint8_t kDirectionZeroCovering = 1;
constexpr std::uint8_t kDirectionOneCovering = 2;

// The plan information a room or wall needs for its coverings.
const genPlanInfo& requiredInformation(bool inFloorPlan, const genPlanInfo* information, const char* planCheck,
                                       unsigned int planLine, unsigned int informationLine)
{
    if (!inFloorPlan)
        NullPointerRaiser::Throw(planCheck, kSourcePath, planLine);
    if (information == nullptr)
        NullPointerRaiser::Throw("gInfo", kSourcePath, informationLine);
    return *information;
}

// Adds the materials of the coverings (of those covering one of the sides, when given).
void addCoverings(const std::vector<const WallCovering*>& coverings, const genPlanInfo& information,
                  std::optional<std::uint8_t> sideBits, std::set<std::int16_t>& materials)
{
    for (const WallCovering* covering : coverings) {
        if (covering == nullptr || (sideBits && (covering->getSideBits() & *sideBits) == 0))
            continue;
        const std::set<std::int16_t> shown = covering->getMaterials(information);
        materials.insert(shown.begin(), shown.end());
    }
}

} // namespace room_wall_section_materials_detail

std::set<std::int16_t> RoomWallSection::getMaterials() const
{
    using room_wall_section_materials_detail::kRailingSurfacesShown;
    std::set<std::int16_t> materials;
    auto* const wall = dynamic_cast<WallDLLInterface*>(mWall);
    if (mRoom == nullptr || wall == nullptr)
        return materials;
    const genPlanInfo* const information = mWall->getFloorPlanInformation();
    if (information == nullptr || (wall->isRailing() && (mWall->getRailingOptions() & kRailingSurfacesShown) == 0))
        return materials;
    wallRoomObject surface;
    surface.setup(wall, mRoom, wall->getWallTypeIndex(), getSide());
    materials.insert(surface.getMaterial(information, 0, true, true));
    if (const std::optional<short> lower = wall->getPonyLowerTypeIndex()) {
        surface.setup(wall, mRoom, *lower, getSide());
        materials.insert(surface.getMaterial(information, 0, true, true));
    }
    return materials;
}

std::set<std::int16_t> RoomWallSection::getWallcoveringMaterials() const
{
    using namespace room_wall_section_materials_detail;
    std::set<std::int16_t> materials;
    if (const auto* const room = dynamic_cast<const RoomWallCoverings*>(mRoom)) {
        const genPlanInfo& information =
            requiredInformation(room->standsInFloorPlan(), room->getPlanInformation(),
                                "roomPtr->getBasePlanPtrAs<plan>()", kRoomPlanLine, kRoomInformationLine);
        addCoverings(room->getWallCoverings(), information, std::nullopt, materials);
    }
    if (mWall != nullptr) {
        const genPlanInfo& information =
            requiredInformation(mWall->standsInFloorPlan(), mWall->getFloorPlanInformation(),
                                "wallPtr->getBasePlanPtrAs<plan>()", kWallPlanLine, kWallInformationLine);
        addCoverings(mWall->getWallCoverings(), information,
                     mDirection == 0 ? kDirectionZeroCovering : kDirectionOneCovering, materials);
    }
    return materials;
}
