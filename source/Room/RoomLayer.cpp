#include "source/Room/RoomLayer.h"

#include "source/Room/Room.h"
#include "source/Room/RoomFloorCeiling.h"

#include <TopoDS_Shape.hxx>

RoomLayer& RoomLayer::operator=(const RoomLayer& other)
{
    setLayerIndex(other.getLayerIndex());
    setThickness(other.ObjectLayer::getThickness());
    setMaterialIndex(other.ObjectLayer::getMaterialIndex());
    setFillObject(other.ObjectLayer::getFillObject());
    setLayerAttribute(other.getLayerAttribute());
    setLayerFlag(other.ObjectLayer::getLayerFlag());
    setStateFlag(false);
    setSolidBuilt(false);
    return *this;
}

short RoomLayer::getMaterialCategory() const
{
    if (mOwner == nullptr || mOwner->isCeiling())
        return kCeilingCategory;
    return mOwner->getRoom().getRoomType() == kDeck ? kDeckFloorCategory : kFloorCategory;
}

ObjectLayer* RoomLayer::getNeighbourLayer() const
{
    if (mOwner == nullptr)
        return nullptr;
    const auto& layers = mOwner->getLayers();
    const long neighbour = getLayerIndex() + (mOwner->isCeiling() ? -1 : 1);
    if (neighbour < 0 || neighbour >= static_cast<long>(layers.size()))
        return nullptr;
    return const_cast<RoomLayer*>(&layers[static_cast<std::size_t>(neighbour)]);
}

double RoomLayer::calcAreaOfThinLayer(polyLine*) const
{
    return 0.0;
}

void RoomLayer::buildSolid() const
{
    if (isSolidBuilt())
        return;
    setShape(TopoDS_Shape());
    setSolidBuilt(true);
}

ModelObject* RoomLayer::getOwner() const
{
    return mOwner != nullptr ? &mOwner->getRoom() : nullptr;
}
