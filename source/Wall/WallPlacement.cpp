// A wall entering and leaving its floor, deleted by the user and brought up to date after a change.

#include "source/Wall/Wall.h"

#include "ZKModel/Wall/ConnectWall.h"
#include "ZKModel/Wall/WallVertex.h"
#include "source/Plan.h"
#include "source/Wall/WallPart.h"

namespace wall_placement_detail {

constexpr short kUpdateJoins = 0x2;
constexpr short kOpeningsUpdated = 0x8;

// The wall that meets this one end to end at its end joint, and where that joint was.
struct EndPartner
{
    TrelmUUID id;
    short end;
    location joint;
};

std::optional<EndPartner> endPartner(const Wall& wall, short end)
{
    const std::shared_ptr<WallVertex> vertex = wall.getVertex(end);
    if (!vertex || vertex->getWalls().size() != 2)
        return std::nullopt;
    WallDLLInterface* const other =
        vertex->getWalls().front() == &wall ? vertex->getWalls().back() : vertex->getWalls().front();
    const short otherEnd = other->whichEnd(vertex.get());
    if (otherEnd == 2)
        return std::nullopt;
    return EndPartner{other->getWallID(), otherEnd, vertex->getPoint()};
}

// A partner left alone at its joint reaches to where the joint was.
void extendToFormerJoint(WallFloorInterface& floor, const EndPartner& partner)
{
    WallDLLInterface* const wall = floor.findWall(partner.id);
    const std::shared_ptr<WallVertex> vertex = wall != nullptr ? wall->getVertex(partner.end) : nullptr;
    if (vertex && vertex->isFree())
        wall->moveEnd(partner.end, partner.joint);
}

} // namespace wall_placement_detail

void Wall::enterFloor(plan& floor)
{
    if (getFloorPlan() == &floor && planIndex != -1)
        return;
    leavePlan();
    setBasePlanPtrImpl(&floor);
    planIndex = static_cast<std::int32_t>(floor.getWalls().add(this));
}

void Wall::placeInPlanImpl(basePlan& target, const AssociatedData& data, basePlan* from)
{
    plan* const floor = dynamic_cast<plan*>(&target);
    if (floor == nullptr || (getFloorPlan() == floor && planIndex != -1))
        return;
    const plan* const source = dynamic_cast<plan*>(from);
    if (source != nullptr && &source->getDocument() != &floor->getDocument())
        for (WallPart* part : {mainPart.get(), secondPart.get(), static_cast<WallPart*>(footing.get())})
            if (part != nullptr)
                part->remapWallType(source->getGenInfo(), floor->getGenInfo());
    enterFloor(*floor);
    for (ObjectList* objects : {&openings, &attachedObjects})
        for (const auto& object : *objects)
            object->placeInPlan(target, data, from);
}

void Wall::removeFromPlanList()
{
    disconnect();
    removeFromPlanIndex();
}

void Wall::removeFromPlanIndex()
{
    leavePlan();
}

void Wall::doEditDelete()
{
    using namespace wall_placement_detail;
    plan* const floor = getFloorPlan();
    if (floor == nullptr)
        return;
    std::vector<EndPartner> partners;
    for (short end = 0; end < 2; ++end)
        if (const std::optional<EndPartner> partner = endPartner(*this, end))
            partners.push_back(*partner);
    ModelObject::doEditDelete();
    for (const EndPartner& partner : partners)
        extendToFormerJoint(*floor, partner);
}

short Wall::updateObject(short how)
{
    using namespace wall_placement_detail;
    ModelObject::updateObject(how);
    if (settings.updateSuspended || !isRegistered() || (how & kUpdateJoins) == 0)
        return 0;
    if ((how & kOpeningsUpdated) == 0)
        for (const auto& opening : openings)
            opening->updateObject(static_cast<short>(how | kOpeningsUpdated));
    settings.optionBit9 = false;
    plan* const floor = getFloorPlan();
    floor->markRoomsOutOfDate();
    pendingPostUpdate = true;
    if (skipConnectOnce)
        skipConnectOnce = false;
    else
        ConnectWall{*this};
    return 0;
}
