#include "ZKCommon/ImagePostProcess/AddLines.h"
#include "ZKCommon/ImagePostProcess/Image.h"
#include "ZKCommon/ImagePostProcess/Noise.h"
#include "ZKCommon/tests/support/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace image_post;

namespace
{
const rgbColorF kGrey(0.5f, 0.25f, 0.75f);

// Luminance rising by 1 per column.
Image rampImage(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image(x, y) = rgbColorF(static_cast<float>(x));
    return image;
}

void expectSameImage(const Image& actual, const Image& expected, float tolerance = 1e-5f)
{
    ASSERT_EQ(actual.width(), expected.width());
    ASSERT_EQ(actual.height(), expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(actual(x, y)[c], expected(x, y)[c], tolerance) << x << "," << y << " channel " << c;
}
} // namespace

TEST(ImagePostProcess, ExpandReplicatesEdgesAndContractUndoesIt)
{
    const Image single(1, 1, kGrey);
    const Image padded = expand(single, 2);
    expectSameImage(padded, Image(5, 5, kGrey));
    expectSameImage(contract(padded, 2), single);

    const Image ramp = rampImage(3, 2);
    const Image wide = expand(ramp, 1);
    ASSERT_EQ(wide.width(), 5);
    EXPECT_FLOAT_EQ(wide(0, 0).red(), 0.0f); // corner takes the source corner
    EXPECT_FLOAT_EQ(wide(4, 3).red(), 2.0f);
    EXPECT_FLOAT_EQ(wide(2, 0).red(), 1.0f);
    expectSameImage(contract(wide, 1), ramp);
}

TEST(ImagePostProcess, GradientIsSobelOfLuminance)
{
    const Image ramp = rampImage(5, 5);
    const Gradient inner(ramp, Pair{2.0f, 2.2f});
    EXPECT_FLOAT_EQ(inner.dx, 8.0f);
    EXPECT_FLOAT_EQ(inner.dy, 0.0f);
    for (const Pair& outside : {Pair{0, 2}, Pair{2, 0}, Pair{4, 2}, Pair{2, 4}, Pair{-3, 2}, Pair{9, 9}}) {
        const Gradient border(ramp, outside);
        EXPECT_EQ(border.dx, 0.0f) << outside.x << "," << outside.y;
        EXPECT_EQ(border.dy, 0.0f) << outside.x << "," << outside.y;
    }
}

TEST(ImagePostProcess, DifferenceIsTheColourDistance)
{
    const Image a(2, 1, rgbColorF(0.0f, 0.0f, 0.0f));
    const Image b(3, 2, rgbColorF(0.3f, 0.4f, 0.0f));
    const Array2D<float> distances = differerence(a, b);
    ASSERT_EQ(distances.width(), 2);
    ASSERT_EQ(distances.height(), 1);
    EXPECT_NEAR(distances(1, 0), 0.5f, 1e-6f);
}

TEST(GaussianBlur, KernelSizes)
{
    const struct {
        float sigma;
        std::size_t taps;
    } cases[] = {{0.0f, 1}, {-2.0f, 1}, {0.5f, 3}, {1.0f, 7}, {2.0f, 13}};
    for (const auto& c : cases) {
        const GaussianBlur blur(c.sigma);
        ASSERT_EQ(blur.kernel().size(), c.taps) << c.sigma;
        float sum = 0.0f;
        for (float weight : blur.kernel())
            sum += weight;
        EXPECT_NEAR(sum, 1.0f, 1e-6f) << c.sigma;
    }
    const GaussianBlur sevenTaps(1.0f);
    const auto& seven = sevenTaps.kernel();
    EXPECT_NEAR(seven[3] / seven[2], std::exp(0.5), 1e-5);
    EXPECT_FLOAT_EQ(seven[0], seven[6]);
}

TEST(GaussianBlur, IdentityAndConstantImages)
{
    const Image ramp = rampImage(6, 4);
    expectSameImage(GaussianBlur(0.0f).apply(ramp), ramp, 0.0f);
    const Image flat(9, 7, kGrey);
    expectSameImage(GaussianBlur(1.0f).apply(flat), flat);
}

TEST(GaussianBlur, BlursAcrossRowsAndColumns)
{
    Image spot(9, 9);
    spot(4, 4) = rgbColorF(1.0f);
    const GaussianBlur blur(1.0f);
    const Image blurred = blur.apply(spot);
    const auto& k = blur.kernel();
    EXPECT_NEAR(blurred(4, 4).red(), k[3] * k[3], 1e-6f);
    EXPECT_NEAR(blurred(5, 3).green(), k[4] * k[2], 1e-6f);
    EXPECT_NEAR(blurred(1, 4).blue(), k[0] * k[3], 1e-6f);
}

TEST(AddLines, FlatPictureBecomesPaper)
{
    auto picture = std::make_shared<imageObj>(image_test_support::filledPicture(6, 5, {40, 90, 200}));
    addLines(picture, 2, rgbColorF(0.0f), rgbColorF(1.0f, 0.5f, 0.0f));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            ASSERT_EQ(image_test_support::pixelAt(*picture, x, y), (image_test_support::Pixel{255, 127, 0}));
}

TEST(AddLines, ThicknessSetsTheWindow)
{
    // A black dot on white at (5, 5): the edge band of the dot is as wide as the window, and the lines are
    // drawn where that band begins and ends (rows one, three or four below the dot).
    const struct {
        int thickness;
        int window;
        bool edgeAt[3]; // rows 6, 8 and 9 of column 5
    } cases[] = {{0, 3, {true, false, false}}, {1, 3, {true, false, false}}, {2, 3, {true, false, false}},
                 {3, 3, {true, false, false}}, {4, 5, {false, true, false}}, {5, 5, {false, true, false}},
                 {6, 7, {false, true, true}},  {7, 7, {false, true, true}}};
    const int rows[] = {6, 8, 9};
    for (const auto& c : cases) {
        EXPECT_EQ(lineWindowSize(c.thickness), c.window);
        auto picture = std::make_shared<imageObj>(image_test_support::filledPicture(11, 11, {255, 255, 255}));
        image_test_support::setPixel(*picture, 5, 5, {0, 0, 0});
        addLines(picture, c.thickness, rgbColorF(0.0f), rgbColorF(1.0f));
        for (int i = 0; i < 3; ++i) {
            const unsigned char expected = c.edgeAt[i] ? 0 : 255;
            EXPECT_EQ(image_test_support::pixelAt(*picture, 5, rows[i]),
                      (image_test_support::Pixel{expected, expected, expected}))
                << "thickness " << c.thickness << ", row " << rows[i];
        }
    }
}

TEST(AddLines, MissingOrInvalidPictureThrows)
{
    for (auto picture : {std::shared_ptr<imageObj>(), std::make_shared<imageObj>()}) {
        try {
            addLines(picture, 1, rgbColorF(0.0f), rgbColorF(1.0f));
            FAIL() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Expression image && image->IsOk() failed in "
                                                 "ZKCommon/ImagePostProcess/AddLines, line: 55");
        }
    }
}

TEST(Noise, TurbulenceSumsOctaves)
{
    using noise::simplex_noise::noise;
    using noise::simplex_noise::turbulence;
    EXPECT_EQ(turbulence(0.3, 0.7, 0), 0.0);
    EXPECT_EQ(turbulence(0.3, 0.7, -2), 0.0);
    EXPECT_EQ(turbulence(0.0, 0.0, 1), 0.0);
    EXPECT_DOUBLE_EQ(turbulence(0.3, 0.7, 1), noise(0.3, 0.7));
    EXPECT_NEAR(turbulence(0.3, 0.7, 3), noise(0.3, 0.7) + noise(0.6, 1.4) / 2 + noise(0.9, 2.1) / 3, 1e-12);
    bool someNonZero = false;
    for (double x = -5.0; x < 5.0; x += 0.37) {
        for (double y = -5.0; y < 5.0; y += 0.41) {
            const double value = noise(x, y);
            ASSERT_LE(std::fabs(value), 1.0) << x << "," << y;
            someNonZero = someNonZero || std::fabs(value) > 0.1;
        }
    }
    EXPECT_TRUE(someNonZero);
}

TEST(Noise, GaussianNoiseRepeatsForASeedInBoxMullerOrder)
{
    noise::GaussianNoise first(7);
    noise::GaussianNoise second(7);
    noise::GaussianNoise other(8);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const double value = first();
        EXPECT_EQ(value, second());
        differs = differs || value != other();
    }
    EXPECT_TRUE(differs);

    std::mt19937 generator(45231);
    const double u1 = generator() / 4294967296.0;
    const double u2 = generator() / 4294967296.0;
    const double rho = std::sqrt(-2.0 * std::log(1.0 - u2));
    noise::GaussianNoise defaultSeed;
    EXPECT_DOUBLE_EQ(defaultSeed(), rho * std::cos(2.0 * std::numbers::pi * u1));
    EXPECT_DOUBLE_EQ(defaultSeed(), rho * std::sin(2.0 * std::numbers::pi * u1));
}
