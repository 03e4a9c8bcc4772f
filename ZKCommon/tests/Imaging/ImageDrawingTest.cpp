#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Colors/rgbColorF.h"
#include "ZKCommon/DrawingContext/MemoryDeviceContext.h"
#include "ZKCommon/Imaging/ImageUtils.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/tests/support/ImageTestSupport.h"

namespace image_drawing_test {

using image_test_support::filledPicture;
using image_test_support::Pixel;
using Bgr = std::array<int, 3>;

constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kBlue{0, 0, 255};
constexpr Pixel kWhite{255, 255, 255};
constexpr Pixel kGrey{100, 100, 100};
constexpr Pixel kYellow{255, 255, 0};
// The colour the target is filled with before drawing: what shows through transparent pixels.
constexpr std::uint32_t kBackground = 0x00008000; // green

// A memory device that remembers where and how large each block of pixels reaching it was; it can also
// claim to have no per-pixel alpha, as a printer may.
class RecordingMemoryDevice : public MemoryDeviceContext
{
public:
    RecordingMemoryDevice() : MemoryDeviceContext(nullptr) {}

    struct Block
    {
        int x, y, width, height;
    };
    std::vector<Block> blocks;
    bool pixelAlpha = true;

    void drawPixels(const POINT& corner, const PixelBlock& pixels, bool blend) override
    {
        blocks.push_back({corner.x, corner.y, pixels.width, pixels.height});
        MemoryDeviceContext::drawPixels(corner, pixels, blend);
    }
    bool hasPixelAlpha() const override { return pixelAlpha; }
};

// A drawing context whose answers about alpha blending and turning are set by the test.
class ImageContext : public drawing_context_test::TestContext
{
public:
    bool limitsBlending = false;
    bool memoryBitmap = false;
    bool smoothRotation = true;

    bool limitsAlphaBlending() override { return limitsBlending; }
    bool hasMemoryBitmap() override { return memoryBitmap; }
    bool allowsSmoothRotation() override { return smoothRotation; }
};

// A 32-bit target bitmap filled with the background colour, drawn on through a context.
struct Target
{
    Target(int width, int height) : bitmap(DeviceBitmap::create(width, -height, 32))
    {
        device.selectBitmap(bitmap);
        const gdi::OwnedObject<gdi::Brush> brush(gdi::createSolidBrush(kBackground));
        device.fillRect(RECT{0, 0, width, height}, brush.get());
        device.blocks.clear();
        context.device = &device;
        context.setDeviceClipRect(tRect<double>{0.0, 0.0, double(width), double(height)});
    }

    Bgr rgbAt(int x, int y) const
    {
        const std::uint8_t* pixel = bitmap->pixel(x, y);
        return {pixel[2], pixel[1], pixel[0]};
    }

    DeviceBitmapPtr bitmap;
    RecordingMemoryDevice device;
    ImageContext context;
};

const Bgr kBackgroundRgb{0, 128, 0};

Bgr rgb(Pixel pixel)
{
    return {pixel[0], pixel[1], pixel[2]};
}

// ---- drawImageOpaque / drawImage

TEST(ImageDrawingTest, OpaquePicturesAreStretchedAveragingOnlyWhenShrunk)
{
    struct Case
    {
        double scaleX, scaleY;
        int mode;
    };
    for (const Case c : {Case{1.0, 1.0, gdi::COLORONCOLOR}, Case{2.0, 3.0, gdi::COLORONCOLOR},
                         Case{0.5, 1.0, gdi::HALFTONE}, Case{1.0, 0.5, gdi::HALFTONE}, Case{2.0, 0.75, gdi::HALFTONE}}) {
        Target target(16, 16);
        imageObj picture = filledPicture(4, 4, kRed);
        ImageUtils::drawImage(picture, target.context, location(2.0, 3.0), c.scaleX, c.scaleY);
        EXPECT_EQ(target.device.getStretchBltMode(), c.mode) << c.scaleX << ' ' << c.scaleY;
        ASSERT_EQ(target.device.blocks.size(), 1u);
        EXPECT_EQ(target.device.blocks[0].x, 2);
        EXPECT_EQ(target.device.blocks[0].y, 3);
        EXPECT_EQ(target.device.blocks[0].width, int(4 * c.scaleX));
        EXPECT_EQ(target.device.blocks[0].height, int(4 * c.scaleY));
        EXPECT_EQ(target.rgbAt(2, 3), rgb(kRed));
        EXPECT_EQ(target.rgbAt(1, 3), kBackgroundRgb);
    }
}

TEST(ImageDrawingTest, OpaqueDrawingKeepsPixelOrderAndRoundsPositionsHalfToEven)
{
    Target target(16, 8);
    imageObj picture = filledPicture(2, 2, kRed);
    image_test_support::setPixel(picture, 1, 0, kBlue);
    image_test_support::setPixel(picture, 0, 1, kYellow);
    // 2.5 rounds to 2, 1.5 to 2.
    ImageUtils::drawImageOpaque(picture, target.context, location(2.5, 1.5), 2.0, 2.0);
    EXPECT_EQ(target.rgbAt(2, 2), rgb(kRed));
    EXPECT_EQ(target.rgbAt(3, 3), rgb(kRed));
    EXPECT_EQ(target.rgbAt(4, 2), rgb(kBlue));
    EXPECT_EQ(target.rgbAt(2, 4), rgb(kYellow));
    EXPECT_EQ(target.rgbAt(5, 5), rgb(kRed));
    EXPECT_EQ(target.rgbAt(6, 2), kBackgroundRgb);
    EXPECT_EQ(target.rgbAt(2, 1), kBackgroundRgb);
}

TEST(ImageDrawingTest, SizesRoundingToZeroDrawNothing)
{
    for (const double scale : {0.0, 0.1, -1.0}) {
        Target target(8, 8);
        imageObj picture = filledPicture(4, 4, kRed);
        ImageUtils::drawImage(picture, target.context, location(0.0, 0.0), scale, 1.0);
        picture.setAlpha(std::vector<unsigned char>(16, 255));
        ImageUtils::drawImage(picture, target.context, location(0.0, 0.0), 1.0, scale);
        EXPECT_TRUE(target.device.blocks.empty()) << scale;
    }
}

TEST(ImageDrawingTest, MaskedPictureGetsItsAlphaFromTheMaskAndIsBlended)
{
    Target target(8, 8);
    imageObj picture = filledPicture(2, 1, kRed);
    image_test_support::setPixel(picture, 1, 0, kBlue);
    picture.SetMaskColour(0, 0, 255);
    ASSERT_FALSE(picture.hasFullAlpha());

    ImageUtils::drawImage(picture, target.context, location(0.0, 0.0), 1.0, 1.0);

    EXPECT_EQ(target.rgbAt(0, 0), rgb(kRed));
    EXPECT_EQ(target.rgbAt(1, 0), kBackgroundRgb);
    ASSERT_TRUE(picture.hasFullAlpha());
    EXPECT_EQ(picture.getAlpha(), (std::vector<unsigned char>{255, 0}));
}

// A 1 x 1 red picture at alpha 128 over green: blended, green shows through; drawn opaque, pure red.
TEST(ImageDrawingTest, LimitedBlendingDrawsFullAlphaOpaqueUnlessTheDeviceBlendsPixels)
{
    struct Case
    {
        bool limits, memoryBitmap, devicePixelAlpha, blended;
    };
    for (const Case c : {Case{false, false, false, true}, Case{true, false, false, false},
                         Case{true, true, false, true}, Case{true, false, true, true}}) {
        Target target(4, 4);
        target.context.limitsBlending = c.limits;
        target.context.memoryBitmap = c.memoryBitmap;
        target.device.pixelAlpha = c.devicePixelAlpha;
        imageObj picture = filledPicture(1, 1, kRed);
        picture.setAlpha({128});

        ImageUtils::drawImage(picture, target.context, location(0.0, 0.0), 1.0, 1.0);

        const Bgr drawn = target.rgbAt(0, 0);
        const std::string label = std::to_string(c.limits) + std::to_string(c.memoryBitmap) +
                                  std::to_string(c.devicePixelAlpha);
        if (c.blended) {
            EXPECT_NEAR(drawn[0], 127, 2) << label;
            EXPECT_NEAR(drawn[1], 64, 2) << label;
        } else {
            EXPECT_EQ(drawn, rgb(kRed)) << label;
        }
    }
}

TEST(ImageDrawingTest, BlackMixModeDrawsAPhotoAsASilhouetteWithWhiteTransparent)
{
    Target target(4, 4);
    target.context.setROP2C(gdi::R2_BLACK);
    imageObj picture = filledPicture(3, 1, kWhite);
    image_test_support::setPixel(picture, 1, 0, kGrey);
    image_test_support::setPixel(picture, 2, 0, kYellow);

    ImageUtils::drawImage(picture, target.context, location(0.0, 0.0), 1.0, 1.0);

    EXPECT_EQ(target.rgbAt(0, 0), kBackgroundRgb);
    EXPECT_EQ(target.rgbAt(1, 0), (Bgr{0, 0, 0}));
    EXPECT_EQ(target.rgbAt(2, 0), (Bgr{0, 0, 0}));
    // The caller's picture is untouched.
    EXPECT_FALSE(picture.HasMask());
    EXPECT_TRUE(picture.getAlpha().empty());
    EXPECT_EQ(image_test_support::pixelAt(picture, 1, 0), kGrey);
}

TEST(ImageDrawingTest, BlackMixModeMakesEveryVisiblePixelOfAnAlphaPictureOpaque)
{
    Target target(4, 4);
    target.context.setROP2C(gdi::R2_BLACK);
    imageObj picture = filledPicture(4, 1, kWhite);
    image_test_support::setPixel(picture, 1, 0, kGrey);
    image_test_support::setPixel(picture, 2, 0, kGrey);
    picture.setAlpha({255, 128, 1, 0});

    ImageUtils::drawImage(picture, target.context, location(0.0, 0.0), 1.0, 1.0);

    EXPECT_EQ(target.rgbAt(0, 0), rgb(kWhite));
    EXPECT_EQ(target.rgbAt(1, 0), (Bgr{0, 0, 0}));
    EXPECT_EQ(target.rgbAt(2, 0), (Bgr{0, 0, 0}));
    EXPECT_EQ(target.rgbAt(3, 0), kBackgroundRgb);
    EXPECT_EQ(picture.getAlpha(), (std::vector<unsigned char>{255, 128, 1, 0}));
}

TEST(ImageDrawingTest, NothingIsDrawnWithoutADevice)
{
    drawing_context_test::TestContext context;
    imageObj picture = filledPicture(4, 4, kRed);
    ImageUtils::drawImage(picture, context, location(0.0, 0.0), 1.0, 1.0);
    ImageUtils::displayImage(picture, context, location(2.0, 2.0), 1.0, 1.0, 0.5);
    EXPECT_FALSE(picture.HasMask());
}

// ---- displayImage

TEST(ImageDrawingTest, AlmostZeroAngleDrawsUnturnedAndLeavesTheMaskAlone)
{
    Target target(8, 8);
    imageObj picture = filledPicture(4, 2, kRed);
    image_test_support::setPixel(picture, 3, 1, kBlue);
    picture.SetMaskColour(7, 8, 9);
    picture.SetMask(false);

    ImageUtils::displayImage(picture, target.context, location(4.0, 4.0), 1.0, 1.0, 1e-13);

    ASSERT_EQ(target.device.blocks.size(), 1u);
    EXPECT_EQ(target.device.blocks[0].width, 4);
    EXPECT_EQ(target.device.blocks[0].height, 2);
    EXPECT_EQ(target.rgbAt(2, 3), rgb(kRed));
    EXPECT_EQ(target.rgbAt(5, 4), rgb(kBlue));
    EXPECT_EQ(target.rgbAt(1, 3), kBackgroundRgb);
    EXPECT_FALSE(picture.HasMask());
    EXPECT_EQ(picture.GetMaskRed(), 7);
    EXPECT_EQ(picture.GetMaskGreen(), 8);
    EXPECT_EQ(picture.GetMaskBlue(), 9);
}

TEST(ImageDrawingTest, TurnedPictureHasTransparentCornersAndItsMaskStateBack)
{
    struct Case
    {
        bool hadMask;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        Target target(48, 48);
        imageObj picture = filledPicture(20, 20, kBlue);
        picture.SetMaskColour(1, 2, 3);
        picture.SetMask(c.hadMask);

        ImageUtils::displayImage(picture, target.context, location(24.0, 24.0), 1.0, 1.0, 0.5);

        ASSERT_EQ(target.device.blocks.size(), 1u) << c.hadMask;
        const auto block = target.device.blocks[0];
        EXPECT_GT(block.width, 20);
        EXPECT_EQ(target.rgbAt(24, 24), rgb(kBlue));
        // The turned picture's box corners lie outside the turned square.
        EXPECT_EQ(target.rgbAt(block.x, block.y), kBackgroundRgb);
        EXPECT_EQ(target.rgbAt(block.x + block.width - 1, block.y + block.height - 1), kBackgroundRgb);
        EXPECT_EQ(picture.HasMask(), c.hadMask);
        EXPECT_EQ(picture.GetMaskRed(), 1);
        EXPECT_EQ(picture.GetMaskGreen(), 2);
        EXPECT_EQ(picture.GetMaskBlue(), 3);
    }
}

TEST(ImageDrawingTest, GreyDisplayOnlyForOutputThatIsNotInColourWhenThePreferenceIsOn)
{
    struct Case
    {
        bool preference, colorOutput, grey;
    };
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
            prefAlwaysDisplayImagesInColor, "Always Display Images In Color", std::any(c.preference)));
        Target target(4, 4);
        target.context.colorOutput = c.colorOutput;
        imageObj picture = filledPicture(2, 2, kRed);

        ImageUtils::displayImage(picture, target.context, location(2.0, 2.0), 1.0, 1.0, 0.0);

        const Bgr drawn = target.rgbAt(1, 1);
        const std::string label = std::to_string(c.preference) + std::to_string(c.colorOutput);
        if (c.grey) {
            EXPECT_NEAR(drawn[0], 76, 1) << label;
            EXPECT_EQ(drawn[1], drawn[0]) << label;
            EXPECT_EQ(drawn[2], drawn[0]) << label;
        } else {
            EXPECT_EQ(drawn, rgb(kRed)) << label;
        }
        EXPECT_EQ(image_test_support::pixelAt(picture, 1, 1), kRed) << label;
    }
}

TEST(ImageDrawingTest, RectangleFitCentresThePictureAndKeepsProportionsUnlessStretched)
{
    struct Case
    {
        RECT rect;
        bool stretch;
        int left, top, width, height;
    };
    // 200 x 100 picture: the room is the rectangle less one pixel each way.
    for (const Case c : {Case{RECT{10, 20, 111, 71}, false, 10, 20, 100, 50},
                         Case{RECT{10, 20, 211, 71}, false, 60, 20, 100, 50},
                         Case{RECT{10, 20, 211, 71}, true, 10, 20, 200, 50}}) {
        Target target(240, 96);
        imageObj picture = filledPicture(200, 100, kBlue);
        const RGBColor notUsed(1, 1, 1);

        ASSERT_TRUE(ImageUtils::displayImage(target.context, c.rect, picture, 0, c.stretch, transNone, &notUsed, 0,
                                             false));

        ASSERT_EQ(target.device.blocks.size(), 1u) << c.rect.right << c.stretch;
        const auto block = target.device.blocks[0];
        EXPECT_EQ(block.x, c.left) << c.rect.right << c.stretch;
        EXPECT_EQ(block.y, c.top) << c.rect.right << c.stretch;
        EXPECT_EQ(block.width, c.width) << c.rect.right << c.stretch;
        EXPECT_EQ(block.height, c.height) << c.rect.right << c.stretch;
    }
}

TEST(ImageDrawingTest, RectangleFitKeepsTransparentColourAndMirrorOnThePicture)
{
    Target target(16, 8);
    imageObj picture = filledPicture(4, 2, kRed);
    image_test_support::setPixel(picture, 0, 0, kWhite);
    const RGBColor black(0, 0, 0);

    ASSERT_TRUE(ImageUtils::displayImage(target.context, RECT{0, 0, 5, 3}, picture, 0, false, transWhite, &black, 0,
                                         true));

    EXPECT_TRUE(picture.HasMask());
    EXPECT_EQ(picture.GetMaskRed(), 255);
    EXPECT_EQ(image_test_support::pixelAt(picture, 3, 0), kWhite);
    // Drawn mirrored: the white pixel, now top right, is transparent.
    EXPECT_EQ(target.rgbAt(3, 0), kBackgroundRgb);
    EXPECT_EQ(target.rgbAt(0, 0), rgb(kRed));
}

// At scale 4 a 4000 x 3000 picture covers 16000 x 12000 device pixels. With 800 x 600 of them visible (0.25 %)
// only the visible part is cut out, scaled and drawn.
TEST(ImageDrawingTest, MostlyHiddenLargePictureIsCutToItsVisiblePart)
{
    Target target(800, 600);
    imageObj picture = filledPicture(4000, 3000, Pixel{0, 0, 0});
    image_test_support::setPixel(picture, 10, 10, kYellow);
    image_test_support::setPixel(picture, 199, 149, kRed);

    ImageUtils::displayImage(picture, target.context, location(8000.0, 6000.0), 4.0, 4.0, 0.0);

    ASSERT_EQ(target.device.blocks.size(), 1u);
    const auto block = target.device.blocks[0];
    EXPECT_EQ(block.x, 0);
    EXPECT_EQ(block.y, 0);
    EXPECT_EQ(block.width, 800);
    EXPECT_EQ(block.height, 600);
    EXPECT_EQ(target.rgbAt(41, 41), rgb(kYellow));
    EXPECT_EQ(target.rgbAt(797, 597), rgb(kRed));
    EXPECT_EQ(target.rgbAt(30, 30), (Bgr{0, 0, 0}));
}

TEST(ImageDrawingTest, HalfVisiblePictureIsScaledWhole)
{
    Target target(1600, 600);
    imageObj picture = filledPicture(400, 300, Pixel{0, 0, 0});
    image_test_support::setPixel(picture, 10, 10, kYellow);

    ImageUtils::displayImage(picture, target.context, location(800.0, 600.0), 4.0, 4.0, 0.0);

    ASSERT_EQ(target.device.blocks.size(), 1u);
    const auto block = target.device.blocks[0];
    EXPECT_EQ(block.x, 0);
    EXPECT_EQ(block.y, 0);
    EXPECT_EQ(block.width, 1600);
    EXPECT_EQ(block.height, 1200);
    EXPECT_EQ(target.rgbAt(41, 41), rgb(kYellow));
}

TEST(ImageDrawingTest, PictureOutsideTheClipRectangleIsNotDrawn)
{
    Target target(16, 16);
    imageObj picture = filledPicture(4, 4, kRed);
    ImageUtils::displayImage(picture, target.context, location(100.0, 100.0), 1.0, 1.0, 0.0);
    EXPECT_TRUE(target.device.blocks.empty());
}

// ---- get_image_alpha_as_greyscale

TEST(ImageDrawingTest, AlphaAsGreyscaleScalesTheColourByEachPixelsAlphaTopRowFirst)
{
    auto picture = std::make_shared<imageObj>(filledPicture(2, 2, kRed));
    picture->setAlpha({0, 64, 128, 255});

    const auto white = ImageUtils::get_image_alpha_as_greyscale(picture, rgbColorF(1.0f, 1.0f, 1.0f));
    ASSERT_TRUE(white);
    EXPECT_EQ(image_test_support::pixelAt(*white, 0, 0), (Pixel{0, 0, 0}));
    EXPECT_EQ(image_test_support::pixelAt(*white, 1, 0), (Pixel{64, 64, 64}));
    EXPECT_EQ(image_test_support::pixelAt(*white, 0, 1), (Pixel{128, 128, 128}));
    EXPECT_EQ(image_test_support::pixelAt(*white, 1, 1), (Pixel{255, 255, 255}));

    // Products are truncated: 0.5 x 255 = 127.5 gives 127.
    const auto tinted = ImageUtils::get_image_alpha_as_greyscale(picture, rgbColorF(1.0f, 0.5f, 0.0f));
    ASSERT_TRUE(tinted);
    EXPECT_EQ(image_test_support::pixelAt(*tinted, 1, 1), (Pixel{255, 127, 0}));
    EXPECT_EQ(image_test_support::pixelAt(*tinted, 1, 0), (Pixel{64, 32, 0}));
}

TEST(ImageDrawingTest, AlphaAsGreyscaleTakesTheMaskWhenThereIsNoAlpha)
{
    auto picture = std::make_shared<imageObj>(filledPicture(2, 1, kRed));
    image_test_support::setPixel(*picture, 1, 0, kBlue);
    picture->SetMaskColour(0, 0, 255);

    const auto result = ImageUtils::get_image_alpha_as_greyscale(picture, rgbColorF(1.0f, 1.0f, 1.0f));
    ASSERT_TRUE(result);
    EXPECT_EQ(image_test_support::pixelAt(*result, 0, 0), kWhite);
    EXPECT_EQ(image_test_support::pixelAt(*result, 1, 0), (Pixel{0, 0, 0}));
}

TEST(ImageDrawingTest, AlphaAsGreyscaleOfAPictureWithoutTransparencyIsNull)
{
    const rgbColorF white(1.0f, 1.0f, 1.0f);
    EXPECT_FALSE(ImageUtils::get_image_alpha_as_greyscale(nullptr, white));
    EXPECT_FALSE(ImageUtils::get_image_alpha_as_greyscale(std::make_shared<imageObj>(filledPicture(2, 2, kRed)),
                                                          white));
    EXPECT_FALSE(ImageUtils::get_image_alpha_as_greyscale(std::make_shared<imageObj>(), white));
}

// ---- Bitmaps for drawing, byte for byte

TEST(ImageDrawingTest, OpaqueBitmapIsTopDownBlueGreenRedWithPaddedRows)
{
    imageObj picture = filledPicture(2, 2, kRed);
    image_test_support::setPixel(picture, 1, 0, Pixel{1, 2, 3});
    image_test_support::setPixel(picture, 0, 1, Pixel{4, 5, 6});
    const DeviceBitmapPtr bitmap = picture.makeOpaqueDIB();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitsPerPixel(), 24);
    EXPECT_TRUE(bitmap->isTopDown());
    const std::vector<std::uint8_t> bytes(bitmap->bits(), bitmap->bits() + bitmap->byteCount());
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 255, 3, 2, 1, 0, 0, 6, 5, 4, 0, 0, 255, 0, 0}));
}

TEST(ImageDrawingTest, AlphaBitmapIsBottomUpPremultipliedAndCachedOnlyWhenAsked)
{
    imageObj picture = filledPicture(2, 1, kWhite);
    picture.setAlpha({255, 128});
    const DeviceBitmapPtr bitmap = picture.makeAlphaDIB();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitsPerPixel(), 32);
    EXPECT_FALSE(bitmap->isTopDown());
    const std::vector<std::uint8_t> bytes(bitmap->bits(), bitmap->bits() + bitmap->byteCount());
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{255, 255, 255, 255, 128, 128, 128, 128}));

    EXPECT_NE(picture.makeAlphaDIB(), bitmap);
    picture.setCacheRGBA(true);
    const DeviceBitmapPtr cached = picture.makeAlphaDIB();
    EXPECT_EQ(picture.makeAlphaDIB(), cached);
    picture.setCacheRGBA(true);
    EXPECT_NE(picture.makeAlphaDIB(), cached);
    EXPECT_FALSE(imageObj().makeOpaqueDIB());
    EXPECT_FALSE(imageObj().makeAlphaDIB());
}

} // namespace image_drawing_test
