// The layers the model tests install: real layer specs under the display and lock states the tests set.

#include <gtest/gtest.h>

#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace fake_layers_test {

TEST(FakeLayersTest, SpecsCarryTheStandardLayerDataAndTheStatesTheTestSets)
{
    model_test_support::FakeLayers layers;
    const LayerLookup& lookup = LayerLookup::get();
    layerSet& set = lookup.getLayerSet(lookup.getDefaultLayerGroup());
    const layerSet& standard = layerSet::getDefaultLayerSet();

    for (const std::int32_t number : {1, 7, 20}) {
        const layerSpec& spec = lookup.getLayer(set, LayerID(number));
        EXPECT_EQ(spec.getLayerNumber(), LayerID(number));
        EXPECT_EQ(spec.getName(), standard.getLayer(LayerID(number)).getName()) << number;
        EXPECT_TRUE(lookup.getLineAttributes(spec) == standard.getLayer(LayerID(number)).getLineAttributes())
            << number;
    }

    layers[7].displayed = false;
    layers[7].locked = true;
    layerSpec& seven = lookup.getLayer(set, LayerID(7));
    EXPECT_FALSE(lookup.isDisplayed(seven));
    EXPECT_TRUE(lookup.isLocked(seven));
    EXPECT_FALSE(seven.getLayerSpecDisplayed());
    EXPECT_TRUE(seven.getLayerSpecLocked());
    lookup.setDisplayed(seven, true);
    EXPECT_TRUE(layers[7].displayed);

    // A number no set has gets a spec of its own, displayed and unlocked until the test says otherwise.
    const layerSpec& extra = lookup.getLayer(set, LayerID(5000));
    EXPECT_EQ(extra.getLayerNumber(), LayerID(5000));
    EXPECT_TRUE(lookup.isDisplayed(extra));
    EXPECT_FALSE(lookup.isLocked(extra));
}

} // namespace fake_layers_test
