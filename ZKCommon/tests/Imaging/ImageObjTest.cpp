#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Imaging/ImageActualSize.h"
#include "ZKCommon/Imaging/ImageFileTypes.h"
#include "ZKCommon/tests/support/ImageTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

using image_test_support::filledPicture;
using image_test_support::Pixel;
using image_test_support::pictureFolder;
using image_test_support::pixelAt;
using image_test_support::setPixel;
using testsupport::ByteBuilder;

namespace {

imageObj readBack(std::vector<unsigned char> bytes)
{
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    imageObj picture;
    picture.read(stream);
    return picture;
}

// A 4 x 2 picture whose alpha runs 0, 60, 120, 255 along each row.
imageObj partlyTransparent()
{
    imageObj picture = filledPicture(4, 2, {10, 200, 30});
    picture.setAlpha({0, 60, 120, 255, 0, 60, 120, 255});
    return picture;
}

} // namespace

TEST(ImageObjTest, StoredTypeNumbersAreWxBitmapTypes)
{
    EXPECT_EQ(imageFileType::bmp, wxBITMAP_TYPE_BMP);
    EXPECT_EQ(imageFileType::tiff, wxBITMAP_TYPE_TIFF);
    EXPECT_EQ(imageFileType::gif, wxBITMAP_TYPE_GIF);
    EXPECT_EQ(imageFileType::png, wxBITMAP_TYPE_PNG);
    EXPECT_EQ(imageFileType::jpeg, wxBITMAP_TYPE_JPEG);
    EXPECT_EQ(imageFileType::pcx, wxBITMAP_TYPE_PCX);
    EXPECT_EQ(imageFileType::tga, wxBITMAP_TYPE_TGA);
    EXPECT_EQ(imageFileType::any, wxBITMAP_TYPE_ANY);
}

TEST(ImageObjTest, OnlyBmpGifPngAndPcxAreNotStoredAsJpeg)
{
    for (int type : {0, 1, 11, 13, 15, 17, 21, 29, 50, 99})
    {
        imageObj picture;
        picture.setIOType(type);
        EXPECT_EQ(picture.getSaveAsJPEG(), type != 1 && type != 13 && type != 15 && type != 21) << type;
    }
}

TEST(ImageObjTest, ActualSizeFromTheFileName)
{
    struct Case
    {
        const char* name;
        std::optional<ActualSize> expected;
    };
    const Case cases[] = {
        {"door(36x80)", ActualSize{36, 80}},      {"door(36)", ActualSize{36, 72}},
        {"door(36x)", ActualSize{36, 72}},        {"door(36 x 80)", std::nullopt},
        {"door(x80)(10x20)", ActualSize{10, 20}}, {"tile(24_5w-12h)", ActualSize{24.5, 12}},
        {"wall(h96)", ActualSize{48, 96}},        {"door", std::nullopt},
        {"door()", std::nullopt},                 {"door(36x80x2)", std::nullopt},
        {"door(1.5.2X3)", ActualSize{1.5, 3}},    {"door(0x0)", std::nullopt},
    };
    for (const Case& c : cases)
    {
        const std::optional<ActualSize> size = parseActualSize(c.name, 100, 200);
        ASSERT_EQ(size.has_value(), c.expected.has_value()) << c.name;
        if (size)
        {
            EXPECT_DOUBLE_EQ(size->width, c.expected->width) << c.name;
            EXPECT_DOUBLE_EQ(size->height, c.expected->height) << c.name;
        }
    }
}

TEST(ImageObjTest, LoadTakesTheActualSizeAndACopyKeepsIt)
{
    const std::filesystem::path file = pictureFolder("actual") / "door(36x80).png";
    ASSERT_TRUE(filledPicture(100, 200, {1, 2, 3}).SaveFile(file.string(), wxBITMAP_TYPE_PNG));

    imageObj loaded(fileString(file.string()), false);
    ASSERT_TRUE(loaded.isActValid());
    const imageObj copy(loaded);
    EXPECT_DOUBLE_EQ(copy.getActWidth(), 36.0);
    EXPECT_DOUBLE_EQ(copy.getActHeight(), 80.0);
    EXPECT_EQ(copy.getIOType(), imageFileType::png);
    EXPECT_EQ(pixelAt(copy, 5, 5), (Pixel{1, 2, 3}));
}

TEST(ImageObjTest, UndecodableFileIsReportedUnlessQuiet)
{
    imageObj::registerImageHandlers();
    const std::filesystem::path file = pictureFolder("broken") / "broken.png";
    stream_test_support::writeFileBytes(file, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});

    stream_test_support::ReportRecorder reports;
    imageObj quiet(fileString(file.string()), true);
    EXPECT_TRUE(quiet.isValid());
    EXPECT_TRUE(reports.ids().empty());

    imageObj loud(fileString(file.string()), false);
    EXPECT_FALSE(loud.isValid());
    EXPECT_EQ(reports.ids(), std::vector<long>{272003806});

    imageObj missing;
    EXPECT_FALSE(missing.load(fileString((file.parent_path() / "none.png").string())));
    EXPECT_TRUE(missing.isValid());
}

TEST(ImageObjTest, StreamFormLaysOutTheFieldsBeforeThePictureFile)
{
    imageObj picture = filledPicture(3, 2, {9, 8, 7});
    picture.setIOType(imageFileType::png);
    const std::vector<unsigned char> bytes = stream_test_support::objectBytes(picture);
    ASSERT_GT(bytes.size(), 29u);

    std::int32_t length = 0;
    std::memcpy(&length, bytes.data() + 25, 4);
    ASSERT_EQ(bytes.size(), 29u + static_cast<std::size_t>(length));
    const std::vector<unsigned char> head(bytes.begin(), bytes.begin() + 25);
    EXPECT_EQ(head, ByteBuilder().f64(0.0).f64(0.0).u8(0).i32(75).i32(15).bytes());
    const unsigned char pngSignature[] = {0x89, 'P', 'N', 'G'};
    EXPECT_EQ(std::memcmp(bytes.data() + 29, pngSignature, 4), 0);

    imageObj empty;
    EXPECT_EQ(stream_test_support::objectBytes(empty), ByteBuilder().f64(0.0).f64(0.0).u8(0).i32(75).i32(50).i32(0).bytes());
}

TEST(ImageObjTest, StreamKeepsAlphaInPngAndDropsItInJpeg)
{
    imageObj png = partlyTransparent();
    png.setIOType(imageFileType::png);
    const imageObj pngBack = readBack(stream_test_support::objectBytes(png));
    EXPECT_EQ(pngBack.getIOType(), imageFileType::png);
    EXPECT_EQ(pngBack.getAlpha(), png.getAlpha());
    EXPECT_TRUE(pngBack.HasMask());
    EXPECT_EQ(pixelAt(pngBack, 3, 1), (Pixel{10, 200, 30}));

    imageObj jpeg = partlyTransparent();
    jpeg.setIOType(imageFileType::jpeg);
    const imageObj jpegBack = readBack(stream_test_support::objectBytes(jpeg));
    EXPECT_EQ(jpegBack.getIOType(), imageFileType::jpeg);
    EXPECT_FALSE(jpegBack.hasTransparency());
}

TEST(ImageObjTest, BmpComesBackFromTheStreamAsPng)
{
    const std::filesystem::path file = pictureFolder("bmp") / "plain.bmp";
    ASSERT_TRUE(filledPicture(5, 4, {40, 50, 60}).SaveFile(file.string(), wxBITMAP_TYPE_BMP));
    imageObj bmp(fileString(file.string()), false);
    ASSERT_EQ(bmp.getIOType(), imageFileType::bmp);
    const imageObj back = readBack(stream_test_support::objectBytes(bmp));
    EXPECT_EQ(back.getIOType(), imageFileType::png);
    EXPECT_EQ(pixelAt(back, 4, 3), (Pixel{40, 50, 60}));
}

TEST(ImageObjTest, StoredLengthBeyondTheDataFailsBeforeDecoding)
{
    const auto head = [] { return ByteBuilder().f64(1.0).f64(2.0).u8(1).i32(75).i32(15); };
    for (const std::vector<std::uint8_t>& bytes :
         {head().i32(100).raw({1, 2, 3}).bytes(), head().i32(-1).bytes()})
    {
        std::vector<unsigned char> data(bytes.begin(), bytes.end());
        Dyn_BuffIOStream stream(data, currentStreamVersion, baseIOStream::in);
        imageObj picture;
        EXPECT_THROW(picture.read(stream), baseIOStream::exception);
    }
}

TEST(ImageObjTest, PaddedCopyCentresThePictureInTransparentMargins)
{
    imageObj picture = filledPicture(10, 3, {1, 2, 3});
    setPixel(picture, 0, 2, {100, 110, 120}); // bottom-left pixel
    picture.SetMaskColour(7, 8, 9);
    ASSERT_EQ(picture.rgbaByteCount(true), 16u * 8u * 4u);
    std::unique_ptr<unsigned char[]> copy(picture.copyRGBA(nullptr, true, true));

    const auto at = [&](int column, int row) {
        const unsigned char* p = copy.get() + (row * 16 + column) * 4;
        return std::array<unsigned char, 4>{p[0], p[1], p[2], p[3]};
    };
    const std::array<unsigned char, 4> margin = {7, 8, 9, 0};
    // Rows run upwards: three margin rows, the picture's bottom row at row 3, its top row at row 5.
    EXPECT_EQ(at(3, 3), (std::array<unsigned char, 4>{100, 110, 120, 255}));
    EXPECT_EQ(at(12, 5), (std::array<unsigned char, 4>{1, 2, 3, 255}));
    for (const auto& [column, row] : {std::pair{2, 3}, {13, 3}, {3, 2}, {3, 6}, {0, 0}, {15, 7}})
        EXPECT_EQ(at(column, row), margin) << column << "," << row;
}

TEST(ImageObjTest, AlphaCopyTakesAlphaFromTheMaskOnlyForItsExactColour)
{
    imageObj picture = filledPicture(2, 1, {255, 0, 0});
    setPixel(picture, 1, 0, {0, 0, 255});
    picture.SetMaskColour(255, 0, 0);
    std::unique_ptr<unsigned char[]> copy(picture.copyRGBA(nullptr, true, false));
    EXPECT_EQ(copy[3], 0);
    EXPECT_EQ(copy[7], 255);

    // Premultiplied blue-green-red with the alpha vector.
    imageObj faded = filledPicture(1, 1, {200, 100, 50});
    faded.setAlpha({128});
    std::unique_ptr<unsigned char[]> premultiplied(faded.copyRGBA(nullptr, false, false));
    EXPECT_EQ(std::vector<unsigned char>(premultiplied.get(), premultiplied.get() + 4),
              (std::vector<unsigned char>{25, 50, 100, 128}));
}

TEST(ImageObjTest, CopyRgbRunsFromTheBottomRow)
{
    imageObj picture = filledPicture(1, 2, {1, 1, 1});
    setPixel(picture, 0, 1, {9, 9, 9});
    std::unique_ptr<unsigned char[]> copy(picture.copyRGB());
    EXPECT_EQ(copy[0], 9);
    EXPECT_EQ(copy[3], 1);
}

TEST(ImageObjTest, QuarterTurnNearItsAngleKeepsEveryPixel)
{
    imageObj picture = filledPicture(3, 2, {0, 0, 0});
    setPixel(picture, 2, 0, {50, 60, 70}); // top right
    picture.rotate(M_PI_2 + 50 * DBL_EPSILON, wxPoint(1, 1), true);
    ASSERT_EQ(picture.GetWidth(), 2);
    ASSERT_EQ(picture.GetHeight(), 3);
    EXPECT_EQ(pixelAt(picture, 0, 0), (Pixel{50, 60, 70})); // counter-clockwise: top right goes top left
}

TEST(ImageObjTest, FreeTurnGrowsThePictureWithTransparentCorners)
{
    imageObj picture = filledPicture(20, 10, {200, 200, 200});
    picture.setAlpha(std::vector<unsigned char>(200, 255));
    picture.rotate(1.0, wxPoint(10, 5), true);
    ASSERT_GT(picture.GetWidth() * picture.GetHeight(), 200);
    ASSERT_EQ(picture.getAlpha().size(), static_cast<std::size_t>(picture.GetWidth() * picture.GetHeight()));
    EXPECT_EQ(picture.getAlpha().front(), 0);
    EXPECT_EQ(picture.getAlpha().back(), 0);
    EXPECT_EQ(picture.getAlpha()[picture.GetWidth() * (picture.GetHeight() / 2) + picture.GetWidth() / 2], 255);
}

TEST(ImageObjTest, RescaleReflectAndCutCarryTheAlpha)
{
    imageObj picture = filledPicture(2, 1, {5, 5, 5});
    setPixel(picture, 1, 0, {6, 6, 6});
    picture.setAlpha({10, 250});

    picture.reflect();
    EXPECT_EQ(pixelAt(picture, 0, 0), (Pixel{6, 6, 6}));
    EXPECT_EQ(picture.getAlpha(), (std::vector<unsigned char>{250, 10}));

    const imageObj right = picture.getSubImage(wxRect(1, 0, 1, 1));
    EXPECT_EQ(right.getAlpha(), std::vector<unsigned char>{10});
    EXPECT_EQ(pixelAt(right, 0, 0), (Pixel{5, 5, 5}));

    picture.Rescale(4, 2);
    EXPECT_EQ(picture.getAlpha(), (std::vector<unsigned char>{250, 250, 10, 10, 250, 250, 10, 10}));
}

TEST(ImageObjTest, AlphaChannelFromTheMask)
{
    imageObj picture = filledPicture(2, 1, {1, 1, 1});
    picture.SetMaskColour(1, 1, 1);
    setPixel(picture, 1, 0, {2, 2, 2});
    picture.setAlpha({90, 90});
    picture.makeAlphaChannel(false); // a full alpha is kept
    EXPECT_EQ(picture.getAlpha(), (std::vector<unsigned char>{90, 90}));
    picture.makeAlphaChannel(true);
    EXPECT_EQ(picture.getAlpha(), (std::vector<unsigned char>{0, 90}));
    picture.setAlpha({});
    picture.makeAlphaChannel(false);
    EXPECT_EQ(picture.getAlpha(), (std::vector<unsigned char>{0, 255}));
}

TEST(ImageObjTest, DrawPrepKeepsTheLargerScalesPixels)
{
    imageObj picture = filledPicture(40, 20, {0, 0, 0});
    EXPECT_FALSE(picture.drawPrep(location(0, 0), 0.0, 1.0, 0.0));
    ASSERT_TRUE(picture.drawPrep(location(0, 0), 2.0, 1.0, 0.0));
    EXPECT_EQ(picture.GetWidth(), 40);
    EXPECT_EQ(picture.GetHeight(), 10);
    EXPECT_DOUBLE_EQ(picture.calcDrawStretch(2.0, 1.0), 2.0);
    const location upperLeft = picture.calcUpperLeft(location(100, 100), 2.0, 2.0);
    EXPECT_DOUBLE_EQ(upperLeft.pGetx(), 60.0);
    EXPECT_DOUBLE_EQ(upperLeft.pGety(), 90.0);
}

TEST(ImageObjTest, ThumbnailsAreWrittenOnlyWhenReducedIfAsked)
{
    const std::filesystem::path folder = pictureFolder("thumbs");
    const fileString small((folder / "small.thm").string());
    imageObj smallPicture = filledPicture(100, 50, {1, 2, 3});
    EXPECT_FALSE(smallPicture.makeThumbnail(small, 128, true, true));
    EXPECT_FALSE(small.fileExists());
    EXPECT_TRUE(smallPicture.makeThumbnail(small, 128, false, true));
    EXPECT_EQ(imageObj(small, true).GetWidth(), 100);

    const fileString wide((folder / "wide.thm").string());
    imageObj widePicture = filledPicture(400, 100, {1, 2, 3});
    ASSERT_TRUE(widePicture.makeThumbnail(wide, 128, true, true));
    const imageObj thumbnail(wide, true);
    EXPECT_EQ(thumbnail.GetWidth(), 128);
    EXPECT_EQ(thumbnail.GetHeight(), 32);
    EXPECT_EQ(thumbnail.getIOType(), imageFileType::jpeg);
}
