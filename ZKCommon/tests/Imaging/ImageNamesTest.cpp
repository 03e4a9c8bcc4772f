#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "ZKCommon/FileUtils/FileSearch.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Imaging/ImageUtils.h"
#include "ZKCommon/tests/support/ImageTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

using image_test_support::pictureFolder;
using testsupport::ByteBuilder;

namespace {

fileString touchFile(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    stream_test_support::writeFileBytes(path, {1});
    return fileString(path.string());
}

} // namespace

TEST(ImageNamesTest, AnExistingPathIsItsOwnAnswer)
{
    const fileString existing = touchFile(pictureFolder("existing") / "here.jpg");
    EXPECT_EQ(ImageUtils::findImageFile(existing, false), existing);
    EXPECT_EQ(ImageUtils::findImageFile(fileString(), false), fileString());
}

TEST(ImageNamesTest, AnotherExtensionInTheSameFolderTakesTheFirstInOrder)
{
    const std::filesystem::path folder = pictureFolder("extensions");
    const fileString png = touchFile(folder / "brick.png");
    const fileString thm = touchFile(folder / "brick.thm");
    const fileString asked((folder / "brick.jpg").string());

    EXPECT_EQ(ImageUtils::findImageFile(asked, false), png);

    // The found file goes away: the search runs again, and the table keeps its first answer.
    std::filesystem::remove(png.c_str());
    EXPECT_EQ(ImageUtils::findImageFile(asked, false), thm);
    touchFile(png.c_str());
    EXPECT_EQ(ImageUtils::findImageFile(asked, false), png);
}

TEST(ImageNamesTest, APictureFoundNowhereIsListedMissingOnce)
{
    const fileString asked((pictureFolder("nowhere") / "gone.jpg").string());
    EXPECT_EQ(ImageUtils::findImageFile(asked, false), asked);
    EXPECT_TRUE(FileSearch::get().isMissingFile(asked));

    // Made available afterwards in a sibling type, it is still not searched: the missing list answers first.
    touchFile(std::filesystem::path(asked.c_str()).replace_extension(".png"));
    EXPECT_EQ(ImageUtils::findImageFile(asked, false), asked);
}

TEST(ImageNamesTest, StoredPathsAreRelocatedIntoTheUserPictureFolders)
{
    const fileString textures = PathUtils::getObject().getUserTexturePath();
    const fileString wood = touchFile(std::filesystem::path(textures.c_str()) / "wood.jpg");
    const fileString nested = touchFile(std::filesystem::path(textures.c_str()) / "old" / "oak.jpg");

    struct Case
    {
        const char* stored;
        fileString expected;
    };
    for (const Case& c : {Case{"/machine/plans/wood.jpg", wood}, Case{"C:\\pictures\\old\\oak.jpg", nested},
                          Case{"/machine/plans/..", fileString()}, Case{"/machine/old/../oak.jpg", fileString()}})
    {
        fileString path(c.stored);
        EXPECT_EQ(ImageUtils::relocateImage(path), !c.expected.empty()) << c.stored;
        EXPECT_EQ(path, c.expected.empty() ? fileString(c.stored) : c.expected) << c.stored;
    }
    EXPECT_EQ(ImageUtils::findImageFile(fileString("/machine/plans/wood.jpg"), false), wood);
}

TEST(ImageNamesTest, ReadImageNameTakesOnlyPathRecords)
{
    const std::filesystem::path file = pictureFolder("records") / "names.dat";
    stream_test_support::writeFileBytes(file, ByteBuilder()
                                                  .i16(4 + 4 + 8 + 1).i16(18).str("/a/b.jpg")
                                                  .i16(4 + 3).i16(239).raw({'o', 'k', 0})
                                                  .bytes());
    pictIO io;
    ASSERT_GE(io.open(fileString(file.string()), 0, 0), 0);
    io.setVersion(1829);

    fileString name("stale");
    ImageUtils::readImageName(io, name, false);
    EXPECT_EQ(name, fileString("/a/b.jpg"));

    ImageUtils::readImageName(io, name, false);
    EXPECT_TRUE(name.empty());
    char* text = reinterpret_cast<char*>(&name);
    ImageUtils::readImageName(io, &text, false);
    EXPECT_EQ(text, nullptr);
    EXPECT_STREQ(io.readStringConst(), "ok");
}
