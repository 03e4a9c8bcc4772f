#include "ZKModel/Terrain/TerrainProperties.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "tests/support/ByteBuilder.h"

using TerrainSpace::TerrainProperties;

namespace {

TerrainProperties readFrom(testsupport::ByteBuilder const& record, int version)
{
    std::vector<std::uint8_t> bytes = record.bytes();
    Dyn_BuffIOStream in(bytes, version, baseIOStream::in);
    TerrainProperties properties;
    properties.read(in);
    return properties;
}

} // namespace

TEST(TerrainPropertiesTest, TriangleCountAndSizeFromTheOutlineArea)
{
    auto const outline = polyline_test_support::square(0, 0, std::sqrt(100000.0));
    ASSERT_NEAR(outline->getArea(), 100000.0, 1e-6);
    auto const tiny = polyline_test_support::square(0, 0, 1e-6);
    auto const huge = polyline_test_support::square(0, 0, 1e6);
    struct Case
    {
        const char* name;
        polyLine const& outline;
        double size;
        std::int32_t count;
    };
    Case const counts[] = {
        {"size 36", *outline, 36, 356},
        {"size 0", *outline, 0, 2000},
        {"a huge area", *huge, 0.01, 1000000},
        {"a tiny area", *tiny, 36, 1},
    };
    for (Case const& c : counts)
        EXPECT_EQ(TerrainProperties::computeSurfaceTriangleCount(c.outline, c.size), c.count) << c.name;

    EXPECT_EQ(TerrainProperties::computeSurfaceTriangleSize(*outline, 0), 36.0);
    EXPECT_NEAR(TerrainProperties::computeSurfaceTriangleSize(*outline, 356), 36.0, 0.05);
    EXPECT_EQ(TerrainProperties::computeSurfaceTriangleSize(*tiny, 1000000), 0.001);

    TerrainProperties properties;
    properties.refreshSurfaceQuality(*outline);
    EXPECT_NEAR(properties.surfaceTriangleSize, std::sqrt(100000 * 8 / std::sqrt(3.0) / 2000), 1e-9);
    EXPECT_DOUBLE_EQ(properties.getPolylineSampleDistance(), properties.surfaceTriangleSize / 3);
    properties.surfaceQuality = TerrainProperties::customSize;
    properties.surfaceTriangleSize = 36;
    properties.refreshSurfaceQuality(*outline);
    EXPECT_EQ(properties.surfaceTriangleCount, 356);
}

TEST(TerrainPropertiesTest, DefaultsCopiesAndValidity)
{
    TerrainProperties properties;
    EXPECT_EQ(properties.surfaceQuality, 1);
    EXPECT_EQ(properties.contourInterval, sm_foot);
    EXPECT_EQ(properties.contourLabelHeight, 5 * sm_in);
    EXPECT_EQ(properties.skirtMaterial, -32768);
    EXPECT_TRUE(properties.validProps());

    properties.contourLabelFont->setBold(true);
    TerrainProperties const copy(properties);
    EXPECT_NE(copy.contourLabelFont.get(), properties.contourLabelFont.get());
    EXPECT_TRUE(copy.contourLabelFont->getBold());

    messaging_test_support::RecordingScene const scene;
    properties.contourInterval = 0.5;
    EXPECT_FALSE(properties.validProps());
    error::MessagingSystem::control().processDelayedErrors();
    auto const shown = scene.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].mId, 272032020);
    EXPECT_EQ(shown[0].mSeverity.title, "Warning");
    EXPECT_EQ(properties.contourInterval, 0.5) << "the record is not changed";
}

TEST(TerrainPropertiesTest, WrittenInTheNewestLayoutAndReadBack)
{
    TerrainProperties properties;
    properties.surfaceTriangleCount = 1234;
    properties.padElevation = -3;
    properties.contourLabelHeight = 7;
    std::vector<std::uint8_t> bytes;
    {
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        properties.write(out);
    }
    testsupport::ByteBuilder head;
    head.i16(1).i32(1234).f64(36).u8(0).i32(1).f64(40).f64(0.5).i32(1).i16(1).u8(1);
    head.f64(sm_foot).f64(0).f64(1).f64(sm_foot).i16(0).i16(-32768).u8(1).f64(-3).u8(1).u8(1).f64(36).i32(0);
    std::vector<std::uint8_t> const expectedHead = head.bytes();
    ASSERT_GT(bytes.size(), expectedHead.size() + 8);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(expectedHead.size())),
              expectedHead);

    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    TerrainProperties back;
    back.read(in);
    EXPECT_EQ(back.surfaceTriangleCount, 1234);
    EXPECT_EQ(back.padElevation, -3.0);
    EXPECT_EQ(back.contourLabelHeight, 7.0);
}

TEST(TerrainPropertiesTest, OlderStreams)
{
    testsupport::ByteBuilder v850;
    v850.i16(3).f64(2000.4).f64(20).u8(1).i32(2).f64(40).f64(0.5).i32(0).i16(2).u8(0);
    v850.f64(24).f64(1).f64(4).f64(6).i16(1).i16(5).u8(0).f64(8).u8(1).u8(0).f64(36).i32(0);
    TerrainProperties const from850 = readFrom(v850, 850);
    EXPECT_EQ(from850.surfaceTriangleCount, 2000);
    EXPECT_TRUE(from850.useSecondInterpolator);
    EXPECT_EQ(from850.skirtMaterial, 5);
    EXPECT_TRUE(from850.autoPadElevation);
    EXPECT_FALSE(from850.flattenPad);
    EXPECT_EQ(from850.contourLabelHeight, 5 * sm_in) << "without a document the label keeps its defaults";

    auto oldest = [](double density, double primaryHeight) {
        testsupport::ByteBuilder record;
        record.i16(0).i32(3).i32(0).u8(1).u8(0).f64(density).f64(12).f64(0).f64(2).f64(primaryHeight).f64(6);
        record.i16(1).i32(0).i32(0).i32(0);
        return record;
    };
    struct Case
    {
        const char* name;
        double density, primaryHeight;
        std::int32_t count;
        std::int16_t quality;
        double primaryEvery;
    };
    Case const cases[] = {
        {"a primary height of 60", 1.0 / 4000, 60, 4000, 2, 5},
        {"a primary height of 6", 1.0 / 1500, 6, 1500, 3, 1},
        {"no density", 0, 60, 2000, 1, 5},
    };
    for (Case const& c : cases) {
        TerrainProperties const p = readFrom(oldest(c.density, c.primaryHeight), 200);
        EXPECT_EQ(p.surfaceTriangleCount, c.count) << c.name;
        EXPECT_EQ(p.surfaceQuality, c.quality) << c.name;
        EXPECT_EQ(p.primaryContourEvery, c.primaryEvery) << c.name;
        EXPECT_EQ(p.contourSmoothingPasses, 2) << c.name;
        EXPECT_EQ(p.radialBasisKernel, 3) << c.name;
        EXPECT_TRUE(p.clipUnderBuildings) << c.name;
        EXPECT_FALSE(p.autoPadElevation) << c.name;
    }
}
