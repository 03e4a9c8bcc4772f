#include "ZKCommon/Layer/StandardLayerLookup.h"

#include "ZKCommon/Layer/layerGroup.h"

MainLayerGroup& StandardLayerLookup::getDefaultLayerGroup() const
{
    return layerGroup::getDefaultLayerGroup();
}

const layerSet& StandardLayerLookup::getLayerSet(const layerGroup& group) const
{
    return group.getLayerSet();
}

layerSet& StandardLayerLookup::getLayerSet(layerGroup& group) const
{
    return group.getLayerSet();
}

const layerSpec& StandardLayerLookup::getLayer(const layerSet& set, LayerID id) const
{
    return set.getLayer(id);
}

layerSpec& StandardLayerLookup::getLayer(layerSet& set, LayerID id) const
{
    return set.getLayer(id);
}

bool StandardLayerLookup::isLocked(const layerSpec& spec) const
{
    return spec.getLayerSpecLocked();
}

bool StandardLayerLookup::isDisplayed(const layerSpec& spec) const
{
    return spec.getLayerSpecDisplayed();
}

void StandardLayerLookup::setDisplayed(layerSpec& spec, bool displayed) const
{
    spec.setLayerSpecDisplayed(displayed);
}

const LineAttributes& StandardLayerLookup::getLineAttributes(const layerSpec& spec) const
{
    return spec.getLineAttributes();
}

void installStandardLayerLookup()
{
    static const StandardLayerLookup lookup;
    LayerLookup::install(&lookup);
}
