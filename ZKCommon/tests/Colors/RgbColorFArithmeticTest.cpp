#include <cstdint>

#include <gtest/gtest.h>

#include "ZKCommon/Colors/rgbColorF.h"

TEST(RgbColorFArithmeticTest, PackedValuesKeepRedInTheLowestByteAndIgnoreTheTopByte)
{
    EXPECT_EQ(rgbColorF(std::uint32_t{0x00FF8000}), rgbColorF(0.0f, 128.0f / 255.0f, 1.0f));
    EXPECT_EQ(rgbColorF(std::uint32_t{0xFF0000FF}), rgbColorF(1.0f, 0.0f, 0.0f));
}

TEST(RgbColorFArithmeticTest, DefaultIsBlackAndSumsAreNotClamped)
{
    const rgbColorF black;
    EXPECT_FLOAT_EQ(black.red() + black.green() + black.blue(), 0.0f);

    rgbColorF colour(0.8f);
    colour += rgbColorF(0.5f);
    EXPECT_FLOAT_EQ(colour.red(), 1.3f);
    EXPECT_FLOAT_EQ(colour.green(), 1.3f);
    EXPECT_FLOAT_EQ(colour.blue(), 1.3f);

    colour[1] = 0.25f;
    EXPECT_FLOAT_EQ(colour.green(), 0.25f);
}

TEST(RgbColorFArithmeticTest, BrightnessIsThePlainMean)
{
    EXPECT_FLOAT_EQ(brightness(rgbColorF(1.0f, 0.5f, 0.0f)), 0.5f);
    EXPECT_FLOAT_EQ(brightness(rgbColorF(0.3f)), 0.3f);
}
