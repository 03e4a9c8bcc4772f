#include "source/Roof/RoofFascia.h"

#include "source/Roof/Roof.h"

RoofFascia::~RoofFascia() = default;

void RoofFascia::assignFrom(const RoofFascia& other)
{
    if (this != &other)
        assignLayerDescription(*this, other);
}

void RoofFascia::buildSolid() const
{
    setSolidBuilt(true);
}

ModelObject* RoofFascia::getOwner() const
{
    return mRoof;
}
