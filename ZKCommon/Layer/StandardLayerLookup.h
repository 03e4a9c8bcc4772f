#pragma once
// The layer lookup over the layer types (layerGroup, layerSet, layerSpec). The program installs it once at
// start-up, before any owner resolves a layer; test programs that resolve real layers install it too.

#include "ZKCommon/Layer/LayerLookup.h"

class StandardLayerLookup final : public LayerLookup
{
public:
    MainLayerGroup& getDefaultLayerGroup() const override;
    const layerSet& getLayerSet(const layerGroup& group) const override;
    layerSet& getLayerSet(layerGroup& group) const override;
    const layerSpec& getLayer(const layerSet& set, LayerID id) const override;
    layerSpec& getLayer(layerSet& set, LayerID id) const override;
    bool isLocked(const layerSpec& spec) const override;
    bool isDisplayed(const layerSpec& spec) const override;
    void setDisplayed(layerSpec& spec, bool displayed) const override;
    const LineAttributes& getLineAttributes(const layerSpec& spec) const override;
};

// Makes the one StandardLayerLookup of the process the lookup of every owner.
void installStandardLayerLookup();
