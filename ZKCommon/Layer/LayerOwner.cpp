#include "ZKCommon/Layer/LayerOwner.h"

#include "ZKCommon/Layer/LayerLookup.h"

LayerOwner::~LayerOwner() = default;

const MainLayerGroup& LayerOwner::getMainLayerGroup() const
{
    return LayerLookup::get().getDefaultLayerGroup();
}

MainLayerGroup& LayerOwner::getMainLayerGroup()
{
    return LayerLookup::get().getDefaultLayerGroup();
}

const layerSet& LayerOwner::getLayerSet() const
{
    return LayerLookup::get().getLayerSet(getLayerGroup());
}

layerSet& LayerOwner::getLayerSet()
{
    return LayerLookup::get().getLayerSet(getLayerGroup());
}

const layerSpec& LayerOwner::getLayer(LayerID id) const
{
    return LayerLookup::get().getLayer(getLayerSet(), id);
}

layerSpec& LayerOwner::getLayer(LayerID id)
{
    return LayerLookup::get().getLayer(getLayerSet(), id);
}

void LayerOwner::setLayerUsage(std::set<LayerID>& /*used*/, std::set<LayerID>& /*usedByDefaults*/)
{
}

const std::string& LayerOwner::getTitle() const
{
    static const std::string noTitle;
    return noTitle;
}

bool LayerOwner::isLinked() const
{
    return true;
}

bool LayerOwner::isLayerLocked(LayerID id) const
{
    return LayerLookup::get().isLocked(getLayer(id));
}

bool LayerOwner::isLayerDisplayed(LayerID id) const
{
    return LayerLookup::get().isDisplayed(getLayer(id));
}

bool LayerOwner::isLayerEditable(LayerID id) const
{
    return isLayerDisplayed(id) && !isLayerLocked(id);
}

bool LayerOwner::setLayerDisplayed(LayerID id, bool displayed)
{
    const LayerLookup& lookup = LayerLookup::get();
    layerSpec& spec = getLayer(id);
    const bool wasDisplayed = lookup.isDisplayed(spec);
    lookup.setDisplayed(spec, displayed);
    return wasDisplayed;
}
