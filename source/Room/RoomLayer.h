#pragma once
// RoomLayer: one material layer of a room's floor finish or ceiling finish. The finish that holds it is its
// owner; the layer's solid and area lie over the finish's area pieces, so a finish without pieces gives an
// empty solid and no area.

#include "ZKModel/Shape/ObjectLayer.h"

class RoomFloorCeiling;

class RoomLayer : public ObjectLayer
{
public:
    // Materials-list categories: "Wall Board", "Decks-Walks", "Flooring".
    static constexpr short kCeilingCategory = 12;
    static constexpr short kDeckFloorCategory = 25;
    static constexpr short kFloorCategory = 11;

    RoomLayer() = default;
    // Copies the layer's description; the copy has no owner until its finish takes it.
    RoomLayer(const RoomLayer& other) : ObjectLayer(other) {}
    RoomLayer& operator=(const RoomLayer& other);

    RoomFloorCeiling* getFinish() const { return mOwner; }
    void setFinish(RoomFloorCeiling* finish) { mOwner = finish; }

    short getMaterialCategory() const override;
    // The neighbour one step away from the room: a floor's next layer, a ceiling's previous one.
    ObjectLayer* getNeighbourLayer() const override;
    double calcAreaOfThinLayer(polyLine* clip) const override;
    void buildSolid() const override;
    ModelObject* getOwner() const override;
    bool hasSheetFasteners() const override { return false; }

private:
    RoomFloorCeiling* mOwner = nullptr;
};
