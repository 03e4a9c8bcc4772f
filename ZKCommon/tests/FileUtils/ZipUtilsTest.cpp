#include "ZKCommon/FileUtils/ZipUtils.h"
#include "ZKCommon/tests/support/FileTestSupport.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <wx/filesys.h>
#include <wx/stream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <map>
#include <string>

namespace zip_utils_test {

// Members are read through the file systems of a running wxWidgets program.
class ZipUtilsTest : public file_test_support::ScratchFolder
{
protected:
    void SetUp() override
    {
        testsupport::ensureWxApp();
        ScratchFolder::SetUp();
    }

    // Writes an archive with the given members and texts through a temporary file and commits it.
    static bool writeArchive(const fileString& path, const std::map<std::string, std::string>& members)
    {
        wxTempFileOutputStream file(wxString::FromUTF8(path));
        {
            wxZipOutputStream zip(file);
            for (const auto& [name, text] : members) {
                zip.PutNextEntry(wxString::FromUTF8(name));
                zip.Write(text.data(), text.size());
            }
        }
        return ZipUtils::commitZipFileChanges(file);
    }

    static std::string readMember(const fileString& path)
    {
        std::unique_ptr<wxFSFile> const file = ZipUtils::openFileFromArchive(path);
        if (!file || file->GetStream() == nullptr)
            return "<none>";
        std::string text;
        char buffer[256];
        while (!file->GetStream()->Eof()) {
            file->GetStream()->Read(buffer, sizeof buffer);
            text.append(buffer, file->GetStream()->LastRead());
            if (file->GetStream()->LastRead() == 0)
                break;
        }
        return text;
    }
};

TEST_F(ZipUtilsTest, SplitsAtTheFirstDelimiterInAnyCase)
{
    EXPECT_EQ(ZipUtils::getArchiveFile("/lib/Doors.zip#ZIP:tex/oak.jpg#zip:x"), fileString("/lib/Doors.zip"));
    EXPECT_EQ(ZipUtils::getFileInArchive("/lib/Doors.zip#ZIP:tex/oak.jpg#zip:x"), fileString("tex/oak.jpg#zip:x"));
    EXPECT_FALSE(ZipUtils::getArchiveFile("/lib/Doors.zip").has_value());
    EXPECT_FALSE(ZipUtils::getFileInArchive("/lib/Doors.zip").has_value());
    EXPECT_FALSE(ZipUtils::fileExistsInArchive("/no/such/folder/Doors.zip"));
    EXPECT_EQ(ZipUtils::openFileFromArchive(""), nullptr);
}

TEST_F(ZipUtilsTest, OpensMembersAndAnswersFalseForMissingOnes)
{
    fileString const archive = at("lib/Doors.zip");
    write("lib/placeholder");
    ASSERT_TRUE(writeArchive(archive, {{"textures/oak.jpg", "oak"}, {"a/b.png", "bee"}}));
    EXPECT_EQ(readMember(archive + "#zip:textures/oak.jpg"), "oak");
    EXPECT_EQ(readMember(archive + "#ZIP:a/b.png"), "bee");
    EXPECT_TRUE(ZipUtils::fileExistsInArchive(archive + "#zip:a/b.png"));
    EXPECT_FALSE(ZipUtils::fileExistsInArchive(archive + "#zip:a/missing.png"));
    EXPECT_FALSE(ZipUtils::fileExistsInArchive(at("lib/Missing.zip") + "#zip:a/b.png"));
    EXPECT_FALSE(ZipUtils::canOpenFromArchive(archive + "#zip:../../etc/passwd"));
}

TEST_F(ZipUtilsTest, ACommittedArchiveIsReadAfresh)
{
    fileString const archive = at("Doors.zip");
    ASSERT_TRUE(writeArchive(archive, {{"oak.jpg", "old"}}));
    EXPECT_EQ(readMember(archive + "#zip:oak.jpg"), "old");
    ASSERT_TRUE(writeArchive(archive, {{"oak.jpg", "new"}, {"ash.jpg", "ash"}}));
    EXPECT_EQ(readMember(archive + "#zip:oak.jpg"), "new");
    EXPECT_TRUE(ZipUtils::fileExistsInArchive(archive + "#zip:ash.jpg"));
}

TEST_F(ZipUtilsTest, OpensAgainAfterCleanup)
{
    fileString const archive = at("Doors.zip");
    ASSERT_TRUE(writeArchive(archive, {{"oak.jpg", "oak"}}));
    EXPECT_EQ(readMember(archive + "#zip:oak.jpg"), "oak");
    ZipUtils::cleanupOnExit();
    EXPECT_EQ(readMember(archive + "#zip:oak.jpg"), "oak");
    ZipUtils::cleanupOnExit();
    ZipUtils::cleanupOnExit();
}

} // namespace zip_utils_test
