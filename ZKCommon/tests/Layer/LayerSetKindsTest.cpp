#include "ZKCommon/tests/support/LayerTestSupport.h"

#include "ZKCommon/Layer/LayerSetDefaults.h"
#include "ZKCommon/Layer/layerGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layer_set_kinds_test {

using layer_test_support::Bytes;
using layer_test_support::readFrom;
using layer_test_support::writtenBytes;
using testsupport::ByteBuilder;

class DefaultSetTest : public ::testing::Test
{
protected:
    DefaultSetTest() : group(nullptr, true) {}

    layerSet& current() { return group.getLayerSet(); }
    const layerSet& made(const std::string& name) { return *group.layerSets().at(name); }

    MainLayerGroup group;
};

TEST_F(DefaultSetTest, ALegacySectionSetKeepsAnnotationLayersAndTakesDisplayFrom3D)
{
    current().getLayer(-22).setColor(RGBColor(0, 255, 0));
    current().getLayer(-23).setColor(RGBColor(0, 255, 0));
    current().getLayer(-23).setLayerSpec3DLegacy(false);
    current().getLayer(-22).setLayerSpec3DLegacy(false);
    group.createDefaultLayerSet(kSectionViewLayerSet, "Section View Set", true);

    const layerSet& section = made("Section View Set");
    EXPECT_EQ(section.getLayer(-22).getColor(), RGBColor(0, 255, 0));
    EXPECT_TRUE(section.getLayer(-22).getLayerSpecDisplayed()) << "annotation layers are left alone";
    EXPECT_EQ(section.getLayer(-23).getColor(), RGBColor(0, 0, 0));
    EXPECT_FALSE(section.getLayer(-23).getLayerSpecDisplayed());
    EXPECT_FALSE(section.getLayer(3).getLayerSpecDisplayed()) << "layer 3 is out of 3-D views";
    EXPECT_EQ(group.getActiveLayerSetName(), "Default Set");
}

TEST_F(DefaultSetTest, ANewSectionSetTurnsEveryLayerBlackAndKeepsTheDisplay)
{
    current().getLayer(-22).setColor(RGBColor(0, 255, 0));
    group.createDefaultLayerSet(kSectionViewLayerSet, "Section View Set", false);
    const layerSet& section = made("Section View Set");
    for (const auto& [number, spec] : section) {
        SCOPED_TRACE(number.getValue());
        EXPECT_EQ(spec->getColor(), RGBColor(0, 0, 0));
        EXPECT_EQ(spec->getLineType(), 0);
        EXPECT_EQ(spec->getLayerSpecDisplayed(), current().getLayer(number).getLayerSpecDisplayed());
    }
}

TEST_F(DefaultSetTest, ACADDetailSetIsAnExactCopyAndTakenOrEmptyNamesAddNothing)
{
    current().getLayer(5).setColor(RGBColor(7, 8, 9));
    group.createDefaultLayerSet(kCADDetailLayerSet, "Details", false);
    layerSet expected(current());
    expected.setName("Details");
    EXPECT_EQ(made("Details"), expected);

    group.createDefaultLayerSet(kAllOffLayerSet, "Details", false);
    group.createDefaultLayerSet(kAllOffLayerSet, "", false);
    EXPECT_EQ(group.size(), 2u);
    EXPECT_EQ(made("Details"), expected);
}

TEST_F(DefaultSetTest, DetailSetsRenameTheirPolylineLayersUniquely)
{
    group.addLayer("Wall polyline", 1);
    group.createDefaultLayerSet(kWallDetailLayerSet, "Wall Detail Set", false);
    const layerSet& walls = made("Wall Detail Set");
    EXPECT_EQ(walls.getLayer(5).getName(), "Wall polyline");
    EXPECT_NE(walls.getLayer(33).getName(), "Wall polyline");
    EXPECT_TRUE(walls.getLayer(5).getLayerSpecLocked());
    EXPECT_FALSE(walls.getLayer(5).getLayerSpecDisplayed());

    group.createDefaultLayerSet(kTrussDetailLayerSet, "Truss Detail Set", false);
    const layerSet& trusses = made("Truss Detail Set");
    EXPECT_EQ(trusses.getLayer(8).getName(), "Truss polyline");
    EXPECT_EQ(trusses.getLayer(6).getName(), "Truss labels");
}

TEST_F(DefaultSetTest, ReferenceAndFootprintSetsShowOnlyOutlines)
{
    group.addLayer("Notes", 1);
    group.createDefaultLayerSet(kReferenceDisplayLayerSet, "Reference Display Set", false);
    group.createDefaultLayerSet(kPlanFootprintLayerSet, "Plan Footprint Set", false);
    struct Case
    {
        std::string set;
        std::int32_t layer;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{"Reference Display Set", -18, true},
                                           {"Reference Display Set", 16, true},
                                           {"Reference Display Set", -3, false},
                                           {"Reference Display Set", 33, false},
                                           {"Plan Footprint Set", 10, true},
                                           {"Plan Footprint Set", -18, false},
                                           {"Plan Footprint Set", 33, false}}) {
        SCOPED_TRACE(c.set + " " + std::to_string(c.layer));
        EXPECT_EQ(made(c.set).getLayer(c.layer).getLayerSpecDisplayed(), c.shown);
        EXPECT_FALSE(made(c.set).getLayer(c.layer).getIncludeInMaterialList());
    }
    EXPECT_EQ(made("Reference Display Set").getLayer(-3).getColor(), RGBColor(255, 0, 0));
    EXPECT_TRUE(made("Reference Display Set").getLayer(-3).getLayerSpecLocked());
}

TEST_F(DefaultSetTest, FramingSetsShowFramingAndKeepUserLayers)
{
    const LayerID notes = group.addLayer("Notes", 1);
    group.getLayerSet().getLayer(notes).setLayerSpecDisplayed(true);
    group.createDefaultLayerSet(kFramingLayerSet, "3D Framing Set", false);
    const layerSet& framing = made("3D Framing Set");
    EXPECT_TRUE(framing.getLayer(notes).getLayerSpecDisplayed());
    EXPECT_TRUE(framing.getLayer(3).getLayerSpecDisplayed());
    EXPECT_TRUE(framing.getLayer(-61).getLayerSpecDisplayed());
    EXPECT_FALSE(framing.getLayer(-23).getLayerSpecDisplayed());
    EXPECT_EQ(framing.getLayer(19).getColor(), RGBColor(0, 0, 0));
}

TEST(LayerSetDefaultsTest, NamesOfTheKinds)
{
    const LayerSetDefaults filled(false);
    EXPECT_EQ(filled.getLayerSetName(kCADDetailLayerSet), "");
    EXPECT_EQ(filled.getLayerSetName(kCameraViewLayerSet), "Camera View Set");
    EXPECT_EQ(filled.getLayerSetName(kAllOnLayerSet), "All On Set");
    EXPECT_EQ(filled.getLayerSetName(static_cast<defaultLayerSetType>(13)), "");
    EXPECT_EQ(LayerSetDefaults(true).getLayerSetName(kCameraViewLayerSet), "");

    LayerSetDefaults defaults(true);
    defaults.setLayerSetName(kAllOnLayerSet, "Mine");
    defaults.setLayerSetName(kCADDetailLayerSet, "CAD");
    EXPECT_EQ(defaults.getLayerSetName(kAllOnLayerSet), "All On Set");
    EXPECT_EQ(defaults.getLayerSetName(kCADDetailLayerSet), "CAD");
}

TEST(LayerSetDefaultsTest, StreamsTheSlotsInTheirStoredOrder)
{
    // The kinds whose slots are stored 1st, 2nd, ... 10th.
    const std::vector<defaultLayerSetType> storedOrder = {
        kAerialViewLayerSet, kPlanFootprintLayerSet, kFramingLayerSet, kReferenceDisplayLayerSet,
        kCameraViewLayerSet, kCADDetailLayerSet, kSectionViewLayerSet, kTrussDetailLayerSet,
        kWallDetailLayerSet, kPrintModelLayerSet};
    LayerSetDefaults defaults(true);
    ByteBuilder expected;
    for (std::size_t index = 0; index < storedOrder.size(); ++index) {
        const std::string name = "S" + std::to_string(index);
        defaults.setLayerSetName(storedOrder[index], name);
        expected.str(name);
    }
    EXPECT_EQ(writtenBytes(defaults), expected.bytes());

    LayerSetDefaults read(false);
    readFrom(read, expected.bytes(), currentStreamVersion);
    EXPECT_EQ(read, defaults);
}

} // namespace layer_set_kinds_test
