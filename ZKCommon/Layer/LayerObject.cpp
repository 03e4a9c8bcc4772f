#include "ZKCommon/Layer/LayerObject.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Layer/LayerOwner.h"

namespace layer_object_detail {

constexpr const char* kSourceName = "LayerObject";
constexpr int kNoLayerStorageLine = 33;
constexpr long kNoLayerStorageError = 314002641;

} // namespace layer_object_detail

LayerObject::~LayerObject() = default;

LayerID LayerObject::getDefaultLayerIndex() const
{
    return LayerID(0);
}

void LayerObject::getAllLayerIndices(std::set<LayerID>& layers) const
{
    layers.insert(getLayerIndex());
}

const LayerObject& LayerObject::getParentWithLayer() const
{
    return *this;
}

LayerObject& LayerObject::getParentWithLayer()
{
    return *this;
}

LayerID LayerObject::getRawLayerIndex() const
{
    return kDefaultLayer;
}

void LayerObject::setRawLayerIndex(LayerID /*layer*/)
{
    error::MessagingSystem::control().internalErrorDisplay(layer_object_detail::kSourceName,
                                                           layer_object_detail::kNoLayerStorageLine,
                                                           layer_object_detail::kNoLayerStorageError);
}

LayerID LayerObject::getLayerIndex() const
{
    const LayerObject& parent = getParentWithLayer();
    const LayerID raw = parent.getRawLayerIndex();
    return raw == kDefaultLayer ? parent.getDefaultLayerIndex() : raw;
}

void LayerObject::setLayerIndex(LayerID layer)
{
    LayerObject& parent = getParentWithLayer();
    parent.setRawLayerIndex(layer == getDefaultLayerIndex() ? LayerID(kDefaultLayer) : layer);
}

void LayerObject::turnOnLayers(LayerOwner& owner) const
{
    std::set<LayerID> layers;
    getAllLayerIndices(layers);
    for (const LayerID& layer : layers)
        owner.setLayerDisplayed(layer, true);
}
