#include <gtest/gtest.h>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/tests/support/ImageTestSupport.h"

using image_test_support::filledPicture;
using image_test_support::Pixel;
using image_test_support::pixelAt;
using image_test_support::setPixel;

namespace {

// A one-row picture of the given grey levels followed by one white pixel that is the mask colour.
imageObj greysWithWhiteMask(const std::vector<unsigned char>& levels)
{
    imageObj picture = filledPicture(static_cast<int>(levels.size()) + 1, 1, {255, 255, 255});
    for (std::size_t x = 0; x < levels.size(); ++x)
        setPixel(picture, static_cast<int>(x), 0, {levels[x], levels[x], levels[x]});
    picture.SetMaskColour(255, 255, 255);
    return picture;
}

Pixel colourOf(const RGBColor& colour)
{
    return {colour.Red(), colour.Green(), colour.Blue()};
}

} // namespace

TEST(ImageAdjustmentsTest, LinearChangesKeepMaskPixels)
{
    struct Case
    {
        const char* what;
        void (imageObj::*change)(int);
        int amount;
        std::vector<unsigned char> before;
        std::vector<unsigned char> after;
    };
    const Case cases[] = {
        {"contrast -100", &imageObj::changeContrast, -100, {0, 77, 254}, {128, 128, 128}},
        {"contrast -50", &imageObj::changeContrast, -50, {0, 254}, {64, 191}},
        {"contrast 1", &imageObj::changeContrast, 1, {100, 200}, {92, 220}},
        {"brightness 10", &imageObj::changeBrightness, 10, {250, 0}, {255, 26}},
    };
    for (const Case& c : cases)
    {
        imageObj picture = greysWithWhiteMask(c.before);
        (picture.*c.change)(c.amount);
        for (std::size_t x = 0; x < c.after.size(); ++x)
            EXPECT_EQ(picture.GetRed(static_cast<int>(x), 0), c.after[x]) << c.what << " at " << x;
        EXPECT_EQ(pixelAt(picture, static_cast<int>(c.before.size()), 0), (Pixel{255, 255, 255})) << c.what;
    }

    // 255 itself is white, so 191.5 -> 192 is shown on a picture without a mask.
    imageObj unmasked = filledPicture(1, 1, {255, 255, 255});
    unmasked.changeContrast(-50);
    EXPECT_EQ(pixelAt(unmasked, 0, 0), (Pixel{192, 192, 192}));
}

TEST(ImageAdjustmentsTest, GreyIsPerceivedAndSkipsTheMask)
{
    imageObj picture = greysWithWhiteMask({0});
    setPixel(picture, 0, 0, {255, 0, 0});
    picture.changeToGrey();
    EXPECT_EQ(pixelAt(picture, 0, 0), (Pixel{76, 76, 76}));
    EXPECT_EQ(pixelAt(picture, 1, 0), (Pixel{255, 255, 255}));
}

TEST(ImageAdjustmentsTest, AverageColourOfTheNonMaskPixels)
{
    imageObj allMask = filledPicture(2, 2, {9, 9, 9});
    allMask.SetMaskColour(9, 9, 9);
    RGBColor average(1, 2, 3);
    ASSERT_TRUE(allMask.getAverageColor(average));
    EXPECT_EQ(colourOf(average), (Pixel{0, 0, 0}));

    imageObj mixed = greysWithWhiteMask({10, 21});
    ASSERT_TRUE(mixed.getAverageColor(average));
    EXPECT_EQ(colourOf(average), (Pixel{16, 16, 16})); // 15.5 to even

    imageObj empty;
    EXPECT_FALSE(empty.getAverageColor(average));
}

TEST(ImageAdjustmentsTest, BackgroundIsTheMostFrequentBorderColourSmallestFirst)
{
    imageObj picture = filledPicture(2, 2, {255, 0, 0});
    setPixel(picture, 0, 1, {0, 0, 255});
    setPixel(picture, 1, 1, {0, 0, 255});
    RGBColor background;
    ASSERT_TRUE(picture.calcBackGroundColor(background));
    EXPECT_EQ(colourOf(background), (Pixel{0, 0, 255}));

    imageObj single = filledPicture(1, 1, {4, 5, 6});
    ASSERT_TRUE(single.calcBackGroundColor(background));
    EXPECT_EQ(colourOf(background), (Pixel{4, 5, 6}));
}

TEST(ImageAdjustmentsTest, DitherSpreadsTheErrorRightAndDown)
{
    struct Case
    {
        int width, height;
        unsigned char level;
        Pixel first, second;
    };
    const Case cases[] = {
        {2, 1, 100, {0, 0, 0}, {255, 255, 255}},
        {1, 2, 100, {0, 0, 0}, {255, 255, 255}},
        {2, 1, 255, {255, 255, 255}, {255, 255, 255}},
    };
    for (const Case& c : cases)
    {
        imageObj picture = filledPicture(c.width, c.height, {c.level, c.level, c.level});
        picture.ditherBW();
        EXPECT_EQ(pixelAt(picture, 0, 0), c.first) << c.width << "x" << c.height;
        EXPECT_EQ(pixelAt(picture, c.width - 1, c.height - 1), c.second) << c.width << "x" << c.height;
    }

    imageObj masked = filledPicture(2, 1, {100, 100, 100});
    masked.SetMaskColour(100, 100, 100);
    masked.ditherBW();
    EXPECT_EQ(pixelAt(masked, 1, 0), (Pixel{100, 100, 100}));
}

TEST(ImageAdjustmentsTest, PaintOverWithAGreyShiftsByTheDifferenceToTheAverage)
{
    imageObj picture = filledPicture(2, 1, {100, 100, 100});
    setPixel(picture, 1, 0, {140, 140, 140});
    picture.paintOver(RGBColor(60, 60, 60)); // average 120, so every grey drops by 60
    EXPECT_EQ(pixelAt(picture, 0, 0), (Pixel{40, 40, 40}));
    EXPECT_EQ(pixelAt(picture, 1, 0), (Pixel{80, 80, 80}));

    imageObj tinted = filledPicture(1, 1, {128, 128, 128});
    tinted.paintOver(RGBColor(255, 0, 0));
    EXPECT_EQ(pixelAt(tinted, 0, 0), (Pixel{254, 0, 0})); // the grey of red (76) over its weight 0.299
}

TEST(ImageAdjustmentsTest, RemovingTransparencyPaintsTheMaskPixels)
{
    imageObj picture = greysWithWhiteMask({3});
    picture.removeTransparency(RGBColor(1, 2, 3));
    EXPECT_FALSE(picture.HasMask());
    EXPECT_EQ(pixelAt(picture, 1, 0), (Pixel{1, 2, 3}));
    EXPECT_EQ(pixelAt(picture, 0, 0), (Pixel{3, 3, 3}));
}

TEST(ImageAdjustmentsTest, ColourTransparentWithinTheTolerance)
{
    imageObj picture = filledPicture(3, 1, {100, 100, 100});
    setPixel(picture, 1, 0, {110, 110, 110});
    setPixel(picture, 2, 0, {111, 110, 110});
    picture.makeColorTransparent(RGBColor(100, 100, 100), 30, true);
    EXPECT_EQ(picture.getAlpha(), (std::vector<unsigned char>{0, 0, 255}));
    EXPECT_EQ(pixelAt(picture, 1, 0), (Pixel{100, 100, 100}));
    EXPECT_TRUE(picture.HasMask());

    imageObj exact = filledPicture(2, 1, {100, 100, 100});
    setPixel(exact, 1, 0, {100, 100, 101});
    exact.makeColorTransparent(RGBColor(100, 100, 100), 0, false);
    EXPECT_EQ(exact.getAlpha(), (std::vector<unsigned char>{0, 255}));
}

TEST(ImageAdjustmentsTest, TransparentColourByKind)
{
    imageObj picture = filledPicture(8, 2, {255, 255, 255});
    for (int x = 0; x < 3; ++x)
        setPixel(picture, x, 0, {0, 0, 0});
    picture.setTransparentColor(transAuto, RGBColor());
    ASSERT_TRUE(picture.HasMask());
    EXPECT_EQ((Pixel{picture.GetMaskRed(), picture.GetMaskGreen(), picture.GetMaskBlue()}), (Pixel{255, 255, 255}));

    picture.SetMaskColour(1, 2, 3);
    picture.setTransparentColor(transAuto, RGBColor());
    EXPECT_EQ(picture.GetMaskRed(), 1);

    struct Case
    {
        ImageTransColor kind;
        Pixel mask;
    };
    for (const Case& c : {Case{transWhite, {255, 255, 255}}, Case{transBlack, {0, 0, 0}}, Case{transColor, {7, 8, 9}}})
    {
        imageObj plain = filledPicture(1, 1, {50, 50, 50});
        plain.setTransparentColor(c.kind, RGBColor(7, 8, 9));
        ASSERT_TRUE(plain.HasMask());
        EXPECT_EQ((Pixel{plain.GetMaskRed(), plain.GetMaskGreen(), plain.GetMaskBlue()}), c.mask);
    }
    imageObj untouched = filledPicture(1, 1, {50, 50, 50});
    untouched.setTransparentColor(transColorTolerance, RGBColor(7, 8, 9));
    EXPECT_FALSE(untouched.HasMask());
}

TEST(ImageAdjustmentsTest, AutomaticColourOfALongTopRowUsesTheParallelSort)
{
    imageObj picture = filledPicture(500, 1, {0, 0, 0});
    for (int x = 0; x < 500; ++x)
        setPixel(picture, x, 0, {static_cast<unsigned char>(x % 7 == 0 ? 9 : x % 200), 0, 0});
    picture.setTransparentColor(transAuto, RGBColor());
    EXPECT_EQ(picture.GetMaskRed(), 9);
}
