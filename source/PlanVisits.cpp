// The walks over the objects of a floor, in the fixed container order that picking, collecting and the
// document-wide visits rely on.

#include "source/Plan.h"

#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/picture.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/OtherObjects/FaceObject.h"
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

} // namespace plan_visits

void plan::visitObjects(const std::function<void(lobject*)>& function)
{
    visitStoredObjects(function);
    visitDrawingObjects(function);
}

void plan::visitStoredObjects(const std::function<void(lobject*)>& function)
{
    using plan_visits::visitEach;
    visitEach(walls, function);
    for (cabinet* item : cabinets)
        if (item != nullptr && !item->isArchitecturalBlock())
            function(item);
    for (cabinet* item : cabinets)
        if (item != nullptr && item->isArchitecturalBlock())
            function(item);
    std::vector<lobject*> electricalObjects;
    collectElectricals(electricalObjects);
    visitEach(electricalObjects, function);
    visitEach(indexedObjects, function);
    visitEach(ownedObjects, function);
    visitEach(rooms, function);
}

void plan::visitDrawingObjects(const std::function<void(lobject*)>& function)
{
    using plan_visits::visitEach;
    visitPictureObjects(function);
    visitEach(angularDimensions, function);
    visitEach(dimensionLines, function);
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
    visitStoredObjects(offer);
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
