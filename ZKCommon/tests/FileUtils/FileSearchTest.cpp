#include "ZKCommon/FileUtils/FileSearch.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/tests/support/FileTestSupport.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"

#include <gtest/gtest.h>

#include <wx/progdlg.h>

#include <filesystem>
#include <list>
#include <string>
#include <unistd.h>

namespace file_search_test {

// A fresh search over a scratch folder, with choosers that record what they were asked and answer as told.
class FileSearchTest : public file_test_support::ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        FileSearch::cleanup();
        FileSearch::Choosers fake;
        fake.chooseFolder = [this](const std::string& message, const fileString&) {
            mFolderMessages.push_back(message);
            return mChosenFolder;
        };
        fake.chooseFile = [this](const std::string&, const fileString&, const std::string&, const std::string&) {
            return mChosenFile;
        };
        fake.makeProgress = [](const std::string&) { return std::unique_ptr<wxProgressDialog>(); };
        mSaved = FileSearch::setChoosers(fake);
    }
    void TearDown() override
    {
        FileSearch::setChoosers(mSaved);
        FileSearch::cleanup();
        ScratchFolder::TearDown();
    }

    static FileSearch& search() { return FileSearch::get(); }

    messaging_test_support::RecordingScene mScene;
    std::vector<std::string> mFolderMessages;
    fileString mChosenFolder;
    fileString mChosenFile;
    FileSearch::Choosers mSaved;
};

TEST_F(FileSearchTest, AFoundPathIsRememberedUntilReset)
{
    fileString const found = write("here/wood.jpg");
    std::list<fileString> const folders{at("here/")};
    EXPECT_EQ(search().searchForFile("/gone/wood.jpg", folders, false, false), found);
    std::filesystem::remove(found.c_str());
    EXPECT_EQ(search().searchForFile("/gone/wood.jpg", folders, false, false), found);
    search().resetFileSearch(at("here/"));
    EXPECT_EQ(search().searchForFile("/gone/wood.jpg", folders, false, false), fileString());
}

TEST_F(FileSearchTest, AMissingPathGivesUpAtOnceUntilAddedOrReset)
{
    mScene.answer = error::ButtonCustom1; // cancel
    std::list<fileString> const folders{at("here/")};
    write("here/other.jpg");
    EXPECT_EQ(search().searchForFile("/gone/wood.jpg", folders, true, false), fileString());
    EXPECT_EQ(mScene.shownIds(), std::vector<long>{272032191});
    EXPECT_TRUE(search().isMissingFile("/gone/wood.jpg"));
    EXPECT_EQ(search().searchForFile("/gone/wood.jpg", folders, true, false), fileString());
    EXPECT_EQ(mScene.shownIds().size(), 1u) << "asked once only";

    fileString const added = write("here/Wood.JPG");
    search().addValidFile(added);
    EXPECT_FALSE(search().isMissingFile("/gone/wood.jpg"));
    EXPECT_EQ(search().searchForFile("/gone/wood.jpg", folders, true, false), added);
}

TEST_F(FileSearchTest, InPlaceCheckFindsAnExistingLocalFile)
{
    fileString const file = write("plans/wood.jpg");
    EXPECT_EQ(search().searchForFile(file, {}, false, true), file);
    search().resetFileSearch();
    EXPECT_EQ(search().searchForFile(file, {}, false, false), fileString()) << "not looked for in place";
}

TEST_F(FileSearchTest, TheCallersFolderBeatsTheUserTextureFolder)
{
    fileString const textures = PathUtils::getObject().getUserTexturePath();
    write(textures.substr(mRoot.string().size() + 1) + "brick.jpg");
    fileString const mine = write("mine/brick.jpg");
    EXPECT_EQ(search().searchForFile("/gone/brick.jpg", {at("mine/")}, false, false), mine);
    search().resetFileSearch();
    EXPECT_EQ(search().searchForFile("/gone/brick.jpg", {}, false, false), textures + "brick.jpg");
    search().resetFileSearch();
    EXPECT_TRUE(search().hasDirectoryCache(textures)) << "well-known caches stay";
    EXPECT_TRUE(search().hasDirectoryCache(at("mine/"))) << "marked only by the next search naming it";
    search().searchForFile("/gone/brick.jpg", {at("mine/")}, false, false);
    search().resetFileSearch();
    EXPECT_FALSE(search().hasDirectoryCache(at("mine/")));
}

TEST_F(FileSearchTest, UnderBehaviourIgnoreNothingIsRecordedOrAsked)
{
    error::LocalBehavioralChange const quiet(error::BehaviorIgnore);
    EXPECT_EQ(search().searchForFile("/gone/wood.jpg", {}, true, false), fileString());
    EXPECT_FALSE(search().isMissingFile("/gone/wood.jpg"));
    EXPECT_TRUE(mScene.shown().empty());
}

TEST_F(FileSearchTest, ChooseFolderWithoutTheFileAsksAgainNamingItThere)
{
    write("elsewhere/other.jpg");
    mChosenFolder = at("elsewhere");
    int asked = 0;
    mScene.whileShown = [&](const error::MessageInformation&) {
        mScene.answer = ++asked == 1 ? error::ButtonCustom2 : error::ButtonCustom1;
    };
    EXPECT_EQ(search().searchForFile("/gone/wood.jpg", {}, true, false), fileString());
    ASSERT_EQ(mScene.shown().size(), 2u);
    EXPECT_NE(mScene.shown()[1].mMessage.find(at("elsewhere/") + "wood.jpg"), std::string::npos);
}

TEST_F(FileSearchTest, ChooseFolderThatHoldsTheFileFindsIt)
{
    fileString const found = write("elsewhere/deep/wood.jpg");
    mChosenFolder = at("elsewhere");
    mScene.answer = error::ButtonCustom2;
    EXPECT_EQ(search().searchForFile("/gone/wood.jpg", {}, true, false), found);
    EXPECT_FALSE(search().isMissingFile("/gone/wood.jpg"));
}

TEST_F(FileSearchTest, ReplaceFileTakesTheChosenFile)
{
    mChosenFile = write("any/other-name.png");
    mScene.answer = error::ButtonCustom3;
    EXPECT_EQ(search().searchForFile("/gone/wood.jpg", {}, true, false), mChosenFile);
    EXPECT_EQ(search().searchForFile("/gone/wood.jpg", {}, true, false), mChosenFile);
}

TEST_F(FileSearchTest, DisplayMissingFilesListsTwentyAndCountsTheRest)
{
    for (int n = 10; n < 35; ++n)
        search().addMissingFile("/m/f" + std::to_string(n) + ".png");
    search().displayMissingFiles();
    ASSERT_EQ(mScene.shownIds(), std::vector<long>{272032321});
    std::string const text = mScene.shown()[0].mMessage;
    std::size_t lines = 0;
    for (std::size_t at = text.find("/m/f"); at != std::string::npos; at = text.find("/m/f", at + 1))
        ++lines;
    EXPECT_EQ(lines, 20u);
    EXPECT_NE(text.find("Plus another 5 files."), std::string::npos);
    EXPECT_FALSE(search().isMissingFile("/m/f10.png"));

    search().displayMissingFiles();
    EXPECT_EQ(mScene.shown().size(), 1u) << "nothing shown when nothing is missing";
}

TEST_F(FileSearchTest, OldPictureFoldersAreTriedUnderTheProgramFolder)
{
    namespace fs = std::filesystem;
    fs::path const old = fs::path(static_cast<const std::string&>(PathUtils::getObject().getMainDirectory())) / "Old-Textures";
    bool const existed = fs::exists(old);
    fs::create_directories(old / "a");
    std::string const unique = "brick-" + std::to_string(::getpid()) + ".jpg";
    std::ofstream(old / unique) << "x";
    std::ofstream(old / "a" / unique) << "x";

    fileString first = "C:\\Old\\Textures\\" + unique;
    EXPECT_TRUE(search().findImageInOldDirectories(first));
    EXPECT_EQ(first, fileString((old / unique).string()));
    fileString second = "/x/MyTextures/a/" + unique;
    EXPECT_TRUE(search().findImageInOldDirectories(second));
    EXPECT_EQ(second, fileString((old / "a" / unique).string()));
    fileString missing = "/x/Images/" + unique;
    EXPECT_FALSE(search().findImageInOldDirectories(missing));
    EXPECT_EQ(missing, fileString("/x/Images/" + unique));

    fs::remove(old / unique);
    fs::remove_all(old / "a");
    if (!existed)
        fs::remove(old);
}

} // namespace file_search_test
