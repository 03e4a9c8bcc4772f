#pragma once
// RoofFascia: the fascia of a roof plane, the boards along the edges that get one and the rim lining of the
// plane's skylight holes, kept as one solid. It belongs to the plane (not one of its layers) and points back
// at it. So far it holds its data; the boards are put together by the fascia builder.

#include "ZKModel/Shape/ObjectLayer.h"

class Roof;

class RoofFascia : public ObjectLayer
{
public:
    RoofFascia() = default;
    // Copies the layer description; no plane.
    RoofFascia(const RoofFascia& other) : ObjectLayer(other) {}
    RoofFascia& operator=(const RoofFascia&) = delete;
    ~RoofFascia() override;

    // Fascia layer fields and edge list from another fascia; the plane stays.
    void assignFrom(const RoofFascia& other);

    Roof* getRoof() const { return mRoof; }
    void setRoof(Roof* roof) { mRoof = roof; }

    // "Roofing", as roof layers.
    short getMaterialCategory() const override { return 9; }
    ObjectLayer* getNeighbourLayer() const override { return nullptr; }
    double calcAreaOfThinLayer(polyLine*) const override { return 0.0; }
    // The boards come from the fascia builder; until it has run the solid stays empty.
    void buildSolid() const override;
    ModelObject* getOwner() const override;
    bool hasSheetFasteners() const override { return false; }

private:
    Roof* mRoof = nullptr;
};
