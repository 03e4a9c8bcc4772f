#pragma once
// LayerOwner: anything that resolves a layer number to the look of that layer in its current layer set:
// documents, plans, views, drawing contexts and layer groups. A concrete owner supplies its layer group; the
// main group, the active set and the layer spec of a number follow from it unless the owner answers them itself.

#include <set>
#include <string>

#include "ZKCommon/Layer/LayerID.h"

class MainLayerGroup;
class layerGroup;
class layerSet;
class layerSpec;

class LayerOwner
{
public:
    LayerOwner() = default;
    LayerOwner(const LayerOwner&) = default;
    LayerOwner& operator=(const LayerOwner&) = default;
    virtual ~LayerOwner();

    // The document's main group; the process-wide default group for owners without a document.
    virtual const MainLayerGroup& getMainLayerGroup() const;
    virtual MainLayerGroup& getMainLayerGroup();
    virtual const layerGroup& getLayerGroup() const = 0;
    virtual layerGroup& getLayerGroup() = 0;
    // The active set of the owner's layer group.
    virtual const layerSet& getLayerSet() const;
    virtual layerSet& getLayerSet();
    // The spec of the number in the owner's layer set.
    virtual const layerSpec& getLayer(LayerID id) const;
    virtual layerSpec& getLayer(LayerID id);
    // Fills the layers that the owner's objects use and those that its default objects use; the base adds
    // none.
    virtual void setLayerUsage(std::set<LayerID>& used, std::set<LayerID>& usedByDefaults);
    // An empty title unless the owner has one.
    virtual const std::string& getTitle() const;
    // Whether the owner's layer sets are live (a layer group repairs the active set only for linked owners).
    virtual bool isLinked() const;

    bool isLayerLocked(LayerID id) const;
    // The display state in force, the set's display override applied.
    bool isLayerDisplayed(LayerID id) const;
    // Displayed and not locked.
    bool isLayerEditable(LayerID id) const;
    // Sets the layer's own display flag and answers the display state in force before the change.
    bool setLayerDisplayed(LayerID id, bool displayed);
};
