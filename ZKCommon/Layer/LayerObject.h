#pragma once
// LayerObject: the mix-in of every object that sits on a layer. An object stores a raw layer that may be
// kDefaultLayer, meaning "whatever layer my kind of object goes on by default"; getLayerIndex resolves it.
// An object that is part of another takes its layer from that object (getParentWithLayer).
//
// A class that stores a layer overrides getRawLayerIndex and setRawLayerIndex (and usually
// getDefaultLayerIndex); the base stores nothing and refuses to be put on a layer.

#include <set>

#include "ZKCommon/Layer/LayerID.h"

class LayerOwner;

class LayerObject
{
public:
    // The layer this kind of object goes on by default: layer 0 unless overridden.
    virtual LayerID getDefaultLayerIndex() const;
    // Adds every layer the object draws on; the base adds getLayerIndex().
    virtual void getAllLayerIndices(std::set<LayerID>& layers) const;

protected:
    // The object whose layer this one uses; the object itself unless overridden.
    virtual const LayerObject& getParentWithLayer() const;

public:
    virtual LayerObject& getParentWithLayer();
    virtual ~LayerObject();

protected:
    virtual LayerID getRawLayerIndex() const;
    virtual void setRawLayerIndex(LayerID layer);

public:
    // The layer the object is on: its parent's raw layer, or the parent's default layer when that is
    // kDefaultLayer.
    LayerID getLayerIndex() const;
    // Puts the object on a layer. Putting it on its own default layer stores kDefaultLayer, so the object
    // follows its kind's default layer when that changes.
    void setLayerIndex(LayerID layer);
    // Makes every layer the object draws on displayed in the owner's layer set.
    void turnOnLayers(LayerOwner& owner) const;
};
