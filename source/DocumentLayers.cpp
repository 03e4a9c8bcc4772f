// The layer sets of a Document: its layers live in the plan information's main layer group (the application's
// default group without plan information); the document makes the standard sets of each kind there, hides
// the layers a new document starts without, and lets objects from other documents bring their layers.

#include "source/Document.h"

#include "ZKCommon/Layer/LayerSpecData.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "source/GenPlanInfo.h"

#include <array>
#include <cstdint>

namespace document_layers {

// The layers a new document shows turned off, by number.
constexpr std::array<std::int32_t, 12> kHiddenInNewDocument{1, 2, 3, 32, 31, 4, 5, -85, 8, 28, 29, 27};

} // namespace document_layers

const MainLayerGroup& Document::getMainLayerGroup() const
{
    return mGenInfo != nullptr ? mGenInfo->getLayerGroup() : layerGroup::getDefaultLayerGroup();
}

MainLayerGroup& Document::getMainLayerGroup()
{
    return mGenInfo != nullptr ? mGenInfo->getLayerGroup() : layerGroup::getDefaultLayerGroup();
}

const layerGroup& Document::getLayerGroup() const
{
    return getMainLayerGroup();
}

layerGroup& Document::getLayerGroup()
{
    return getMainLayerGroup();
}

std::string Document::getDefaultLayerSetName(defaultLayerSetType kind) const
{
    return mGenInfo != nullptr ? mGenInfo->getLayerSetDefaults().getLayerSetName(kind) : std::string();
}

void Document::createDefaultLayerSet(defaultLayerSetType kind, layerGroup& group) const
{
    std::string const name = getDefaultLayerSetName(kind);
    group.createDefaultLayerSet(kind, name, false);
    if (group.hasLayerSet(name))
        group.setActiveLayerSetName(name);
}

void Document::createOwnDefaultLayerSet(defaultLayerSetType kind, bool replace)
{
    if (mIsLayout)
        return;
    getMainLayerGroup().createDefaultLayerSet(kind, getDefaultLayerSetName(kind), replace);
}

void Document::createOwnDefaultLayerSets()
{
    for (int kind = kAerialViewLayerSet; kind <= kPrintModelLayerSet; ++kind)
        createOwnDefaultLayerSet(static_cast<defaultLayerSetType>(kind), false);
}

void Document::hideNewDocumentLayers()
{
    layerSet& active = getLayerSet();
    for (std::int32_t number : document_layers::kHiddenInNewDocument)
        active.getLayer(LayerID(number)).setLayerSpecDisplayed(false);
}

LayerID Document::addLayer(const AssociatedData& source, LayerID id)
{
    return getMainLayerGroup().addLayerFromDocument(
        source.lookupLayer(id), id,
        [this, &source](unsigned short lineType) { return addLineStyle(source, lineType); });
}

std::optional<LayerSpecData> Document::lookupLayer(LayerID id) const
{
    const layerSet& active = getMainLayerGroup().getLayerSet();
    if (!active.isValidLayerID(id))
        return std::nullopt;
    return active.getLayer(id).getSpecData();
}
