#include "ZKCommon/tests/support/LayerTestSupport.h"

#include "ZKCommon/Layer/layerSet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace built_in_layers_test {

RGBColor paletteColour(int index)
{
    return RGBDefaultColor::getDefaultColor(index, false);
}

struct Look
{
    std::int32_t layer;
    RGBColor colour;
    unsigned short lineType = 0;
    bool displayed = true;
    bool materials = true;
    bool locked = false;
    bool threeD = true;
    bool reference = false;
    bool selected = false;
};

std::string describe(const Look& look)
{
    return "layer " + std::to_string(look.layer);
}

TEST(BuiltInLayersTest, ANewSetGivesEachBuiltInLayerItsLook)
{
    const std::vector<Look> looks = {
        {14, paletteColour(13), 1, false, true, true},
        {19, RGBColor(128, 64, 0)},
        {0, RGBColor(0, 0, 0), 0, true, true, false, true, false, true},
        {31, RGBColor(0, 0, 0), 0, false},
        {32, RGBColor(0, 0, 0)},
        {-86, RGBColor(128, 64, 0), 0, false, true, true},
        {-88, RGBColor(0, 64, 128)},
        {-85, paletteColour(9), 3},
        {-84, paletteColour(11), 0, false},
        {-77, paletteColour(11)},
        {-76, paletteColour(2)},
        {-71, paletteColour(4), 1},
        {-56, RGBColor(0, 0, 0), 0, false, false, false, false},
        {-57, RGBColor(0, 0, 0), 0, true, false},
        {-50, paletteColour(11)},
        {-38, paletteColour(2), 2},
        {3, RGBColor(0, 0, 0), 0, true, true, false, false},
        {16, RGBColor(0, 0, 0), 0, true, true, false, true, true},
        {24, RGBColor(192, 96, 0)},
        {28, paletteColour(2), 3},
        {29, paletteColour(7)},
        {-61, RGBColor(0, 0, 0)},
        {-65, RGBColor(0, 0, 0)},
        {-24, RGBColor(0, 0, 0)},
    };
    const layerSet set;
    for (const Look& look : looks) {
        SCOPED_TRACE(describe(look));
        const layerSpec& spec = set.getLayer(look.layer);
        EXPECT_EQ(spec.getColor(), look.colour);
        EXPECT_EQ(spec.getLineWeight(), 1);
        EXPECT_EQ(spec.getLineType(), look.lineType);
        EXPECT_EQ(spec.getLayerSpecDisplayed(), look.displayed);
        EXPECT_EQ(spec.getIncludeInMaterialList(), look.materials);
        EXPECT_EQ(spec.getLayerSpecLocked(), look.locked);
        EXPECT_EQ(spec.getLayerSpec3DLegacy(), look.threeD);
        EXPECT_EQ(spec.getlayerSpecRefLegacy(), look.reference);
        EXPECT_EQ(spec.getSelected(), look.selected);
    }
}

TEST(BuiltInLayersTest, LayerZeroIsTheOnlySelectedLayerAndNamesAreTheDefaultNames)
{
    const layerSet set;
    int selected = 0;
    for (const auto& entry : set)
        selected += entry.second->getSelected() ? 1 : 0;
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(set.getLayer(-88).getName(), "Text,  Markers");
    EXPECT_EQ(set.getLayer(32).getName(), "Footings, Post");
    EXPECT_EQ(set.getLayer(-66).getName(), "Roofs, Frieze Moldings");
}

// A set as an old file may leave it: every built-in layer grey, hidden, out of 3-D views, with a few
// marks that show which upgrade steps ran.
class UpgradeTest : public ::testing::Test
{
protected:
    UpgradeTest()
    {
        for (const auto& entry : set) {
            layerSpec& spec = *entry.second;
            spec.setColor(kGrey);
            spec.setLayerSpecDisplayed(false);
            spec.setLayerSpec3DLegacy(false);
            spec.setName("old " + std::to_string(entry.first.getValue()));
        }
        set.getLayer(3).setLineType(5);
        set.getLayer(-6).setLayerSpec3DLegacy(true);
        set.getLayer(10).setLayerSpec3DLegacy(true);
        set.getLayer(-23).setLayerSpecDisplayed(true);
    }

    static inline const RGBColor kGrey{90, 90, 90};
    layerSet set;
};

TEST_F(UpgradeTest, Version1000GetsOnlyTheLaterSteps)
{
    set.initNewLayers(1000);
    // Steps below 626, 628 and 821 and the conversions below 1005 are not applied.
    EXPECT_EQ(set.getLayer(19).getColor(), kGrey);
    EXPECT_EQ(set.getLayer(29).getColor(), kGrey);
    EXPECT_EQ(set.getLayer(31).getLineType(), 0);
    EXPECT_FALSE(set.getLayer(-23).getLayerSpec3DLegacy());
    // The steps from 1015 and the conversions from 1005 on are.
    EXPECT_EQ(set.getLayer(-61).getLineType(), 5);
    EXPECT_TRUE(set.getLayer(-61).getLayerSpec3DLegacy());
    EXPECT_TRUE(set.getLayer(18).getLayerSpecDisplayed());
    EXPECT_TRUE(set.getLayer(-35).getLayerSpec3DLegacy());
    EXPECT_TRUE(set.getLayer(13).getLayerSpec3DLegacy());
    EXPECT_TRUE(set.getLayer(7).getLayerSpec3DLegacy());
    EXPECT_EQ(set.getLayer(-50).getName(), "Rooms");
    EXPECT_TRUE(set.getLayer(-50).getLayerSpec3DLegacy());
    EXPECT_FALSE(set.getLayer(-50).getLayerSpecDisplayed());
}

TEST_F(UpgradeTest, Version1200ShowsTheRoomsLayer)
{
    set.getLayer(8).setLineType(6);
    set.initNewLayers(1200);
    EXPECT_TRUE(set.getLayer(-50).getLayerSpecDisplayed());
    EXPECT_FALSE(set.getLayer(-35).getLayerSpec3DLegacy()) << "no conversion below 1005 for 1200";
    EXPECT_EQ(set.getLayer(-85).getLineType(), 6) << "style of layer 8";
    EXPECT_EQ(set.getLayer(-71).getLineType(), 1);
}

TEST_F(UpgradeTest, Version1766AndLaterAreLeftAsRead)
{
    for (const long version : {1766L, 1900L}) {
        const layerSet before(set);
        set.initNewLayers(version);
        EXPECT_EQ(set, before) << version;
    }
}

TEST_F(UpgradeTest, OldSetsGetTheFramingAndDeckLayers)
{
    set.initNewLayers(600);
    EXPECT_EQ(set.getLayer(19).getColor(), RGBColor(128, 64, 0));
    EXPECT_EQ(set.getLayer(29).getColor(), paletteColour(7));
    EXPECT_EQ(set.getLayer(28).getLineType(), 3);
    for (const std::int32_t number : {31, 32}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(set.getLayer(number).getLineType(), 5);
        EXPECT_TRUE(set.getLayer(number).getLayerSpec3DLegacy());
    }
    EXPECT_EQ(set.getLayer(31).getName(), "Framing, Deck Planking");
    // Conversion 995: the walls' 3-D flags follow the display of the normal walls.
    EXPECT_TRUE(set.getLayer(-23).getLayerSpec3DLegacy());
    EXPECT_TRUE(set.getLayer(-38).getLayerSpec3DLegacy());
    // Conversion 977: only layer 0 selected.
    EXPECT_TRUE(set.getLayer(0).getSelected());
}

TEST(BuiltInLayersTest, CabinetRepairCopiesBaseAndSoffitStyles)
{
    layerSet set;
    set.getLayer(-6).setColor(RGBColor(1, 2, 3));
    set.getLayer(-6).setLineType(0);
    set.getLayer(-12).setLineType(4);
    set.fixCabinetLayers();
    EXPECT_EQ(set.getLayer(-35).getColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(set.getLayer(-41).getColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(set.getLayer(-34).getLineType(), 1);
    EXPECT_EQ(set.getLayer(-36).getLineType(), 4);
}

} // namespace built_in_layers_test
