#include "ZKCommon/Colors/LineAttributes.h"
#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Colors/rgbColorF.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>
#include <wx/colour.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace color_test {

using testsupport::ByteBuilder;
using Bytes = std::vector<unsigned char>;

::testing::AssertionResult hasChannels(const RGBColor& colour, int red, int green, int blue)
{
    if (colour.Red() == red && colour.Green() == green && colour.Blue() == blue)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour is (" << int{colour.Red()} << ", " << int{colour.Green()} << ", "
                                         << int{colour.Blue()} << "), expected (" << red << ", " << green << ", "
                                         << blue << ")";
}

template <class Value>
Bytes written(const Value& value, int version = currentStreamVersion)
{
    Bytes bytes;
    Dyn_BuffIOStream out(bytes, version, baseIOStream::out);
    value.write(out);
    return bytes;
}

// Reads a value from the bytes and answers how many bytes the read consumed.
template <class Value>
unsigned readFrom(Value& value, const std::vector<std::uint8_t>& stored, int version)
{
    Bytes bytes(stored.begin(), stored.end());
    Dyn_BuffIOStream in(bytes, version, baseIOStream::in);
    value.read(in);
    return in.getPosition();
}

// ---------------------------------------------------------------------------------------------------------
// RGBColor values

TEST(RGBColorTest, ParsesSixHexDigitsAndFallsBackToBlackOrZeroChannels)
{
    struct Case
    {
        const char* text;
        int red, green, blue;
    };
    const Case cases[] = {
        {"FF8000", 255, 128, 0}, {"00FF80", 0, 255, 128}, {"ff8000", 255, 128, 0}, {"FF80", 0, 0, 0},
        {"0FF80", 0, 0, 0},      {"FF80000", 0, 0, 0},    {"", 0, 0, 0},          {"GG8000", 0, 128, 0},
        {"zz0000", 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(hasChannels(RGBColor(std::string(c.text)), c.red, c.green, c.blue)) << c.text;
}

TEST(RGBColorTest, PacksRedIntoTheLowByteAndIgnoresTheTopByte)
{
    EXPECT_EQ(RGBColor(1, 2, 3).getColorRef(), 0x030201u);
    EXPECT_TRUE(hasChannels(RGBColor(std::uint32_t{0xFF030201}), 1, 2, 3));
    EXPECT_EQ(RGBColor(std::uint32_t{0xFF030201}).getColorRef(), 0x030201u);

    RGBColor colour;
    colour.setColor(std::uint32_t{0x00C08040});
    EXPECT_TRUE(hasChannels(colour, 0x40, 0x80, 0xC0));
    EXPECT_TRUE(hasChannels(RGBColor(PaletteEntry{7, 8, 9, 0xFF}), 7, 8, 9));
}

TEST(RGBColorTest, ConvertsToAndFromWxColour)
{
    const wxColour wx = RGBColor(10, 20, 30).getWXColour();
    EXPECT_EQ(wx.Red(), 10);
    EXPECT_EQ(wx.Green(), 20);
    EXPECT_EQ(wx.Blue(), 30);
    EXPECT_EQ(wx.Alpha(), 255);
    EXPECT_TRUE(hasChannels(RGBColor(wxColour(40, 50, 60, 7)), 40, 50, 60));
}

TEST(RGBColorTest, DefaultIsBlackAndNotByLayer)
{
    const RGBColor colour;
    EXPECT_TRUE(colour.isBlack());
    EXPECT_FALSE(colour.isByLayer());
    EXPECT_TRUE(RGBColor(255, 255, 255).isWhite());
    EXPECT_TRUE(RGBColor(7, 7, 7).isGray(7));
    EXPECT_FALSE(RGBColor(7, 7, 8).isGray(7));
}

TEST(RGBColorTest, ComparesAndOrdersByRedThenGreenThenBlue)
{
    EXPECT_EQ(RGBColor(1, 2, 3), RGBColor(1, 2, 3));
    EXPECT_NE(RGBColor(1, 2, 3), RGBColor(1, 2, 4));
    EXPECT_LT(RGBColor(1, 255, 255), RGBColor(2, 0, 0));
    EXPECT_LT(RGBColor(1, 2, 255), RGBColor(1, 3, 0));
    EXPECT_LT(RGBColor(1, 2, 3), RGBColor(1, 2, 4));
    EXPECT_FALSE(RGBColor(1, 2, 3) < RGBColor(1, 2, 3));
}

TEST(RGBColorTest, IsDistinctBeyondADistanceOfTwenty)
{
    EXPECT_FALSE(RGBColor(0, 0, 0).isDistinct(RGBColor(20, 0, 0)));
    EXPECT_TRUE(RGBColor(0, 0, 0).isDistinct(RGBColor(12, 12, 12)));
    EXPECT_TRUE(RGBColor(255, 0, 0).isDistinct(RGBColor(0, 0, 0)));
    EXPECT_FALSE(RGBColor(200, 0, 0).isDistinct(RGBColor(180, 0, 0)));
}

TEST(RGBColorTest, ConvertsToBlackAndWhiteAndGray)
{
    struct Case
    {
        RGBColor colour;
        RGBColor bw, nearestBW, gray;
    };
    const Case cases[] = {
        {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
        {{255, 255, 254}, {0, 0, 0}, {255, 255, 255}, {255, 255, 255}},
        {{128, 128, 128}, {0, 0, 0}, {0, 0, 0}, {128, 128, 128}},
        {{129, 129, 129}, {0, 0, 0}, {255, 255, 255}, {129, 129, 129}},
        {{255, 0, 0}, {0, 0, 0}, {0, 0, 0}, {76, 76, 76}},     // 76.245
        {{0, 255, 0}, {0, 0, 0}, {255, 255, 255}, {150, 150, 150}}, // 149.685
        {{0, 0, 5}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},          // 0.57
    };
    for (const Case& c : cases) {
        RGBColor bw = c.colour, nearest = c.colour, gray = c.colour;
        bw.convertToBW();
        nearest.convertToNearestBW();
        gray.convertToPerceivedGray();
        EXPECT_EQ(bw, c.bw) << int{c.colour.Red()} << "," << int{c.colour.Green()} << "," << int{c.colour.Blue()};
        EXPECT_EQ(nearest, c.nearestBW) << int{c.colour.Red()} << "," << int{c.colour.Green()};
        EXPECT_EQ(gray, c.gray) << int{c.colour.Red()} << "," << int{c.colour.Green()};
    }
}

TEST(RGBColorTest, InvertsAndXors)
{
    EXPECT_EQ(!RGBColor(255, 255, 255), RGBColor(0, 0, 0));
    EXPECT_EQ(!RGBColor(0, 0, 0), RGBColor(255, 255, 255));
    EXPECT_EQ(!RGBColor(255, 255, 254), RGBColor(255, 255, 255));

    RGBColor colour(0x0F, 0x00, 0xFF);
    colour.xorColor(RGBColor(0xFF, 0x00, 0x0F));
    EXPECT_TRUE(hasChannels(colour, 0x0F, 0xFF, 0x0F));
}

TEST(RGBColorTest, QuantizeKeepsTheTopBitsForEveryBitCount)
{
    struct Case
    {
        unsigned bits;
        int red, green, blue;
    };
    const Case cases[] = {
        {3, 224, 96, 0}, {8, 255, 100, 7}, {1, 128, 0, 0}, {0, 0, 0, 0}, {9, 0, 0, 0}, {40, 255, 100, 7},
    };
    for (const Case& c : cases) {
        RGBColor colour(255, 100, 7);
        colour.quantize(c.bits);
        EXPECT_TRUE(hasChannels(colour, c.red, c.green, c.blue)) << "bits " << c.bits;
    }
}

TEST(RGBColorTest, BlendsByAlphaOutOf256)
{
    RGBColor unchanged(10, 20, 30);
    unchanged.blend(RGBColor(255, 255, 255), 0);
    EXPECT_TRUE(hasChannels(unchanged, 10, 20, 30));

    RGBColor black;
    black.blend(RGBColor(255, 255, 255), 255);
    EXPECT_TRUE(hasChannels(black, 254, 254, 254));

    RGBColor half(100, 0, 255);
    half.blend(RGBColor(200, 255, 0), 128);
    EXPECT_TRUE(hasChannels(half, 150, 127, 127));
}

// ---------------------------------------------------------------------------------------------------------
// Standard colours

TEST(RGBDefaultColorTest, HandsOutTheSixteenStandardColoursAsByLayer)
{
    const int table[16][3] = {
        {255, 255, 255}, {192, 192, 192}, {128, 128, 128}, {0, 0, 0}, {255, 0, 0},   {128, 0, 0},
        {255, 255, 0},   {128, 128, 0},   {0, 255, 0},     {0, 128, 0}, {0, 255, 255}, {0, 128, 128},
        {0, 0, 255},     {0, 0, 128},     {255, 0, 255},   {128, 0, 128},
    };
    stream_test_support::ReportRecorder reports;
    for (int index = 0; index < 16; ++index) {
        const RGBDefaultColor colour = RGBDefaultColor::getDefaultColor(index, true);
        EXPECT_TRUE(hasChannels(colour, table[index][0], table[index][1], table[index][2])) << "index " << index;
        EXPECT_TRUE(colour.isByLayer());
    }
    EXPECT_TRUE(reports.ids().empty());
}

TEST(RGBDefaultColorTest, ClampsAnIndexOutsideTheTableAndWarnsWhenAsked)
{
    stream_test_support::ReportRecorder reports;
    EXPECT_TRUE(hasChannels(RGBDefaultColor::getDefaultColor(16, true), 128, 0, 128));
    EXPECT_EQ(reports.ids(), std::vector<long>{272032114});

    EXPECT_TRUE(hasChannels(RGBDefaultColor::getDefaultColor(20, true), 128, 0, 128));
    EXPECT_EQ(reports.ids(), (std::vector<long>{272032114, 272032114}));

    EXPECT_TRUE(hasChannels(RGBDefaultColor::getDefaultColor(-3, false), 255, 255, 255));
    EXPECT_TRUE(hasChannels(RGBDefaultColor::getDefaultColor(99, false), 128, 0, 128));
    EXPECT_EQ(reports.ids().size(), 2u);
}

TEST(RGBDefaultColorTest, KeepsByLayerThroughCopiesButNotThroughRGBColor)
{
    const RGBDefaultColor fromColour(RGBColor(1, 2, 3));
    EXPECT_TRUE(fromColour.isByLayer());
    const RGBDefaultColor copy(fromColour);
    EXPECT_TRUE(copy.isByLayer());
    EXPECT_TRUE(hasChannels(copy, 1, 2, 3));
    const RGBColor plain(fromColour);
    EXPECT_FALSE(plain.isByLayer());
}

// ---------------------------------------------------------------------------------------------------------
// ColorInfo

TEST(ColorInfoTest, ConstructorsSetColourAndDefaultFlag)
{
    const ColorInfo byDefault;
    EXPECT_TRUE(byDefault.getColorRGB().isBlack());
    EXPECT_TRUE(byDefault.isDefaultColor());

    const ColorInfo red(RGBColor(255, 0, 0));
    EXPECT_TRUE(hasChannels(red.getColorRGB(), 255, 0, 0));
    EXPECT_FALSE(red.isDefaultColor());

    const ColorInfo flagged(RGBColor(1, 2, 3), true);
    EXPECT_TRUE(flagged.isDefaultColor());
    const ColorInfo copy(flagged);
    EXPECT_EQ(copy, flagged);
}

TEST(ColorInfoTest, SetColorByIndexTreats255AsByLayer)
{
    ColorInfo info(RGBColor(9, 9, 9));
    info.setColorByIndex(255, true);
    EXPECT_TRUE(info.getColorRGB().isBlack());
    EXPECT_TRUE(info.isDefaultColor());

    info.setColorByIndex(4, true);
    EXPECT_TRUE(hasChannels(info.getColorRGB(), 255, 0, 0));
    EXPECT_FALSE(info.isDefaultColor());
}

TEST(ColorInfoTest, EqualityNeedsEqualFlagsAndOrderingRespectsTheDefaultFlag)
{
    const RGBColor low(1, 0, 0), high(2, 0, 0);
    EXPECT_NE(ColorInfo(low, true), ColorInfo(low, false));
    EXPECT_EQ(ColorInfo(low, true), ColorInfo(low, true));

    EXPECT_TRUE(ColorInfo(low, false) <= ColorInfo(high, false));
    EXPECT_TRUE(ColorInfo(low, false) <= ColorInfo(high, true));
    EXPECT_TRUE(ColorInfo(low, true) <= ColorInfo(high, true));
    EXPECT_FALSE(ColorInfo(low, true) <= ColorInfo(high, false));
    EXPECT_FALSE(ColorInfo(low, false) <= ColorInfo(low, false));
    EXPECT_FALSE(ColorInfo(high, false) <= ColorInfo(low, false));
}

// ---------------------------------------------------------------------------------------------------------
// Stream forms

TEST(ColorStreamTest, WritesThreeChannelBytesAndReadsThePaddedOldForm)
{
    EXPECT_EQ(written(RGBColor(1, 2, 3)), ByteBuilder().u8(1).u8(2).u8(3).bytes());

    RGBColor colour;
    EXPECT_EQ(readFrom(colour, ByteBuilder().u8(4).u8(5).u8(6).u8(0xEE).bytes(), 1027), 4u);
    EXPECT_TRUE(hasChannels(colour, 4, 5, 6));
    EXPECT_EQ(readFrom(colour, ByteBuilder().u8(7).u8(8).u8(9).u8(0xEE).bytes(), 1028), 3u);
    EXPECT_TRUE(hasChannels(colour, 7, 8, 9));
}

TEST(ColorStreamTest, OldPaddedColourAtTheEndOfTheDataIsAnError)
{
    RGBColor colour;
    EXPECT_THROW(readFrom(colour, ByteBuilder().u8(4).u8(5).u8(6).bytes(), 1027), baseIOStream::exception);
}

TEST(ColorStreamTest, ColorInfoIsAFlagByteThenTheColour)
{
    EXPECT_EQ(written(ColorInfo(RGBColor(1, 2, 3), true)), ByteBuilder().u8(1).u8(1).u8(2).u8(3).bytes());
    EXPECT_EQ(written(ColorInfo(RGBColor(1, 2, 3), false)), ByteBuilder().u8(0).u8(1).u8(2).u8(3).bytes());

    ColorInfo info;
    EXPECT_EQ(readFrom(info, ByteBuilder().u8(0xFE).u8(4).u8(5).u8(6).bytes(), currentStreamVersion), 4u);
    EXPECT_FALSE(info.isDefaultColor());
    EXPECT_TRUE(hasChannels(info.getColorRGB(), 4, 5, 6));
    EXPECT_EQ(written(info), ByteBuilder().u8(0).u8(4).u8(5).u8(6).bytes());

    EXPECT_EQ(readFrom(info, ByteBuilder().u8(0x03).u8(7).u8(8).u8(9).u8(0).bytes(), 1000), 5u);
    EXPECT_TRUE(info.isDefaultColor());
    EXPECT_TRUE(hasChannels(info.getColorRGB(), 7, 8, 9));
}

TEST(ColorStreamTest, LineAttributesAreColourWeightAndStyle)
{
    const LineAttributes attributes(RGBColor(1, 2, 3), 0x0102, 0x0304);
    EXPECT_EQ(written(attributes), ByteBuilder().u8(1).u8(2).u8(3).u16(0x0102).u16(0x0304).bytes());

    LineAttributes read;
    EXPECT_EQ(readFrom(read, ByteBuilder().u8(1).u8(2).u8(3).u8(0).u16(0x0102).u16(0x0304).bytes(), 1027), 8u);
    EXPECT_EQ(read, attributes);
}

TEST(ColorLineAttributesTest, DefaultsToBlackWeightOneSolidAndComparesAllThree)
{
    const LineAttributes attributes;
    EXPECT_TRUE(attributes.getColor().isBlack());
    EXPECT_EQ(attributes.getWeight(), 1);
    EXPECT_EQ(attributes.getStyle(), 0);

    const LineAttributes base(RGBColor(1, 2, 3), 2, 5);
    EXPECT_EQ(base, LineAttributes(RGBColor(1, 2, 3), 2, 5));
    EXPECT_NE(base, LineAttributes(RGBColor(1, 2, 4), 2, 5));
    EXPECT_NE(base, LineAttributes(RGBColor(1, 2, 3), 3, 5));
    EXPECT_NE(base, LineAttributes(RGBColor(1, 2, 3), 2, 6));
}

// ---------------------------------------------------------------------------------------------------------
// rgbColorF

TEST(RgbColorFTest, ConvertsFromBytesAndBackByTruncation)
{
    EXPECT_EQ(rgbColorF(RGBColor(255, 51, 0)), rgbColorF(1.0f, 0.2f, 0.0f));
    EXPECT_EQ(rgbColorF(std::uint32_t{0x0000FF}), rgbColorF(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(rgbColorF(PaletteEntry{0, 255, 0, 0}), rgbColorF(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(hasChannels(to_rgbColor(rgbColorF(1.0f, 0.5f, 0.0f)), 255, 127, 0));
}

TEST(RgbColorFTest, ToRgbColorKeepsTheLowByteAndNeverConvertsANonFiniteChannel)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(hasChannels(to_rgbColor(rgbColorF(2.0f, -0.5f, 1e30f)), 254, 129, 0));
    EXPECT_TRUE(hasChannels(to_rgbColor(rgbColorF(nan, infinity, -infinity)), 0, 0, 0));
}

TEST(RgbColorFTest, ArithmeticAndComparison)
{
    rgbColorF colour(0.2f, 0.4f, 0.6f);
    colour += rgbColorF(0.1f);
    EXPECT_EQ(colour, rgbColorF(0.3f, 0.5f, 0.7f));
    colour -= rgbColorF(0.1f, 0.2f, 0.3f);
    EXPECT_EQ(colour, rgbColorF(0.2f, 0.3f, 0.4f));
    colour *= 2.0f;
    EXPECT_EQ(colour, rgbColorF(0.4f, 0.6f, 0.8f));
    colour /= rgbColorF(2.0f, 3.0f, 4.0f);
    EXPECT_EQ(colour, rgbColorF(0.2f, 0.2f, 0.2f));
    colour *= rgbColorF(1.0f, 2.0f, 3.0f);
    colour /= 0.5f;
    EXPECT_EQ(colour, rgbColorF(0.4f, 0.8f, 1.2f));

    colour[1] = 0.1f;
    colour.blue() = 0.3f;
    EXPECT_FLOAT_EQ(colour.green(), 0.1f);
    EXPECT_FLOAT_EQ(colour[2], 0.3f);

    EXPECT_TRUE(rgbColorF(0.5f) == rgbColorF(0.5009f));
    EXPECT_FALSE(rgbColorF(0.5f) == rgbColorF(0.5f, 0.5f, 0.502f));
    EXPECT_FLOAT_EQ(brightness(rgbColorF(0.0f, 0.3f, 0.6f)), 0.3f);
    EXPECT_FLOAT_EQ(color_difference(rgbColorF(0.0f), rgbColorF(1.0f)), std::sqrt(3.0f));
}

TEST(RgbColorFTest, GammaAndClamp)
{
    rgbColorF colour(0.25f, 1.0f, 0.0f);
    colour.doGammaCorrection(0.5f);
    EXPECT_EQ(colour, rgbColorF(0.0625f, 1.0f, 0.0f));

    rgbColorF outside(-0.5f, 0.5f, 1.5f);
    outside.clamp();
    EXPECT_EQ(outside, rgbColorF(0.0f, 0.5f, 1.0f));
}

TEST(RgbColorFTest, HslConversions)
{
    struct Case
    {
        rgbColorF colour;
        float hue, saturation, lightness;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0.5f},           // red: one full turn
        {{0.0f, 1.0f, 0.0f}, 1.0f / 3.0f, 1.0f, 0.5f},    // green
        {{0.0f, 0.0f, 1.0f}, 2.0f / 3.0f, 1.0f, 0.5f},    // blue
        {{1.0f, 1.0f, 0.0f}, 1.0f / 6.0f, 1.0f, 0.5f},    // yellow
        {{0.5f, 0.5f, 0.5f}, 0.0f, 0.0f, 0.5f},           // gray: no hue, no saturation
        {{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f},           // black stops at lightness 0
        {{1.0f, 0.5f, 0.5f}, 1.0f, 1.0f, 0.75f},          // light red: the second saturation formula
    };
    for (const Case& c : cases) {
        float hue = -1, saturation = -1, lightness = -1;
        rgb_to_hsl(c.colour, hue, saturation, lightness);
        EXPECT_NEAR(hue, c.hue, 1e-6) << c.colour.red() << "," << c.colour.green() << "," << c.colour.blue();
        EXPECT_NEAR(saturation, c.saturation, 1e-6) << c.colour.red() << "," << c.colour.green();
        EXPECT_NEAR(lightness, c.lightness, 1e-6) << c.colour.red() << "," << c.colour.green();
        if (c.saturation > 0.0f) {
            EXPECT_EQ(hsl_to_rgb(c.hue, c.saturation, c.lightness), c.colour);
        }
    }
    EXPECT_EQ(hsl_to_rgb(0.0f, 1.0f, 0.5f), rgbColorF(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(hsl_to_rgb(0.3f, 0.0f, 0.25f), rgbColorF(0.25f));
}

TEST(RgbColorFTest, StreamsThreeFloats)
{
    EXPECT_EQ(written(rgbColorF(0.25f, 0.5f, 1.0f)), ByteBuilder().f32(0.25f).f32(0.5f).f32(1.0f).bytes());
    rgbColorF colour(0.0f);
    EXPECT_EQ(readFrom(colour, ByteBuilder().f32(0.1f).f32(0.2f).f32(0.3f).bytes(), currentStreamVersion), 12u);
    EXPECT_FLOAT_EQ(colour.red(), 0.1f);
    EXPECT_FLOAT_EQ(colour.green(), 0.2f);
    EXPECT_FLOAT_EQ(colour.blue(), 0.3f);
}

} // namespace color_test
