#include "ZKCommon/Imaging/RenderTechniquePreferences.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace rtp = RenderTechniquePreferences;

namespace
{
template <class T>
std::vector<unsigned char> writtenBytes(const T& settings, int version = currentStreamVersion)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::out);
    settings.write(stream);
    return bytes;
}

std::vector<unsigned char> asUnsigned(const std::vector<uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}
} // namespace

TEST(RenderTechniquePreferences, DefaultsAreWrittenByteForByte)
{
    using testsupport::ByteBuilder;
    EXPECT_EQ(writtenBytes(rtp::GlassHouse()),
              asUnsigned(ByteBuilder().f64(0.5).f64(2.0).f32(0).f32(0).f32(1).bytes()));
    EXPECT_EQ(writtenBytes(rtp::Duotone()),
              asUnsigned(ByteBuilder().f32(0.5f).f32(1.0f).f32(0.2f).f32(0.05f).f32(0).f32(1.0f).f32(0.9f).f32(0.6f)
                             .bytes()));
    EXPECT_EQ(writtenBytes(rtp::Gooch()), asUnsigned(ByteBuilder()
                                                         .f32(0.45f).f32(0.45f).f32(2.0f)
                                                         .f32(0.6f).f32(0.6f).f32(0)
                                                         .f32(0).f32(0).f32(0.6f)
                                                         .bytes()));
    EXPECT_EQ(writtenBytes(rtp::HertzmannPainting()),
              asUnsigned(ByteBuilder().i32(2).i32(3).i32(4).i32(16).f32(2.0f).f32(0.5f).f32(0.4f).f32(1.0f)
                             .f32(1.0f).f32(0.0f).bytes()));
    EXPECT_EQ(writtenBytes(rtp::Watercolor()),
              asUnsigned(ByteBuilder().i32(5).f32(1.0f).f32(0.4f).f32(0.05f).f32(0.6f).f32(0.35f).u8(0).f32(2.0f)
                             .f64(0.05).f64(0.2).bytes()));
    EXPECT_EQ(writtenBytes(rtp::LineDrawing()),
              asUnsigned(ByteBuilder().f32(2.0f).f64(0.05).f64(0.2).f64(0.1).f32(0).f32(0).f32(0).bytes()));
}

TEST(RenderTechniquePreferences, AllPreferencesTakeTwoHundredTwentyOneBytes)
{
    const rtp::AllPreferences all;
    const std::size_t sizes[] = {writtenBytes(all.glass_house).size(),     writtenBytes(all.duotone).size(),
                                 writtenBytes(all.gooch).size(),           writtenBytes(all.hertzmann_painting).size(),
                                 writtenBytes(all.watercolor).size(),      writtenBytes(all.line_drawing).size()};
    const std::size_t expected[] = {28, 32, 36, 40, 45, 40};
    std::size_t total = 0;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(sizes[i], expected[i]) << "structure " << i;
        total += sizes[i];
    }
    EXPECT_EQ(total, 221u);
}

TEST(RenderTechniquePreferences, WatercolorDrawOnTopIsTheTwentyFifthByte)
{
    rtp::Watercolor settings;
    settings.draw_on_top = true;
    const auto bytes = writtenBytes(settings);
    ASSERT_EQ(bytes.size(), 45u);
    EXPECT_EQ(bytes[24], 1);
}

TEST(RenderTechniquePreferences, OldWatercolorStreamsHoldOnlyTheFirstSixValues)
{
    rtp::Watercolor written;
    written.smooth_filter_size = 9;
    written.turbulence_scale = 0.75f;
    written.draw_on_top = true;
    written.line_width = 7.0f;
    auto bytes = writtenBytes(written);

    rtp::Watercolor read;
    read.line_width = 3.0f;
    read.extend_amount = 0.5;
    Dyn_BuffIOStream stream(bytes, 1502, baseIOStream::in);
    read.read(stream);
    EXPECT_EQ(stream.getPosition(), 24u);
    EXPECT_EQ(read.smooth_filter_size, 9);
    EXPECT_FLOAT_EQ(read.turbulence_scale, 0.75f);
    EXPECT_FALSE(read.draw_on_top);
    EXPECT_FLOAT_EQ(read.line_width, 3.0f);
    EXPECT_DOUBLE_EQ(read.extend_amount, 0.5);
    EXPECT_DOUBLE_EQ(read.squiggle_amplitude, rtp::Watercolor::k_squiggle_amplitude);

    rtp::Watercolor current;
    Dyn_BuffIOStream newer(bytes, 1503, baseIOStream::in);
    current.read(newer);
    EXPECT_EQ(newer.getPosition(), 45u);
    EXPECT_TRUE(current.draw_on_top);
    EXPECT_FLOAT_EQ(current.line_width, 7.0f);
}

TEST(RenderTechniquePreferences, PaintingPresetsCompareWithinTolerance)
{
    using HP = rtp::HertzmannPainting;
    EXPECT_TRUE(HP() == HP::ImpressionismPainting());
    EXPECT_FALSE(HP() == HP::PointillismPainting());
    EXPECT_FALSE(HP::ExpressionismPainting() == HP::ColoristWashPainting());

    HP nearlyWash = HP::ColoristWashPainting();
    nearlyWash.opacity += 0.001f;
    EXPECT_FALSE(nearlyWash == HP::ColoristWashPainting());
    EXPECT_EQ(HP::PointillismPainting().number_brushes, HP::k_pointillist_number_brushes);
    EXPECT_FLOAT_EQ(HP::ColoristWashPainting().opacity, HP::k_colorist_wash_opacity);
}

TEST(RenderTechniquePreferences, GlassHouseRoundTrips)
{
    rtp::GlassHouse written;
    written.transparency = 0.25;
    written.line_width = 4.5;
    written.color = rgbColorF(0.1f, 0.2f, 0.3f);
    auto bytes = writtenBytes(written);
    ASSERT_EQ(bytes.size(), 28u);

    rtp::GlassHouse read;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    read.read(stream);
    EXPECT_DOUBLE_EQ(read.transparency, 0.25);
    EXPECT_DOUBLE_EQ(read.line_width, 4.5);
    EXPECT_FLOAT_EQ(read.color.red(), 0.1f);
    EXPECT_FLOAT_EQ(read.color.green(), 0.2f);
    EXPECT_FLOAT_EQ(read.color.blue(), 0.3f);
}
