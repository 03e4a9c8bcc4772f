#include "ZKModel/Image/Backdrop.h"

#include "ZKCommon/FileUtils/filePtrList.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace {

TEST(Backdrop, ADefaultBackdropIsAFlatPictureOverAFullTurnWithoutFile)
{
    Backdrop backdrop;
    EXPECT_FALSE(backdrop.isSpherical());
    EXPECT_EQ(backdrop.getHorizontalAngle(), 360);
    EXPECT_EQ(backdrop.getVerticalAngle(), 360);
    EXPECT_TRUE(backdrop.getFileName().empty());
    EXPECT_EQ(backdrop.which(), 72);
    filePtrList files;
    std::list<Document*> documents;
    backdrop.getAssociatedExternalFiles(files, documents);
    EXPECT_EQ(files.size(), 0U);
}

TEST(Backdrop, ANameKeptAsGivenStaysEvenWhenTheFileDoesNotExist)
{
    Backdrop backdrop;
    backdrop.setFileName("/nowhere/sky.jpg", Backdrop::keepName);
    EXPECT_EQ(backdrop.getFileName(), "/nowhere/sky.jpg");
    filePtrList files;
    std::list<Document*> documents;
    backdrop.getAssociatedExternalFiles(files, documents);
    EXPECT_EQ(files.size(), 1U);
}

TEST(Backdrop, BackdropsWithTheSameSettingsAndFileAreEqualAndCopiesAreIndependent)
{
    Backdrop first;
    first.setFileName("/pictures/sky.jpg", Backdrop::keepName);
    first.setAngles(180, 90);
    first.setSpherical(true);
    Backdrop copy(first);
    EXPECT_EQ(copy, first);
    copy.setFileName("/pictures/hills.jpg", Backdrop::keepName);
    EXPECT_EQ(first.getFileName(), "/pictures/sky.jpg");
    EXPECT_FALSE(copy == first);
    copy = first;
    EXPECT_EQ(copy, first);
    copy.setAngles(180, 45);
    EXPECT_FALSE(copy == first);
}

TEST(Backdrop, TheRecordHoldsTheIdentityTheNameTheSwitchAndTheAngles)
{
    Backdrop backdrop;
    backdrop.setFileName("/p/a.jpg", Backdrop::keepName);
    backdrop.setSpherical(true);
    backdrop.setAngles(270, 120);
    std::vector<unsigned char> bytes;
    {
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
        backdrop.write(stream);
    }
    // The identity (16 bytes and two 8-byte times), then the name, the switch and the two angles.
    std::vector<unsigned char> const tail{8, 0, 0, 0, '/', 'p', '/', 'a', '.', 'j', 'p', 'g', 0, 1,
                                          14, 1, 0, 0, 120, 0, 0, 0};
    ASSERT_EQ(bytes.size(), 32U + tail.size());
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 32, bytes.end()), tail);

    Backdrop read;
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    read.read(in);
    EXPECT_EQ(read, backdrop);
    EXPECT_EQ(read.getUniqueId(), backdrop.getUniqueId());
}

} // namespace
