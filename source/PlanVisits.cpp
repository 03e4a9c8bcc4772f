// The walks over the objects of a floor, in the fixed container order that picking, collecting and the
// document-wide visits rely on.

#include "source/Plan.h"

#include "ZKModel/Block/ArchitecturalBlock.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/picture.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "source/FreePlanObject.h"
#include "source/Platform/Platform.h"
#include "source/Room/Room.h"
#include "source/Wall/Wall.h"
#include "source/cabinet.h"

#include <limits>

namespace plan_visits {

template <class Container>
void visitEach(const Container& container, const std::function<void(lobject*)>& function)
{
    for (auto* object : container)
        if (object != nullptr)
            function(object);
}

// The drawing objects of a floor or CAD plan: its picture's, its angular dimensions, its dimension lines.
void visitDrawingsOf(basePlan& owner, const std::function<void(lobject*)>& function)
{
    if (const picture* drawing = owner.getPicture())
        visitEach(drawing->getCADList(), function);
    visitEach(owner.getAngularDimensionList(), function);
    visitEach(owner.getDimList(), function);
}

// What each kind of visit walks beyond the containers every kind walks.
struct VisitSteps
{
    bool enterBlocks;
    bool platforms;
    bool heldDrawings;
};

VisitSteps stepsOf(plan::ObjectVisitKind kind)
{
    switch (kind) {
    case plan::ObjectVisitKind::BoundCall:
    case plan::ObjectVisitKind::MemberFunction:
        return {false, true, false};
    case plan::ObjectVisitKind::Function:
        return {false, false, false};
    default:
        return {true, true, true};
    }
}

ArchitecturalBlock* blockOf(lobject& object)
{
    return object.isArchitecturalBlock() ? dynamic_cast<ArchitecturalBlock*>(object.getArchitecturalBlockComponent())
                                         : nullptr;
}

// The members of a block: its member cabinets, each nested block walked right after it, then its other
// members. The CAD object of a member is the member itself, so each is visited once, where it is met.
void walkBlock(const ArchitecturalBlock& block, const std::function<void(lobject*)>& function)
{
    for (lobject* member : block.getCabinetMembers()) {
        if (member == nullptr)
            continue;
        function(member);
        if (ArchitecturalBlock* nested = blockOf(*member))
            walkBlock(*nested, function);
    }
    for (ArchitecturalBlockComponent* component : block.getComponentMembers())
        if (component != nullptr)
            function(&component->getComponentObject());
}

template <class Container>
std::vector<lobject*> listed(const Container& container)
{
    std::vector<lobject*> objects;
    visitEach(container, [&objects](lobject* object) { objects.push_back(object); });
    return objects;
}

} // namespace plan_visits

void plan::visitObjects(const std::function<void(lobject*)>& function)
{
    visitStoredObjects(function, false);
    visitDrawingObjects(function);
}

void plan::visitStoredObjects(const std::function<void(lobject*)>& function, bool enterBlocks)
{
    using namespace plan_visits;
    visitEach(walls, function);
    for (cabinet* item : cabinets)
        if (item != nullptr && !item->isArchitecturalBlock())
            function(item);
    for (cabinet* item : cabinets) {
        if (item == nullptr || !item->isArchitecturalBlock())
            continue;
        function(item);
        if (ArchitecturalBlock* block = blockOf(*item); block != nullptr && enterBlocks)
            walkBlock(*block, function);
    }
    std::vector<lobject*> electricalObjects;
    collectElectricals(electricalObjects);
    visitEach(electricalObjects, function);
    visitEach(indexedObjects, function);
    visitEach(ownedObjects, function);
    visitEach(rooms, function);
}

void plan::visitDrawingObjects(const std::function<void(lobject*)>& function)
{
    plan_visits::visitDrawingsOf(*this, function);
}

void plan::visitAllObjects(const std::function<void(lobject*)>& function, ObjectVisitKind kind)
{
    using namespace plan_visits;
    const VisitSteps steps = stepsOf(kind);
    visitStoredObjects(function, steps.enterBlocks);
    if (steps.platforms)
        for (const std::shared_ptr<Platform>& platform : platforms)
            if (platform != nullptr)
                function(platform.get());
    visitDrawingObjects(function);
    if (!steps.heldDrawings)
        return;
    for (cadPlan* held : cadPlans)
        if (held != nullptr)
            visitDrawingsOf(*held, function);
    for (const std::unique_ptr<FreePlanObject>& entry : freeObjects)
        if (entry != nullptr && entry->getObject() != nullptr)
            function(entry->getObject());
}

Room* plan::findRoomAt(const location& at, bool anyRoom)
{
    FindInfoParameters search(std::numeric_limits<double>::max());
    search.mPlan = this;
    search.mLayerSet = &getLayerSet();
    search.mLocation = at;
    search.mFindLocked = true;
    search.mFindHidden = true;
    for (Room* room : rooms)
        if (room != nullptr)
            search(*room);
    FindInfoResult found;
    search.nextObject(found);
    // The search takes every distance, so a room that is not near comes back as not near.
    auto* room = found.mDistance != FindInfoResult::kNotNear ? dynamic_cast<Room*>(found.mObject) : nullptr;
    return room != nullptr && (anyRoom || room->getRoomType() != 0) ? room : nullptr;
}

void plan::collectShownFaceObjects(std::set<FaceObject*>& faceObjects, const layerSet& layers)
{
    auto const offer = [&faceObjects, &layers](lobject* object) {
        auto* faceObject = dynamic_cast<FaceObject*>(object);
        if (faceObject != nullptr && !faceObject->getSuppressPlanNotification() &&
            faceObject->includeInTemporaryFaces() && layers.getLayer(object->getLayerIndex()).getLayerSpecDisplayed())
            faceObjects.insert(faceObject);
    };
    visitStoredObjects(offer, false);
    for (const std::shared_ptr<Platform>& platform : platforms)
        if (platform != nullptr)
            offer(platform.get());
    visitDrawingObjects(offer);
}

void plan::visitPictureObjects(const std::function<void(lobject*)>& function)
{
    if (mPicture != nullptr)
        plan_visits::visitEach(mPicture->getCADList(), function);
}

void plan::collectElectricals(std::vector<lobject*>& objects)
{
    objects.assign(electricals.begin(), electricals.end());
}

void plan::getAllObjects(std::vector<lobject*>& objects)
{
    objects.clear();
    visitObjects([&objects](lobject* object) { objects.push_back(object); });
}

std::vector<lobject*> plan::getDimensionGroupObjects(DimensionGroup group) const
{
    using plan_visits::listed;
    switch (group) {
    case DimensionGroup::kWalls:
        return listed(walls);
    case DimensionGroup::kCabinets:
        return listed(cabinets);
    case DimensionGroup::kRooms:
        return listed(rooms);
    case DimensionGroup::kElectrical:
        return listed(electricals);
    case DimensionGroup::kOpenings:
        // The floor's openings stand in its walls' opening lists, which walls do not keep yet.
        break;
    }
    return {};
}
