// Roof layers: their stored forms by version, materials outside a plan, face types and neighbours.

#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "source/Roof/Roof.h"
#include "tests/support/ByteBuilder.h"

namespace roof_layer_test {

using container_test_support::Bytes;
using container_test_support::written;
using testsupport::ByteBuilder;

Bytes fillBytes(int version)
{
    return written([](baseIOStream& s) { FillObject().write(s); }, version);
}

TEST(RoofLayerTest, StoredLayoutsByVersion)
{
    struct Case
    {
        const char* what;
        int version;
        Bytes bytes;
        std::int32_t index;
        double thickness;
        std::int16_t material;
    };
    const std::vector<Case> cases = {
        {"1503: no thickness", 1503, ByteBuilder().i32(2).i32(RoofLayer::CEILING).u8(1).bytes(), 2, sm_in, -32768},
        {"1744: the old layout with thickness", 1744,
         ByteBuilder().i32(2).i32(RoofLayer::CEILING).f64(0.75).u8(1).bytes(), 2, 0.75, -32768},
        {"1745: the layer part without index", 1745,
         ByteBuilder().f64(0.75).i16(14).raw(fillBytes(1745)).u8(1).i32(0).u8(0).i32(RoofLayer::CEILING).bytes(), 0,
         0.75, 14},
        {"1747: the full layout", 1747,
         ByteBuilder().i32(2).f64(0.75).i16(14).raw(fillBytes(1747)).u8(1).i32(0).u8(0).i32(RoofLayer::CEILING).bytes(),
         2, 0.75, 14},
    };
    for (const Case& c : cases) {
        RoofLayer layer;
        Bytes bytes = c.bytes;
        Dyn_BuffIOStream stream(bytes, c.version, baseIOStream::in);
        layer.read(stream);
        EXPECT_EQ(bytes.size(), stream.getPosition()) << c.what;
        EXPECT_EQ(RoofLayer::CEILING, layer.getKind()) << c.what;
        EXPECT_EQ(c.index, layer.getLayerIndex()) << c.what;
        EXPECT_DOUBLE_EQ(c.thickness, layer.getThickness()) << c.what;
        EXPECT_EQ(c.material, layer.ObjectLayer::getMaterialIndex()) << c.what;
        EXPECT_TRUE(layer.getStateFlag()) << c.what;
    }
    RoofLayer layer(RoofLayer::SHEATHING);
    layer.setLayerIndex(1);
    layer.setThickness(0.5);
    EXPECT_EQ(ByteBuilder().i32(1).f64(0.5).i16(-32768).raw(fillBytes(currentStreamVersion)).u8(0).i32(0).u8(0).i32(1).bytes(),
              written([&layer](baseIOStream& s) { layer.write(s); }));
}

TEST(RoofLayerTest, AStructureLayerIsAsThickAsTheRaftersAndMakesNoFaces)
{
    Roof plane;
    plane.mRafterDepth = 9.25;
    const RoofLayer& structure = plane.getLayers()[2];
    ASSERT_EQ(RoofLayer::STRUCTURE, structure.getKind());
    EXPECT_DOUBLE_EQ(9.25, structure.getThickness());
    EXPECT_EQ(0, structure.getFaceType());
    EXPECT_EQ(70, plane.getLayers()[0].getFaceType());
    EXPECT_EQ(70, plane.getLayers()[1].getFaceType());
    EXPECT_EQ(72, plane.getSoffit().getFaceType());
}

TEST(RoofLayerTest, LayersOutsideAPlanHaveNoMaterial)
{
    Roof plane;
    for (const RoofLayer& layer : plane.getLayers())
        EXPECT_EQ(ObjectLayer::kNoMaterial, layer.getMaterialIndex());
    EXPECT_EQ(ObjectLayer::kNoMaterial, plane.getSoffit().getMaterialIndex());
    RoofLayer alone(RoofLayer::SURFACE);
    EXPECT_EQ(ObjectLayer::kNoMaterial, alone.getMaterialIndex());
}

TEST(RoofLayerTest, NeighboursRunDownFromTheTopLayersAndUpFromTheOthers)
{
    Roof plane;
    plane.mIsCeilingPlane = true;
    plane.setLayers({RoofLayer(RoofLayer::CEILING), RoofLayer(RoofLayer::SHEATHING)});
    EXPECT_EQ(nullptr, plane.getLayers()[0].getNeighbourLayer()) << "a ceiling on top has none above";
    EXPECT_EQ(nullptr, plane.getLayers()[1].getNeighbourLayer()) << "the last sheathing has none below";
}

} // namespace roof_layer_test
