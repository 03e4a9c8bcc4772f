#include <gtest/gtest.h>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"

namespace material_layers_test {

using material_test_support::Bytes;
using material_test_support::FakePlanInfo;
using material_test_support::FakePlanInfoResolver;
using material_test_support::fixedText;
using material_test_support::readsAll;
using material_test_support::writtenBytes;
using testsupport::ByteBuilder;

MaterialLayer layerOf(std::int16_t material)
{
    MaterialLayer layer;
    layer.material = material;
    return layer;
}

// A set with lines at the offsets carrying the materials.
MaterialLayers setOf(const std::vector<double>& offsets, const std::vector<std::int16_t>& materials,
                     std::uint8_t mainLayer = 0)
{
    MaterialLayers set;
    set.clearMaterialLayers();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        MaterialLayer layer = layerOf(materials[i]);
        layer.offset = offsets[i];
        set.appendMaterialLayer(layer);
    }
    set.setMainLayer(mainLayer);
    return set;
}

std::vector<double> offsetsOf(const MaterialLayers& set)
{
    std::vector<double> offsets;
    for (unsigned i = 0; i < set.getLineCount(); ++i)
        offsets.push_back(set.getLineOffset(i));
    return offsets;
}

std::vector<std::int16_t> materialsOf(const MaterialLayers& set)
{
    std::vector<std::int16_t> materials;
    for (unsigned i = 0; i < set.getLineCount(); ++i)
        materials.push_back(set.getMaterialLayer(i).material);
    return materials;
}

class MaterialLayersTest : public ::testing::Test
{
protected:
    Units::UnitModeKeeper units;
    model_test_support::ShownMessages shown;
};

TEST_F(MaterialLayersTest, NewSetIsOneLayerOfFourInches)
{
    for (const bool metric : {false, true}) {
        Units::changeUnits(metric);
        const MaterialLayers set;
        EXPECT_EQ(set.getLineCount(), 2u);
        EXPECT_EQ(set.getTotalWidth(), 4 * sm_in) << metric;
        EXPECT_EQ(set.getLayerWidth(0), 4 * sm_in);
        EXPECT_EQ(set.getLayerWidth(1), 0.0);
        EXPECT_EQ(set.getLineMaterial(1), set.getLineMaterial(0));
        EXPECT_EQ(set.getLineMaterial(7), MaterialLayer::kNoMaterial);
    }
}

TEST_F(MaterialLayersTest, MaterialsOfTheLayersLeaveTheClosingLineOut)
{
    MaterialLayers set = setOf({0, 1, 5}, {3, 4, 9});
    std::set<std::int16_t> materials;
    set.getAllMaterials(nullptr, materials);
    EXPECT_EQ(materials, (std::set<std::int16_t>{3, 4}));
    EXPECT_TRUE(set.materialInUse(4));
    EXPECT_FALSE(set.materialInUse(9));
    set.replaceMaterial(9, 1);
    set.replaceMaterial(4, 6);
    EXPECT_EQ(materialsOf(set), (std::vector<std::int16_t>{3, 6, 9}));
}

TEST_F(MaterialLayersTest, InsertingAndDeletingLines)
{
    MaterialLayers set = setOf({0, 4}, {1, 2});
    ASSERT_TRUE(set.insertMaterialLayerLine(0, layerOf(9), 1.0));
    EXPECT_EQ(offsetsOf(set), (std::vector<double>{0, 1, 5}));
    EXPECT_EQ(materialsOf(set), (std::vector<std::int16_t>{9, 1, 2}));
    EXPECT_EQ(set.getMainLayer(), 1);

    MaterialLayers lastDeleted = set;
    set.deleteMaterialLayerLine(0);
    EXPECT_EQ(offsetsOf(set), (std::vector<double>{0, 4}));
    EXPECT_EQ(materialsOf(set), (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(set.getMainLayer(), 0);

    lastDeleted.deleteMaterialLayerLine(2);
    EXPECT_EQ(offsetsOf(lastDeleted), (std::vector<double>{0, 1}));
    EXPECT_EQ(materialsOf(lastDeleted), (std::vector<std::int16_t>{9, 2}));
}

TEST_F(MaterialLayersTest, AtMostElevenLines)
{
    MaterialLayers set;
    set.clearMaterialLayers();
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(set.appendMaterialLayer(layerOf(static_cast<std::int16_t>(i))));
    EXPECT_FALSE(set.appendMaterialLayer(layerOf(11)));
    EXPECT_FALSE(set.insertMaterialLayerLine(0, layerOf(11), 1.0));
    EXPECT_EQ(set.getLineCount(), 11u);
    EXPECT_EQ(material_test_support::reported(shown), (std::vector<std::string>{"314007835", "314007835"}));
}

TEST_F(MaterialLayersTest, IndexFaultsChangeNothing)
{
    MaterialLayers set = setOf({0, 4}, {1, 2});
    EXPECT_FALSE(set.insertMaterialLayerLine(2, layerOf(9), 1.0));
    set.setMainLayer(2);
    set.setLineOffset(5, 9.0);
    set.getMaterialLayer(5).material = 77;
    EXPECT_EQ(MaterialLayer::getDefaultMaterialLayer().material, 0);
    EXPECT_EQ(offsetsOf(set), (std::vector<double>{0, 4}));
    EXPECT_EQ(set.getMainLayer(), 0);
    EXPECT_EQ(material_test_support::reported(shown), (std::vector<std::string>{"index >= 0 && index < getLineCount()", "_main >= 0 && _main < getLineCount()"}));
}

TEST_F(MaterialLayersTest, BothSidesSame)
{
    struct Case
    {
        std::vector<double> offsets;
        std::vector<std::int16_t> materials;
        std::uint8_t mainLayer;
        bool expected;
    };
    const Case cases[] = {
        {{0, 1, 5, 6}, {3, 8, 3, 0}, 1, true},
        {{0, 1, 5, 6}, {3, 8, 3, 0}, 0, false},      // main layer off centre
        {{0, 1, 5, 6}, {3, 8, 4, 0}, 1, false},      // outer materials differ
        {{0, 1, 5, 7}, {3, 8, 3, 0}, 1, false},      // outer widths differ
        {{0, 1, 5}, {3, 8, 0}, 0, false},            // even number of layers
        {{0, 4}, {3, 0}, 0, true},                   // one layer
    };
    for (const Case& c : cases)
        EXPECT_EQ(setOf(c.offsets, c.materials, c.mainLayer).bothSidesSame(), c.expected)
            << c.offsets.size() << " lines, main " << int(c.mainLayer);
}

TEST_F(MaterialLayersTest, NameKeepsSixtyFourCharacters)
{
    MaterialLayers set;
    set.setName(std::string(70, 'w'));
    EXPECT_EQ(set.getName(), std::string(64, 'w'));
}

// The stored form of a default line at the current version.
void storeCurrentLine(ByteBuilder& bytes, double offset, std::int16_t material)
{
    bytes.f64(offset).i16(material).i32(0).i16(-1).i16(-1);
    bytes.u8(1).u8(0).u8(0).u8(0); // line colour: the layer's
    bytes.u8(0);                   // insulation
    bytes.i16(32).i16(0).u16(0).u8(1).u8(0).u8(0).u8(0).u8(0).i16(1); // fill
    bytes.f64(0.0).u8(0).u8(1);
}

TEST_F(MaterialLayersTest, StoredFormOfTheCurrentVersion)
{
    MaterialLayers set = setOf({0, 2.5}, {4, 5}, 1);
    set.setName("Wall");
    set.setAuxCodes(7, 8);
    set.setFooting(true);
    ByteBuilder expected;
    expected.str("Wall").u8(1).i32(2);
    storeCurrentLine(expected, 0, 4);
    storeCurrentLine(expected, 2.5, 5);
    expected.i16(7).i16(8).u8(1);
    const Bytes bytes = writtenBytes(set);
    EXPECT_EQ(bytes, expected.bytes());

    MaterialLayers read;
    EXPECT_TRUE(readsAll(read, bytes, currentStreamVersion));
    FakePlanInfoResolver resolver;
    FakePlanInfo plan;
    EXPECT_TRUE(read.sameIncludingName(plan.ref(), plan.ref(), set, false));
}

// A line as version 1000 stores it: int16 offset in half fractions, int16 material, weight and style, the
// legacy fill style, the line and fill colours (with the pad byte of colours before 1028).
void storeLine1000(ByteBuilder& bytes, std::int16_t halfFractions, std::int16_t material)
{
    bytes.i16(halfFractions).i16(material).i16(0).i16(-1).i16(2);
    bytes.u8(1).u8(10).u8(20).u8(30).u8(0);
    bytes.u8(0).u8(40).u8(50).u8(60).u8(0);
}

TEST_F(MaterialLayersTest, Version1000KeepsTheLinesInUseOfTheFixedArray)
{
    ByteBuilder stored;
    stored.raw(fixedText("Old wall", 64)).u8(3).u8(2);
    for (std::int16_t i = 0; i < 11; ++i)
        storeLine1000(stored, static_cast<std::int16_t>(i * 64), static_cast<std::int16_t>(i + 1));
    stored.raw({0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}).i16(6);
    MaterialLayers set;
    ASSERT_TRUE(readsAll(set, stored.bytes(), 1000));
    EXPECT_EQ(set.getName(), "Old wall");
    EXPECT_EQ(offsetsOf(set), (std::vector<double>{0, 64 * sm_hfrac, 128 * sm_hfrac}));
    EXPECT_EQ(materialsOf(set), (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(set.getMainLayer(), 2);
    EXPECT_TRUE(set.isInsulation(1));
    EXPECT_FALSE(set.isInsulation(2));
    EXPECT_EQ(set.getAuxCode1(), 6);
    const MaterialLayer& line = set.getMaterialLayer(0);
    EXPECT_EQ(line.lineWeight, -1);
    EXPECT_EQ(line.lineStyleNumber, 0); // -1 meant style 0 before 1023
    EXPECT_EQ(line.fill.getStyle(), 2);
    EXPECT_FALSE(line.lineColor.isDefaultColor());
    EXPECT_EQ(line.lineColor.getColorRGB(), RGBColor(10, 20, 30));
    EXPECT_EQ(line.fill.getStoredColor().getColorRGB(), RGBColor(40, 50, 60));
}

TEST_F(MaterialLayersTest, OldCountBeyondTheFixedArrayIsCut)
{
    ByteBuilder stored;
    stored.raw(fixedText("Tiny", 64)).u8(200).u8(250);
    for (int i = 0; i < 8; ++i)
        stored.i16(static_cast<std::int16_t>(i * 32)).i16(1).u8(0).u8(255).u8(3).u8(255).u8(4); // version 330
    MaterialLayers set;
    ASSERT_TRUE(readsAll(set, stored.bytes(), 330));
    EXPECT_EQ(set.getLineCount(), 8u);
    EXPECT_EQ(set.getMainLayer(), 7);
    const MaterialLayer& line = set.getMaterialLayer(0);
    EXPECT_EQ(line.fill.getStyle(), 0);
    EXPECT_EQ(line.lineColor.getColorRGB(), RGBDefaultColor::getDefaultColor(3, false));
    EXPECT_EQ(line.fill.getStoredColor().getColorRGB(), RGBDefaultColor::getDefaultColor(4, false));
}

// A set as version 1650 stores it, named as given, with two default lines.
Bytes stored1650(const std::string& name)
{
    ByteBuilder bytes;
    bytes.str(name).u8(0).i32(2);
    for (const double offset : {0.0, 3.0}) {
        bytes.f64(offset).i16(1).i32(5).i16(-1).i16(-1).u8(1).u8(0).u8(0).u8(0).u8(0);
        bytes.i16(32).i16(0).u16(0).u8(1).u8(0).u8(0).u8(0).u8(0).i16(1).f64(0).u8(0).u8(1);
    }
    bytes.i16(0).i16(0);
    return bytes.bytes();
}

TEST_F(MaterialLayersTest, FootingTypesByName)
{
    struct Case
    {
        std::string stored;
        std::string name;
        bool footing;
    };
    const Case cases[] = {
        {"Foundation Wall Type 8\"", "Footing 8\"", true},
        {"Footing", "Footing", true},
        {"Wall Type 8\"", "Wall Type 8\"", false},
    };
    for (const Case& c : cases) {
        MaterialLayers set;
        ASSERT_TRUE(readsAll(set, stored1650(c.stored), 1650)) << c.stored;
        EXPECT_EQ(set.getName(), c.name);
        EXPECT_EQ(set.isFooting(), c.footing) << c.stored;
        EXPECT_EQ(set.getMaterialLayer(1).layerCode, 5);
    }
}

TEST_F(MaterialLayersTest, StoredFaultsOfTheLineList)
{
    struct Case
    {
        std::int32_t count;
        const char* what;
    };
    for (const Case& c : {Case{-1, "negative"}, Case{100000, "beyond the data"}}) {
        MaterialLayers set;
        const Bytes stored = ByteBuilder().str("x").u8(0).i32(c.count).i16(0).i16(0).u8(0).bytes();
        EXPECT_THROW(readsAll(set, stored, currentStreamVersion), baseIOStream::exception) << c.what;
    }
}

TEST_F(MaterialLayersTest, MainLayerPastTheLinesIsBroughtBack)
{
    Bytes stored = stored1650("Wall");
    stored[9] = 9; // the main layer byte after the stored name "Wall"
    MaterialLayers set;
    ASSERT_TRUE(readsAll(set, stored, 1650));
    EXPECT_EQ(set.getMainLayer(), 1);
}

TEST_F(MaterialLayersTest, DegenerateOldSetBecomesTheDefault)
{
    MaterialLayers set;
    const Bytes stored = ByteBuilder().str("Empty").u8(0).i32(0).i16(3).i16(4).bytes();
    ASSERT_TRUE(readsAll(set, stored, 1300));
    EXPECT_EQ(offsetsOf(set), (std::vector<double>{0, 4 * sm_in}));
    EXPECT_TRUE(set.getMaterialLayer(0).legacyFlag);
}

TEST_F(MaterialLayersTest, ComparingSetsOfTwoPlans)
{
    FakePlanInfoResolver resolver;
    FakePlanInfo a;
    FakePlanInfo b;
    matDesc brick;
    brick.setMaterialName("Brick");
    a.add(brick);
    b.add(matDesc());
    b.add(brick);
    const MaterialLayers inA = setOf({0, 4}, {0, 0});
    MaterialLayers inB = setOf({0, 4}, {1, 0});
    EXPECT_TRUE(inA.sameExceptName(a.ref(), b.ref(), inB, false));
    inB.setName("other");
    EXPECT_TRUE(inA.sameExceptName(a.ref(), b.ref(), inB, false));
    EXPECT_FALSE(inA.sameIncludingName(a.ref(), b.ref(), inB, false));
    b.fillsMatch = false;
    EXPECT_FALSE(inA.sameExceptName(a.ref(), b.ref(), inB, false));
    EXPECT_TRUE(inA.sameExceptName(a.ref(), b.ref(), inB, true));
    const MaterialLayers otherMaterial = setOf({0, 4}, {0, 0});
    EXPECT_FALSE(inA.sameExceptName(a.ref(), b.ref(), otherMaterial, true));

    MaterialLayers moved = inA;
    moved.updateMaterialDesc(b.ref(), a.ref());
    EXPECT_EQ(moved.getMaterialLayer(0).material, 1);
}

// A view showing a plan of a document with the given plan information (or none).
class ViewOfPlan
{
public:
    explicit ViewOfPlan(FakePlanInfo* planInfo) : document(planInfo)
    {
        view.setBasePlanShared(std::make_shared<model_test_support::TestPlan>(document));
    }

    material_test_support::PlanDocument document;
    dimension_test_support::PlainView view;
};

TEST_F(MaterialLayersTest, NewLayerFromTheViewTakesThePlansDefaultMaterial)
{
    FakePlanInfoResolver resolver;
    material_test_support::DefaultsPlanInfo planInfo;
    struct Case {
        bool metric;
        FakePlanInfo* planInfo;
        std::int16_t material;
    };
    const Case cases[] = {{false, &planInfo, 1031}, {true, &planInfo, 1031}, {false, nullptr, MaterialLayer::kNoMaterial}};
    for (const Case& c : cases) {
        Units::changeUnits(c.metric);
        ViewOfPlan planView(c.planInfo);
        MaterialLayers set = setOf({0, 4}, {1, 2}, 1);
        MaterialLayer& first = set.getMaterialLayer(0);
        first.highlighted = true;
        first.insulation = true;
        first.lineWeight = 7;
        first.fill.setStyle(5);
        first.fill.setColor(ColorInfo(RGBColor(10, 20, 30)));

        ASSERT_TRUE(set.insertMaterialLayerLine(&planView.view, 0)) << c.metric;
        EXPECT_EQ(offsetsOf(set), (std::vector<double>{0, 2 * sm_in, 4 + 2 * sm_in}));
        EXPECT_EQ(materialsOf(set), (std::vector<std::int16_t>{c.material, 1, 2}));
        const MaterialLayer& added = set.getMaterialLayer(0);
        EXPECT_FALSE(added.highlighted);
        EXPECT_FALSE(added.insulation);
        EXPECT_EQ(added.lineWeight, 7);
        EXPECT_EQ(added.fill.getStyle(), 0);
        EXPECT_TRUE(added.fill.getStoredColor().isDefaultColor());
        EXPECT_TRUE(set.getMaterialLayer(1).insulation);
        EXPECT_EQ(set.getMainLayer(), 2);
    }
}

TEST_F(MaterialLayersTest, NewLayerNeedsAViewWithAPlanAndRoom)
{
    dimension_test_support::PlainView withoutPlan;
    MaterialLayers set = setOf({0, 4}, {1, 2});
    EXPECT_FALSE(set.insertMaterialLayerLine(&withoutPlan, 0));
    EXPECT_FALSE(set.insertMaterialLayerLine(nullptr, 0));
    EXPECT_EQ(set.getLineCount(), 2u);

    FakePlanInfoResolver resolver;
    material_test_support::DefaultsPlanInfo planInfo;
    ViewOfPlan planView(&planInfo);
    MaterialLayers full = material_test_support::layersOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_FALSE(full.insertMaterialLayerLine(&planView.view, 0));
    EXPECT_EQ(full.getLineCount(), 11u);
    EXPECT_EQ(material_test_support::reported(shown), (std::vector<std::string>{"pPtr != NULL", "pPtr != NULL", "314007835"}));
}

} // namespace material_layers_test
