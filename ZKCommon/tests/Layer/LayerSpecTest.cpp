#include "ZKCommon/tests/support/LayerTestSupport.h"

#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/layerSpec.h"

#include <gtest/gtest.h>

#include <optional>

namespace layer_spec_test {

using layer_test_support::appendSpec;
using layer_test_support::Bytes;
using layer_test_support::LegacyNamingPreferences;
using layer_test_support::readFrom;
using layer_test_support::StoredSpec;
using layer_test_support::writtenBytes;
using testsupport::ByteBuilder;

class LayerSpecTest : public ::testing::Test
{
protected:
    layerSet set;
};

TEST_F(LayerSpecTest, ANewSpecHasTheDefaultLookAndTheNameOfItsNumber)
{
    const struct
    {
        std::int32_t number;
        const char* name;
    } cases[] = {{40, "40"},
                 {-55, "Default"},
                 {0, "CAD,  Default"},
                 {-88, "Text,  Markers"},
                 {-1, "Dimensions,  Manual"},
                 {32, "Footings, Post"},
                 {-89, "89"}};
    for (const auto& c : cases) {
        const layerSpec spec(set, c.number);
        EXPECT_EQ(spec.getName(), c.name) << c.number;
    }

    const layerSpec spec(set, 40);
    EXPECT_EQ(spec.getColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(spec.getLineWeight(), 1);
    EXPECT_EQ(spec.getLineType(), 0);
    EXPECT_TRUE(spec.getLayerSpecDisplayed());
    EXPECT_TRUE(spec.getIncludeInMaterialList());
    EXPECT_FALSE(spec.getLayerSpecLocked());
    EXPECT_TRUE(spec.getLayerSpec3DLegacy());
    EXPECT_FALSE(spec.getlayerSpecRefLegacy() || spec.getHasItems() || spec.getHasDefaultItems() ||
                 spec.getSelected() || spec.getEmptyNameRead());
    EXPECT_FALSE(spec.getPlanLayer());
    EXPECT_TRUE(layerSpec(set, -1).getPlanLayer());
}

TEST_F(LayerSpecTest, EachWorkingFlagSetterChangesOnlyItsOwnBit)
{
    layerSpec spec(set, 40);
    spec.setHasItems(true);
    spec.setSelected(true);
    EXPECT_TRUE(spec.getHasItems());
    spec.setSelected(false);
    EXPECT_TRUE(spec.getHasItems());
    EXPECT_TRUE(spec.getLayerSpec3DLegacy());
    EXPECT_FALSE(spec.getHasDefaultItems() || spec.getEmptyNameRead() || spec.getlayerSpecRefLegacy());
}

TEST_F(LayerSpecTest, TheSetsDisplayOverrideDecidesByTheSignOfTheNumber)
{
    // Expected display of a plan layer and of a drawing layer, whose own flag is `own`, under each override.
    const struct
    {
        unsigned char override;
        bool own;
        bool planShown;
        bool drawingShown;
    } cases[] = {
        {0, true, true, true},   {0, false, false, false}, {1, false, true, false},  {1, true, true, true},
        {2, true, false, true},  {2, false, false, false}, {3, true, true, false},   {3, false, false, false},
        {4, false, false, true}, {4, true, true, true},    {5, false, true, true},   {6, true, false, false},
        {7, true, true, true},   {7, false, false, false},
    };
    layerSpec plan(set, -5);
    layerSpec drawing(set, 5);
    for (const auto& c : cases) {
        set.displayOverride(c.override);
        plan.setLayerSpecDisplayed(c.own);
        drawing.setLayerSpecDisplayed(c.own);
        EXPECT_EQ(plan.getLayerSpecDisplayed(), c.planShown) << int(c.override) << " own " << c.own;
        EXPECT_EQ(drawing.getLayerSpecDisplayed(), c.drawingShown) << int(c.override) << " own " << c.own;
    }
}

TEST_F(LayerSpecTest, TheOwnFlagSetUnderAnOverrideShowsOnceTheOverrideIsGone)
{
    layerSpec spec(set, 5);
    spec.setLayerSpecDisplayed(false);
    set.displayOverride(layerSet::kAllHidden);
    spec.setLayerSpecDisplayed(true);
    EXPECT_FALSE(spec.getLayerSpecDisplayed());
    set.displayOverride(layerSet::kNoOverride);
    EXPECT_TRUE(spec.getLayerSpecDisplayed());
}

TEST_F(LayerSpecTest, WritesTheDataThenTheUsageByte)
{
    layerSpec spec(set, 40);
    spec.setName("Deck");
    spec.setLineAttributes(LineAttributes(RGBColor(1, 2, 3), 4, 5));
    spec.setLayerSpecDisplayed(false);
    spec.setLayerSpecLocked(true);
    spec.setHasItems(true);
    spec.setHasDefaultItems(true);
    spec.setSelected(true);
    spec.setlayerSpecRefLegacy(true);
    spec.setEmptyNameRead(true);

    const Bytes expected = ByteBuilder().str("Deck").u8(1).u8(2).u8(3).u16(4).u16(5).u8(0x06).u8(0x07).bytes();
    EXPECT_EQ(writtenBytes(spec), expected);
}

TEST_F(LayerSpecTest, ReadingTheCurrentFormSetsTheUsageFlagsAndKeepsTheOthers)
{
    layerSpec spec(set, 40);
    spec.setlayerSpecRefLegacy(true);
    spec.setEmptyNameRead(true);
    spec.setHasItems(true);
    spec.setSelected(true);
    ByteBuilder bytes;
    appendSpec(bytes, StoredSpec{"", 9, 8, 7, 2, 3, 0x04, 0x01});
    readFrom(spec, bytes.bytes(), currentStreamVersion);

    EXPECT_EQ(spec.getName(), "40") << "an empty stored name keeps the old one";
    EXPECT_EQ(spec.getLineAttributes(), LineAttributes(RGBColor(9, 8, 7), 2, 3));
    EXPECT_FALSE(spec.getLayerSpecDisplayed());
    EXPECT_FALSE(spec.getIncludeInMaterialList());
    EXPECT_TRUE(spec.getLayerSpecLocked());
    EXPECT_TRUE(spec.getHasDefaultItems());
    EXPECT_FALSE(spec.getHasItems());
    EXPECT_FALSE(spec.getSelected());
    EXPECT_TRUE(spec.getLayerSpec3DLegacy());
    EXPECT_TRUE(spec.getlayerSpecRefLegacy());
    EXPECT_TRUE(spec.getEmptyNameRead());
}

// The form of versions 978 to 1717: flags, the materials byte, attributes, name and (below 1708) colour.
Bytes olderForm(int version, std::uint16_t weight, std::uint16_t lineType)
{
    ByteBuilder bytes;
    bytes.u8(0x01).u8(0x02);
    if (version >= 1708)
        bytes.u8(10).u8(20).u8(30);
    bytes.u16(weight).u16(lineType).str("Walls");
    if (version < 1708) {
        bytes.u8(10).u8(20).u8(30);
        if (version < 1028)
            bytes.u8(0);
    }
    return bytes.bytes();
}

TEST_F(LayerSpecTest, OlderFormsRepairUnsetWeightsAndLineTypes)
{
    const struct
    {
        int version;
        std::uint16_t weight;
        std::uint16_t lineType;
        std::uint16_t expectedWeight;
        std::uint16_t expectedLineType;
    } cases[] = {
        {1000, 0, 255, 1, 0xFFFF},      {1100, 0, 255, 0, 255},         {1100, 0xFFFF, 2, 1, 2},
        {1707, 0xFFFF, 0, 1, 0},        {1708, 0xFFFF, 255, 0xFFFF, 255}, {1717, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        layerSpec spec(set, 40);
        readFrom(spec, olderForm(c.version, c.weight, c.lineType), c.version);
        EXPECT_EQ(spec.getLineWeight(), c.expectedWeight) << c.version;
        EXPECT_EQ(spec.getLineType(), c.expectedLineType) << c.version;
        EXPECT_EQ(spec.getColor(), RGBColor(10, 20, 30)) << c.version;
        EXPECT_EQ(spec.getName(), "Walls") << c.version;
    }
}

TEST_F(LayerSpecTest, AVersion1000SpecTakesEveryFieldFromItsOwnPlace)
{
    const Bytes bytes =
        ByteBuilder().u8(0x6F).u8(0x02).u16(3).u16(7).str("Walls").u8(10).u8(20).u8(30).u8(99).bytes();
    layerSpec spec(set, -23);
    readFrom(spec, bytes, 1000);

    EXPECT_TRUE(spec.getLayerSpecDisplayed());
    EXPECT_TRUE(spec.getLayerSpecLocked());
    EXPECT_TRUE(spec.getHasDefaultItems());
    EXPECT_TRUE(spec.getlayerSpecRefLegacy());
    EXPECT_TRUE(spec.getHasItems());
    EXPECT_TRUE(spec.getSelected());
    EXPECT_FALSE(spec.getLayerSpec3DLegacy());
    EXPECT_TRUE(spec.getIncludeInMaterialList());
    EXPECT_EQ(spec.getLineAttributes(), LineAttributes(RGBColor(10, 20, 30), 3, 7));
    EXPECT_EQ(spec.getName(), "Walls");
}

TEST_F(LayerSpecTest, FromVersion1248TheReferenceFlagIsNoLongerRead)
{
    layerSpec spec(set, 5);
    spec.setlayerSpecRefLegacy(true);
    readFrom(spec, olderForm(1248, 1, 0), 1248);
    EXPECT_TRUE(spec.getlayerSpecRefLegacy());
    readFrom(spec, olderForm(1247, 1, 0), 1247);
    EXPECT_FALSE(spec.getlayerSpecRefLegacy());
}

TEST_F(LayerSpecTest, AVersion320SpecTakesItsColourFromThePaletteIndexAndItsNameByTheLegacyRules)
{
    LegacyNamingPreferences preferences;
    const Bytes bytes = ByteBuilder()
                            .u8(0x01)
                            .raw({0, 0, 0})
                            .u8(2) // palette index
                            .u8(0)
                            .u8(255)
                            .raw({0, 0, 0})
                            .str("")
                            .raw({1, 2, 3, 4})
                            .bytes();
    layerSpec spec(set, 40);
    readFrom(spec, bytes, 320);

    EXPECT_EQ(spec.getColor(), RGBColor(128, 128, 128));
    EXPECT_EQ(spec.getLineWeight(), 1);
    EXPECT_EQ(spec.getLineType(), 0xFFFF);
    EXPECT_TRUE(spec.getIncludeInMaterialList());
    EXPECT_EQ(spec.getName(), "40");
    EXPECT_TRUE(spec.getEmptyNameRead());
}

TEST_F(LayerSpecTest, LegacyNamesFollowThePreferences)
{
    LegacyNamingPreferences preferences;
    const struct
    {
        std::int32_t number;
        const char* readName;
        int version;
        bool prepend;
        bool reset;
        const char* expectedName;
        bool emptyNameRead;
    } cases[] = {
        {40, "", 975, false, false, "40", false},
        {40, "", 0, false, false, "40", false},
        {40, "", 500, false, false, "40", true},
        {40, "  Deck", 500, false, false, "Deck", false},
        {7, "  Walls", 500, true, false, "007 Walls", false},
        {40, "", 500, true, false, "040", true},
        {1234, "Deck", 500, true, false, "1234 Deck", false},
        {7, "Mine", 500, false, true, "Cabinets, Countertops", true},
        {-5, "Mine", 500, true, true, "Doors", true},
        {40, "Mine", 500, false, true, "Mine", false},
        {7, "Mine", 500, true, true, "007 Cabinets, Countertops", true},
    };
    for (const auto& c : cases) {
        preferences.prependNumbers(c.prepend);
        preferences.resetNames(c.reset);
        layerSpec spec(set, c.number);
        spec.setLegacyLayerName(c.readName, c.version);
        EXPECT_EQ(spec.getName(), c.expectedName) << c.number << " '" << c.readName << "' " << c.version;
        EXPECT_EQ(spec.getEmptyNameRead(), c.emptyNameRead) << c.number << " '" << c.readName << "'";
    }
}

TEST_F(LayerSpecTest, EqualityIgnoresUsageSelectionAndTheEmptyNameFlag)
{
    layerSpec a(set, 40);
    layerSpec b(set, 40);
    b.setSelected(true);
    b.setHasItems(true);
    b.setHasDefaultItems(true);
    b.setEmptyNameRead(true);
    EXPECT_TRUE(a == b);

    b.setlayerSpecRefLegacy(true);
    EXPECT_TRUE(a != b);

    layerSpec c(set, 40);
    c.setLayerSpec3DLegacy(false);
    EXPECT_FALSE(a == c);
    layerSpec d(set, 40);
    d.setName("deck");
    EXPECT_FALSE(a == d);
    EXPECT_FALSE(a == layerSpec(set, 41));
}

TEST_F(LayerSpecTest, DisplayEqualityComparesTheDisplayInForceAndTheLook)
{
    layerSpec a(set, 40);
    layerSpec b(set, 40);
    b.setName("Other");
    b.setLayerSpecLocked(true);
    EXPECT_TRUE(a.isDisplayEqual(b));
    b.setLineType(2);
    EXPECT_FALSE(a.isDisplayEqual(b));
    layerSpec c(set, 40);
    c.setLayerSpecDisplayed(false);
    EXPECT_FALSE(a.isDisplayEqual(c));
}

TEST_F(LayerSpecTest, CopiesTakeDataAndWorkingFlagsButNotTheEmptyNameFlag)
{
    layerSet otherSet;
    otherSet.displayOverride(layerSet::kAllHidden);
    layerSpec from(set, 40);
    from.setName("Deck");
    from.setLineWeight(3);
    from.setSelected(true);
    from.setEmptyNameRead(true);

    const layerSpec copy(otherSet, 41, from);
    EXPECT_EQ(copy.getName(), "Deck");
    EXPECT_EQ(copy.getLineWeight(), 3);
    EXPECT_TRUE(copy.getSelected());
    EXPECT_FALSE(copy.getEmptyNameRead());
    EXPECT_EQ(copy.getLayerNumber(), LayerID(41));
    EXPECT_FALSE(copy.getLayerSpecDisplayed()) << "the copy belongs to the other set";

    layerSpec assigned(otherSet, 50);
    assigned.setEmptyNameRead(true);
    assigned = from;
    EXPECT_EQ(assigned.getName(), "Deck");
    EXPECT_EQ(assigned.getLayerNumber(), LayerID(40));
    EXPECT_TRUE(assigned.getEmptyNameRead());
    EXPECT_FALSE(assigned.getLayerSpecDisplayed()) << "an assigned spec stays in its set";
}

TEST_F(LayerSpecTest, CopyStyleKeepsNameAndNumber)
{
    layerSpec from(set, 40);
    from.setLineAttributes(LineAttributes(RGBColor(1, 2, 3), 4, 5));
    from.setLayerSpecLocked(true);
    from.setHasItems(true);
    layerSpec to(set, 41);
    to.setEmptyNameRead(true);
    to.copyStyle(from);
    EXPECT_EQ(to.getName(), "41");
    EXPECT_EQ(to.getLayerNumber(), LayerID(41));
    EXPECT_EQ(to.getLineAttributes(), from.getLineAttributes());
    EXPECT_TRUE(to.getLayerSpecLocked());
    EXPECT_TRUE(to.getHasItems());
    EXPECT_TRUE(to.getEmptyNameRead());
}

TEST_F(LayerSpecTest, ResetStyleResetsTheWorkingFlagsAndTheNameButNotTheLook)
{
    layerSpec spec(set, 19);
    spec.setName("Trim");
    spec.setColor(RGBColor(1, 2, 3));
    spec.setLayerSpecDisplayed(false);
    spec.setLayerSpec3DLegacy(false);
    spec.setSelected(true);
    spec.setEmptyNameRead(true);
    spec.resetStyle();
    EXPECT_EQ(spec.getName(), "Moldings");
    EXPECT_EQ(spec.getColor(), RGBColor(1, 2, 3));
    EXPECT_FALSE(spec.getLayerSpecDisplayed());
    EXPECT_TRUE(spec.getLayerSpec3DLegacy());
    EXPECT_FALSE(spec.getSelected());
    EXPECT_TRUE(spec.getEmptyNameRead());
}

TEST_F(LayerSpecTest, SetSpecDataTakesTheDataOnly)
{
    LayerSpecData data;
    data.setName("Imported");
    data.setLineAttributes(LineAttributes(RGBColor(5, 6, 7), 2, 1));
    data.setLocked(true);
    layerSpec spec(set, 40);
    spec.setHasItems(true);
    spec.setSpecData(data);
    EXPECT_EQ(spec.getName(), "Imported");
    EXPECT_EQ(spec.getLineAttributes(), data.getLineAttributes());
    EXPECT_TRUE(spec.getLayerSpecLocked());
    EXPECT_EQ(spec.getLayerNumber(), LayerID(40));
    EXPECT_TRUE(spec.getHasItems());
}

TEST_F(LayerSpecTest, HiddenLayersOfLayerLists)
{
    const struct
    {
        std::int32_t number;
        bool hidden;
        bool hiddenInLayout;
    } cases[] = {
        {-60, true, true}, {-55, true, true},  {-21, true, true},   {-16, true, true},   {-62, true, false},
        {-88, false, false}, {-4, false, false}, {0, false, false}, {-23, false, true},  {5, false, true},
        {32, false, true},   {33, false, false}, {400, false, false},
    };
    for (const auto& c : cases) {
        const layerSpec spec(set, c.number);
        EXPECT_EQ(spec.getHidden(false), c.hidden) << c.number;
        EXPECT_EQ(spec.getHidden(true), c.hiddenInLayout) << c.number;
    }
}

TEST_F(LayerSpecTest, ColourByIndexTakesTheStandardColour)
{
    layerSpec spec(set, 40);
    spec.setColorByIndex(13);
    EXPECT_EQ(spec.getColor(), RGBColor(0, 0, 128));
}

TEST(LayerSpecDataTest, StoresNameLookAndThreeFlags)
{
    LayerSpecData data;
    EXPECT_TRUE(data.getDisplayed() && data.getIncludeInMaterialList() && !data.getLocked());
    data.setName("Deck");
    data.setName("");
    data.setLineAttributes(LineAttributes(RGBColor(1, 2, 3), 4, 5));
    data.setIncludeInMaterialList(false);
    data.setLocked(true);
    const Bytes expected = ByteBuilder().str("Deck").u8(1).u8(2).u8(3).u16(4).u16(5).u8(0x05).bytes();
    EXPECT_EQ(writtenBytes(data), expected);

    LayerSpecData read;
    readFrom(read, ByteBuilder().raw(expected).bytes(), currentStreamVersion);
    EXPECT_EQ(read.getName(), "Deck");
    EXPECT_EQ(read.getLineAttributes(), data.getLineAttributes());
    EXPECT_TRUE(read.getDisplayed());
    EXPECT_FALSE(read.getIncludeInMaterialList());
    EXPECT_TRUE(read.getLocked());

    read.resetStyle();
    EXPECT_EQ(read.getName(), "Deck");
    EXPECT_EQ(read.getLineAttributes(), LineAttributes());
    EXPECT_FALSE(read.getLocked());
    EXPECT_TRUE(read.getIncludeInMaterialList());
}

TEST(LayerSpecDataTest, UnusedFlagBitsAreNeitherKeptNorWritten)
{
    LayerSpecData data;
    readFrom(data, ByteBuilder().str("A").raw({0, 0, 0}).u16(1).u16(0).u8(0xFC).bytes(), currentStreamVersion);
    EXPECT_TRUE(data.getLocked());
    EXPECT_EQ(writtenBytes(data).back(), 0x04);
}

} // namespace layer_spec_test
