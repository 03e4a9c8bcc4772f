#include "ZKCommon/Colors/LineAttributesSource.h"

#include "ZKCommon/Layer/LayerLookup.h"
#include "ZKCommon/Layer/LayerOwner.h"

const LineAttributes& LineAttributesSource::getLineAttributes(std::int32_t layerIndex) const
{
    return LayerLookup::get().getLineAttributes(mOwner.getLayer(LayerID(layerIndex)));
}
