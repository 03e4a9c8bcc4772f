#include "ZKCommon/Imaging/EnhMetaFile.h"
#include "ZKCommon/Imaging/MetafileRecords.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/WxTestApp.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using testsupport::ByteBuilder;

namespace
{
ByteBuilder placeableHeader(std::int16_t right, std::int16_t bottom)
{
    ByteBuilder header;
    header.u32(0x9AC6CDD7).u16(0).i16(0).i16(0).i16(right).i16(bottom).u16(1440).u32(0).u16(0);
    return header;
}

// A Windows metafile painting its whole 100 x 100 window red, without outline.
std::vector<uint8_t> redSquareMetafile()
{
    ByteBuilder records;
    records.u32(5).u16(0x020C).i16(100).i16(100);                          // window extent
    records.u32(7).u16(0x02FC).u16(0).u16(0x00FF).u16(0).u16(0);           // solid red brush, slot 0
    records.u32(4).u16(0x012D).u16(0);                                     // select it
    records.u32(8).u16(0x02FA).u16(5).i16(0).i16(0).u16(0).u16(0);         // null pen, slot 1
    records.u32(4).u16(0x012D).u16(1);                                     // select it
    records.u32(7).u16(0x041B).i16(100).i16(100).i16(0).i16(0);            // rectangle
    records.u32(3).u16(0x0000);                                            // end
    ByteBuilder metafile;
    const auto& body = records.bytes();
    metafile.u16(1).u16(9).u16(0x0300).u32(static_cast<uint32_t>((18 + body.size()) / 2)).u16(2).u32(8).u16(0);
    metafile.raw(body);
    return metafile.bytes();
}

std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const auto path = std::filesystem::path(std::getenv("HOME")) / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
}

std::string placeableFile(const std::string& name, std::int16_t right = 100, std::int16_t bottom = 100)
{
    return writeFile(name, placeableHeader(right, bottom).raw(redSquareMetafile()).bytes());
}

} // namespace

TEST(EnhMetaFile, UnusablePlaceableFilesGiveNothing)
{
    EXPECT_EQ(EnhMetaFile::readFromFile(writeFile("short.wmf", placeableHeader(100, 100).bytes())), nullptr);
    EXPECT_EQ(EnhMetaFile::readFromFile(placeableFile("zero-right.wmf", 0, 100)), nullptr);
    EXPECT_EQ(EnhMetaFile::readFromFile(placeableFile("zero-bottom.wmf", 100, 0)), nullptr);
    EXPECT_EQ(EnhMetaFile::readFromFile(placeableFile("negative.wmf", -5, -5)), nullptr);
    EXPECT_EQ(EnhMetaFile::readFromFile(fileString("/nonexistent/picture.wmf")), nullptr);
    // Record sizes running past the end of the file.
    ByteBuilder broken = placeableHeader(100, 100);
    broken.u16(1).u16(9).u16(0x0300).u32(20).u16(0).u32(0).u16(0).u32(400).u16(0x041B);
    EXPECT_EQ(EnhMetaFile::readFromFile(writeFile("broken.wmf", broken.bytes())), nullptr);
}

TEST(EnhMetaFile, PlaceableMapping)
{
    const auto mapping = EnhMetaFile::placeableMapping(500, 250);
    EXPECT_EQ(mapping.d, 131);
    EXPECT_EQ(mapping.scale, 262);
    EXPECT_EQ(mapping.viewportWidth, 131000);
    EXPECT_EQ(mapping.viewportHeight, 65500);
    EXPECT_EQ(EnhMetaFile::placeableMapping(32767, 100).scale, 4);
}

TEST(EnhMetaFile, ExtensionCaseDoesNotMatter)
{
    for (const char* name : {"picture.wmf", "picture.WMF", "picture.Wmf"}) {
        const auto metafile = EnhMetaFile::readFromFile(placeableFile(name));
        ASSERT_NE(metafile, nullptr) << name;
        // 131000 hundredths of a millimetre at the reference device's resolution.
        EXPECT_EQ(metafile->GetWidth(), 4962) << name;
        EXPECT_EQ(metafile->GetHeight(), 4962) << name;
    }
    // The same bytes under another extension are not an enhanced metafile.
    EXPECT_EQ(EnhMetaFile::readFromFile(placeableFile("picture.emf")), nullptr);
}

TEST(EnhMetaFile, EnhancedFilesAreReadBack)
{
    const auto converted = EnhMetaFile::readFromFile(placeableFile("square.wmf"));
    ASSERT_NE(converted, nullptr);
    const auto reread = EnhMetaFile::readFromFile(writeFile("square.emf", converted->bits()));
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->bits(), converted->bits());
}

TEST(EnhMetaFile, StreamFormIsLengthAndBytes)
{
    EnhMetaFile empty;
    EXPECT_EQ(stream_test_support::objectBytes(empty), (std::vector<unsigned char>{0, 0, 0, 0}));

    const auto square = EnhMetaFile::readFromFile(placeableFile("stream.wmf"));
    ASSERT_NE(square, nullptr);
    auto bytes = stream_test_support::objectBytes(*square);
    ASSERT_EQ(bytes.size(), 4 + square->bits().size());
    const auto length = static_cast<std::int32_t>(square->bits().size());
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4),
              (std::vector<unsigned char>{static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
                                          static_cast<unsigned char>(length >> 16), 0}));

    EnhMetaFile read;
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    read.read(in);
    EXPECT_EQ(read.bits(), square->bits());

    // N = 0 keeps the metafile the object had.
    std::vector<unsigned char> zero{0, 0, 0, 0};
    Dyn_BuffIOStream zeroIn(zero, currentStreamVersion, baseIOStream::in);
    read.read(zeroIn);
    EXPECT_EQ(read.bits(), square->bits());
}

TEST(EnhMetaFile, BadStoredLengthsThrow)
{
    const std::vector<std::vector<uint8_t>> cases = {
        ByteBuilder().i32(-1).bytes(),
        ByteBuilder().i32(5).u32(0).bytes(),
    };
    for (const auto& stored : cases) {
        std::vector<unsigned char> bytes(stored.begin(), stored.end());
        Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
        EnhMetaFile metafile;
        EXPECT_THROW(metafile.read(in), baseIOStream::exception);
        EXPECT_TRUE(metafile.bits().empty());
    }
}

TEST(EnhMetaFile, UnsoundEmfBytesHaveNoSize)
{
    const auto square = EnhMetaFile::readFromFile(placeableFile("unsound.wmf"));
    ASSERT_NE(square, nullptr);
    auto shortHeader = square->bits();
    shortHeader[4] = 40; // header record size below the header's own size
    auto runaway = square->bits();
    runaway[88 + 4] = 0xF0; // first record's size past the end
    runaway[88 + 5] = 0xFF;
    for (const auto& bytes : {shortHeader, runaway, EnhMetaFile::Bytes(50, 0)}) {
        const EnhMetaFile metafile(bytes);
        EXPECT_EQ(metafile.GetWidth(), 0);
        EXPECT_EQ(metafile.GetHeight(), 0);
    }
}

TEST(EnhMetaFile, RenderPlaysTheRecords)
{
    SKIP_WITHOUT_DISPLAY();
    const auto square = EnhMetaFile::readFromFile(placeableFile("render.wmf"));
    ASSERT_NE(square, nullptr);
    wxBitmap bitmap(60, 60);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetUserScale(2.0, 2.0);
        square->Render(&dc, {5, 5}, {20, 20});
        double sx = 0, sy = 0;
        dc.GetUserScale(&sx, &sy);
        EXPECT_EQ(sx, 2.0); // restored
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(image.GetRed(30, 30), 255);
    EXPECT_EQ(image.GetGreen(30, 30), 0);
    EXPECT_EQ(image.GetGreen(55, 55), 255); // outside the rectangle
}

TEST(EnhMetaFile, DisplayCachesTheTurnedPicture)
{
    SKIP_WITHOUT_DISPLAY();
    const auto square = EnhMetaFile::readFromFile(placeableFile("display.wmf"));
    ASSERT_NE(square, nullptr);
    wxBitmap target(100, 100);
    wxMemoryDC dc(target);
    const vector direction(0.5);
    square->Display(&dc, direction, {50, 50}, {3000, 1000}, false);
    EXPECT_EQ(square->cachedPictureSize().x, 1536);
    EXPECT_EQ(square->cachedPictureSize().y, 512);
    const unsigned first = square->cachedPictureGeneration();

    square->Display(&dc, vector(0.5 + 0.00005), {50, 50}, {3000, 1000}, false);
    EXPECT_EQ(square->cachedPictureGeneration(), first);

    square->Display(&dc, direction, {50, 50}, {3000, 1001}, false);
    EXPECT_NE(square->cachedPictureGeneration(), first);
    EXPECT_EQ(square->cachedPictureSize().y, 513);

    square->Display(&dc, direction, {50, 50}, {1000, 5000}, true);
    EXPECT_EQ(square->cachedPictureSize().x, 820);
    EXPECT_EQ(square->cachedPictureSize().y, 4096);

    const EnhMetaFile copy(*square);
    EXPECT_EQ(copy.cachedPictureSize().x, 0);
    EXPECT_EQ(copy.cachedPictureGeneration(), 0u);
    EXPECT_EQ(copy.bits(), square->bits());
}
