#include "ZKModel/Shape/ObjectLayer.h"

#include <cstdint>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace object_layer_test {

using Bytes = std::vector<std::uint8_t>;

// A layer whose solid is a given body and whose thin-layer area is a given number.
class TestLayer : public ObjectLayer
{
public:
    short getMaterialCategory() const override { return 5; }
    ObjectLayer* getNeighbourLayer() const override { return neighbour; }
    double calcAreaOfThinLayer(polyLine*) const override { return thinArea; }
    void buildSolid() const override
    {
        if (isSolidBuilt())
            return;
        ++builds;
        setShape(body);
        setSolidBuilt(true);
    }
    ModelObject* getOwner() const override { return nullptr; }
    bool hasSheetFasteners() const override { return false; }

    TopoDS_Shape body;
    ObjectLayer* neighbour = nullptr;
    double thinArea = 0.0;
    mutable int builds = 0;
};

TopoDS_Shape box(double dx, double dy, double dz)
{
    return BRepPrimAPI_MakeBox(dx, dy, dz).Shape();
}

Bytes fillBytes(FillObject const& fill)
{
    Bytes bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    fill.write(out);
    return bytes;
}


TEST(ObjectLayerTest, StreamLayoutAndTheVersionWithoutLayerIndex)
{
    TestLayer layer;
    layer.setLayerIndex(3);
    layer.setThickness(2.5);
    layer.setMaterialIndex(7);
    layer.setStateFlag(true);
    layer.setLayerAttribute(-9);
    layer.setLayerFlag(true);

    Bytes written;
    {
        Dyn_BuffIOStream out(written, currentStreamVersion, baseIOStream::out);
        layer.write(out);
    }
    Bytes const expected = testsupport::ByteBuilder()
                               .i32(3)
                               .f64(2.5)
                               .i16(7)
                               .raw(fillBytes(layer.getFillObject()))
                               .u8(1)
                               .i32(-9)
                               .u8(1)
                               .bytes();
    EXPECT_EQ(written, expected);

    struct Case
    {
        int version;
        Bytes bytes;
        std::int32_t expectedIndex;
    };
    Bytes const withoutIndex(expected.begin() + 4, expected.end());
    for (Case c : {Case{currentStreamVersion, expected, 3}, Case{1746, withoutIndex, 42}}) {
        SCOPED_TRACE(c.version);
        TestLayer back;
        back.setLayerIndex(42);
        Dyn_BuffIOStream in(c.bytes, c.version, baseIOStream::in);
        back.read(in);
        EXPECT_EQ(back.getLayerIndex(), c.expectedIndex);
        EXPECT_EQ(back.getThickness(), 2.5);
        EXPECT_EQ(back.getMaterialIndex(), 7);
        EXPECT_TRUE(back.getStateFlag());
        EXPECT_EQ(back.getLayerAttribute(), -9);
        EXPECT_TRUE(back.getLayerFlag());
    }
}

TEST(ObjectLayerTest, DefaultsAndCopiesStartWithoutSolidOrState)
{
    TestLayer layer;
    EXPECT_EQ(layer.getThickness(), sm_in);
    EXPECT_EQ(layer.getMaterialIndex(), ObjectLayer::kNoMaterial);

    layer.body = box(1, 1, 1);
    layer.setStateFlag(true);
    layer.setLayerIndex(4);
    layer.getSolid();
    ASSERT_TRUE(layer.isSolidBuilt());

    TestLayer const copy(layer);
    EXPECT_FALSE(copy.isSolidBuilt());
    EXPECT_FALSE(copy.getStateFlag());
    EXPECT_EQ(copy.getLayerIndex(), 4);
    EXPECT_TRUE(copy == layer) << "index, solid and flags are not compared";

    TestLayer other(layer);
    other.setLayerAttribute(1);
    EXPECT_FALSE(other == layer);

    layer.invalidateSolid();
    EXPECT_FALSE(layer.isSolidBuilt());
    EXPECT_FALSE(layer.getStateFlag());
    layer.getSolid();
    EXPECT_EQ(layer.builds, 2);
}

TEST(ObjectLayerTest, AreaIsTheVolumeOverTheThicknessWithinTheClip)
{
    TestLayer layer;
    layer.body = box(100, 60, 4);
    layer.setThickness(2.0);
    EXPECT_NEAR(layer.calcArea(nullptr), 12000.0, 1e-6);

    auto const clip = polyline_test_support::outline({{0, 0}, {50, 0}, {50, 60}, {0, 60}});
    // The clipped volume comes from a boolean operation, exact to its tolerance.
    EXPECT_NEAR(layer.calcArea(clip.get()), 6000.0, 1e-3);
    auto const partly = polyline_test_support::outline({{90, 50}, {90, 80}, {120, 80}, {120, 50}});
    EXPECT_NEAR(layer.calcArea(partly.get()), 10.0 * 10.0 * 4.0 / 2.0, 1e-3);
}

TEST(ObjectLayerTest, ThinLayersTakeTheAreaOfTheirNeighbourOrTheirOwn)
{
    TestLayer solidNeighbour;
    solidNeighbour.body = box(10, 10, 2);
    solidNeighbour.setThickness(2.0);

    TestLayer thin;
    thin.setThickness(0.0);
    thin.thinArea = 7.0;
    EXPECT_EQ(thin.calcArea(nullptr), 7.0);

    thin.neighbour = &solidNeighbour;
    EXPECT_NEAR(thin.calcArea(nullptr), 100.0, 1e-9);

    // Two thin layers naming each other end with the thin-layer area of the last one asked.
    TestLayer other;
    other.setThickness(0.0);
    other.thinArea = 3.0;
    other.neighbour = &thin;
    thin.neighbour = &other;
    EXPECT_EQ(thin.calcArea(nullptr), 3.0);
}

} // namespace object_layer_test
