// The walks over the objects of a floor, in the fixed container order that picking, collecting and the
// document-wide visits rely on.

#include "source/Plan.h"

#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "source/Room/Room.h"
#include "source/Wall/Wall.h"
#include "source/cabinet.h"

namespace plan_visits {

template <class Container>
void visitEach(const Container& container, const std::function<void(lobject*)>& function)
{
    for (auto* object : container)
        if (object != nullptr)
            function(object);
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
    visitPictureObjects(function);
    visitEach(angularDimensions, function);
    visitEach(dimensionLines, function);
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
