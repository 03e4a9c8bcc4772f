#pragma once
// LayerLookup: the steps by which a LayerOwner reaches the layer types: the layer group of owners that belong
// to no document, the active layer set of a group, the layer spec of a layer number in a set and the properties of
// a spec that the owner's helpers read and change.
//
// The layer types implement it once and install it before any owner resolves a layer (at start-up, on the
// user-interface thread). Until then every resolution throws std::logic_error.

#include "ZKCommon/Layer/LayerID.h"

class MainLayerGroup;
class layerGroup;
class layerSet;
class layerSpec;
class LineAttributes;

class LayerLookup
{
public:
    virtual ~LayerLookup() = default;

    // The process-wide group that answers for owners without a document.
    virtual MainLayerGroup& getDefaultLayerGroup() const = 0;
    // The group's active set.
    virtual const layerSet& getLayerSet(const layerGroup& group) const = 0;
    virtual layerSet& getLayerSet(layerGroup& group) const = 0;
    // The set's spec of the number (a fallback spec for a number the set lacks).
    virtual const layerSpec& getLayer(const layerSet& set, LayerID id) const = 0;
    virtual layerSpec& getLayer(layerSet& set, LayerID id) const = 0;

    virtual bool isLocked(const layerSpec& spec) const = 0;
    // The display state in force, the set's display override applied.
    virtual bool isDisplayed(const layerSpec& spec) const = 0;
    // Sets the layer spec's own display flag.
    virtual void setDisplayed(layerSpec& spec, bool displayed) const = 0;
    virtual const LineAttributes& getLineAttributes(const layerSpec& spec) const = 0;

    // Makes `lookup` (not owned; null to remove) the lookup of every owner.
    static void install(const LayerLookup* lookup);
    // The installed lookup; throws std::logic_error when there is none.
    static const LayerLookup& get();
};
