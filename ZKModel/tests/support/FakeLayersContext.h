#pragma once
// A recording drawing context for tests that install a layer lookup of real layer specs (FakeLayers, the
// standard lookup): the specs it hands out are the installed lookup's, so code that reads a spec through the
// lookup or through the layer record's own fields reads a whole layer spec. Its own test layers still give the pen
// of the selected layer.

#include "ZKCommon/Layer/LayerLookup.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"

#include <string>

namespace model_test_support {

class FakeLayersContext : public drawing_context_test::TestContext
{
public:
    const layerSpec& getLayer(LayerID id) const override { return installedLayer(id); }
    layerSpec& getLayer(LayerID id) override { return installedLayer(id); }
    // Selecting a spec selects the test layer of its number.
    void selectLayer(layerSpec& layer, const std::string& nameExt) override
    {
        TestContext::selectLayer(drawing_context_test::asSpec(layers.at(layer.getLayerNumber().getValue())), nameExt);
    }
    // A group of no owner: its sets are those of the process-wide group.
    const layerGroup& getLayerGroup() const override { return mGroup; }
    layerGroup& getLayerGroup() override { return mGroup; }

private:
    static layerSpec& installedLayer(LayerID id)
    {
        const LayerLookup& lookup = LayerLookup::get();
        return lookup.getLayer(lookup.getLayerSet(lookup.getDefaultLayerGroup()), id);
    }

    layerGroup mGroup{nullptr};
};

} // namespace model_test_support
