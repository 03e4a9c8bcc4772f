#include "ZKCommon/FileUtils/FallBackFileString.h"
#include "ZKCommon/FileUtils/FileDirectory.h"
#include "ZKCommon/FileUtils/ZipUtils.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/progdlg.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace file_directory_test {

namespace fs = std::filesystem;

// A fresh folder tree of the test's own.
class FolderTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "folder-tree-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mRoot = fs::path(pattern);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(mRoot, ignored);
    }

    // The root as the program writes folders: ending in '/'.
    fileString root() const { return mRoot.string() + "/"; }
    fileString at(const std::string& relative) const { return root() + relative; }

    void write(const std::string& relative, const std::string& text = "x") const
    {
        fs::path const path = mRoot / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    void writeZip(const std::string& relative, const std::vector<std::string>& entries) const
    {
        fs::path const path = mRoot / relative;
        fs::create_directories(path.parent_path());
        wxFFileOutputStream file(path.string(), "wb");
        wxZipOutputStream zip(file);
        for (const std::string& entry : entries) {
            zip.PutNextEntry(entry);
            zip.Write("z", 1);
        }
        zip.Close();
        file.Close();
    }

    fs::path mRoot;
};

using DirectoryCache = FolderTree;
using FallBackFileStringTest = FolderTree;

TEST_F(DirectoryCache, AShallowFileWinsInAnyLetterCase)
{
    write("wood.jpg");
    write("a/WOOD.JPG");
    FileDirectory const index(root());
    for (const char* name : {"wood.jpg", "WOOD.JPG", "Wood.Jpg", "/elsewhere/wood.jpg", "C:\\old\\plans\\WOOD.jpg"})
        EXPECT_EQ(index.findFirst(name), at("wood.jpg")) << name;
    EXPECT_EQ(index.findAll("wood.jpg"), (std::vector<fileString>{at("wood.jpg"), at("a/WOOD.JPG")}));
    EXPECT_EQ(index.findFirst("oak.jpg"), fileString());
}

TEST_F(DirectoryCache, FoldersAreVisitedDepthFirstInNameOrder)
{
    write("b/x.png");
    write("a/sub/x.png");
    write("a/x.png");
    FileDirectory const index(root());
    EXPECT_EQ(index.findAll("x.png"), (std::vector<fileString>{at("a/x.png"), at("a/sub/x.png"), at("b/x.png")}));
    EXPECT_EQ(index.findFirst("sub"), at("a/sub")); // folders are recorded by name too
}

TEST_F(DirectoryCache, PlainFilesComeBeforeArchiveEntries)
{
    writeZip("t.zip", {"tex/x.png", "y.png"});
    write("b/x.png");
    FileDirectory const index(root());
    EXPECT_EQ(index.findFirst("x.png"), at("b/x.png"));
    EXPECT_EQ(index.findAll("x.png"), (std::vector<fileString>{at("b/x.png"), at("t.zip#zip:tex/x.png")}));
    EXPECT_EQ(index.findFirst("y.png"), at("t.zip#zip:y.png"));
    // An archive path is looked up by its member's name.
    EXPECT_EQ(index.findFirst("/other/lib.zip#zip:Y.PNG"), at("t.zip#zip:y.png"));
    EXPECT_EQ(index.findFirst("t.zip"), at("t.zip"));
}

TEST_F(DirectoryCache, OnlyLowerCaseZipArchivesAreRead)
{
    writeZip("T.ZIP", {"inner.png"});
    FileDirectory const index(root());
    EXPECT_EQ(index.findFirst("t.zip"), at("T.ZIP"));
    EXPECT_EQ(index.findFirst("inner.png"), fileString());
}

TEST_F(DirectoryCache, HiddenFoldersAndFolderLinksAreNotEntered)
{
    write(".hidden/secret.png");
    write("real/file.png");
    fs::create_directory_symlink(mRoot, mRoot / "real" / "loop"); // would never end if followed
    fs::create_directory_symlink(mRoot / "real", mRoot / "linked");
    FileDirectory const index(root());
    EXPECT_EQ(index.findFirst(".hidden"), at(".hidden"));
    EXPECT_EQ(index.findFirst("secret.png"), fileString());
    EXPECT_EQ(index.findFirst("loop"), at("real/loop"));
    EXPECT_EQ(index.findAll("file.png"), (std::vector<fileString>{at("real/file.png")}));
}

TEST_F(DirectoryCache, AFilePathIndexesItsFolder)
{
    write("sub/plan.plan");
    FileDirectory index;
    EXPECT_TRUE(index.parseDirectory(at("sub/plan.plan"), nullptr));
    EXPECT_EQ(index.findFirst("plan.plan"), at("sub/plan.plan"));

    FileDirectory empty;
    EXPECT_FALSE(empty.parseDirectory("plan.plan", nullptr));
    EXPECT_EQ(empty.findFirst("plan.plan"), fileString());
    EXPECT_TRUE(empty.parseDirectory(at("no such folder/"), nullptr)); // an unlistable folder is skipped
    EXPECT_FALSE(empty.getAlwaysReparse());
}

TEST_F(DirectoryCache, AddedFilesComeLastAndOnlyWhenTheyExist)
{
    write("a/x.png");
    write("other/x.png");
    FileDirectory index(at("a/"));
    index.addValidFile(at("other/x.png"));
    index.addValidFile(at("other/missing.png"));
    EXPECT_EQ(index.findAll("x.png"), (std::vector<fileString>{at("a/x.png"), at("other/x.png")}));
    EXPECT_EQ(index.findFirst("missing.png"), fileString());

    FileDirectory copy = index;
    copy.setAlwaysReparse(true);
    EXPECT_TRUE(copy.getAlwaysReparse());
    EXPECT_EQ(copy.findAll("x.png"), index.findAll("x.png"));
}

TEST_F(DirectoryCache, TheProgressDialogIsPulsedAndCanCancelTheScan)
{
    SKIP_WITHOUT_DISPLAY();
    write("a/x.png");
    writeZip("t.zip", {"y.png"});
    {
        wxProgressDialog progress("Scan", "", 100, nullptr, wxPD_CAN_ABORT | wxPD_APP_MODAL);
        FileDirectory index;
        EXPECT_TRUE(index.parseDirectory(root(), &progress));
        EXPECT_EQ(index.findFirst("y.png"), at("t.zip#zip:y.png"));
        EXPECT_NE(progress.GetMessage().Find("Processing directory: "), wxNOT_FOUND);
    }
    wxProgressDialog progress("Scan", "", 100, nullptr, wxPD_CAN_ABORT | wxPD_APP_MODAL);
    auto* const cancel = wxDynamicCast(progress.FindWindow(wxID_CANCEL), wxButton);
    ASSERT_NE(cancel, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(cancel);
    cancel->ProcessWindowEvent(click);
    FileDirectory cancelled;
    EXPECT_FALSE(cancelled.parseDirectory(root(), &progress));
    EXPECT_EQ(cancelled.findFirst("y.png"), fileString()); // archives are read after the whole tree only
}

TEST(ZipUtilsPath, SplitsAtTheFirstDelimiterInAnyCase)
{
    EXPECT_EQ(ZipUtils::getArchiveFile("/lib/Doors.zip#ZIP:tex/a#zip:b.png"), fileString("/lib/Doors.zip"));
    EXPECT_EQ(ZipUtils::getFileInArchive("/lib/Doors.zip#ZIP:tex/a#zip:b.png"), fileString("tex/a#zip:b.png"));
    EXPECT_FALSE(ZipUtils::getArchiveFile("/lib/Doors.zip").has_value());
    EXPECT_FALSE(ZipUtils::getFileInArchive("/lib/Doors.zip").has_value());
}

TEST_F(FallBackFileStringTest, ReadsFromTheFirstFolderThatHasTheFileAndWritesToTheFirst)
{
    fs::create_directories(mRoot / "A");
    fs::create_directories(mRoot / "B");
    FallBackFileString const units({at("A/"), at("B/")}, "/anywhere/units.dat");

    EXPECT_EQ(units.getReadFileString(), at("B/units.dat")); // in neither folder
    write("B/units.dat");
    EXPECT_EQ(units.getReadFileString(), at("B/units.dat"));
    EXPECT_EQ(units.getWriteFileString(), at("A/units.dat"));
    write("A/units.dat");
    EXPECT_EQ(units.getReadFileString(), at("A/units.dat"));
    EXPECT_EQ(units.getWriteFileString(), at("A/units.dat"));

    // A folder may be named by a file inside it.
    FallBackFileString const byFile({at("B/readme.txt")}, "units.dat");
    EXPECT_EQ(byFile.getReadFileString(), at("B/units.dat"));
}

TEST_F(FallBackFileStringTest, NoFoldersIsAReportedProgrammingError)
{
    stream_test_support::ReportRecorder reports;
    FallBackFileString const nowhere({}, "units.dat");
    EXPECT_EQ(nowhere.getReadFileString(), fileString());
    EXPECT_EQ(nowhere.getWriteFileString(), fileString());
    ASSERT_EQ(reports.assertionTexts().size(), 2u);
    EXPECT_NE(reports.assertionTexts()[0].find("!mFallBackPaths.empty()"), std::string::npos);
}

} // namespace file_directory_test
