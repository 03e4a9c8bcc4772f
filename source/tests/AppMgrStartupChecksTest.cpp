// The product texts, the checks of the start-up and the diagnostics in the log.
#include "source/AppMgr.h"
#include "source/tests/support/AppTestSupport.h"
#include "tests/support/WxTestApp.h"

#include "source/PreferenceRegistry.h"

#include "ZKCommon/Error/MessageSuppression.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/tests/support/DialogTestSupport.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

TEST(ProductTexts, NameTitleVersionAndBuild)
{
    EXPECT_EQ(applicationManager::getProductName(false), "Domiq");
    EXPECT_EQ(applicationManager::getProductName(true), "Domiq 10");
    SKIP_WITHOUT_DISPLAY();
    app_test_support::ProgramApplication program;
    EXPECT_EQ(program.get().getTitleText(), "Domiq 10");
    EXPECT_EQ(applicationManager::getVersionText(), "10.4.0.45");
    EXPECT_EQ(applicationManager::getBuildText(), "Build: 10.4.0.45");
}

TEST(OpenGLDriverCheck, WarnsAboutTheSoftwareDriverOrAnOldOne)
{
    struct Case {
        const char* vendor;
        const char* version;
        std::vector<long> messages;
    };
    const std::vector<Case> cases{
        {"Microsoft Corporation", "1.1.0", {272032207}},
        {"Mesa", "1.5", {272032208}},
        {"", "1.5", {272032208}},
        {"", "4.5 (Core Profile) Mesa 22.3.6", {}},
        {"NVIDIA Corporation", "2.0", {}},
    };
    for (const Case& c : cases) {
        model_test_support::ShownMessages shown;
        applicationManager::checkOpenGLDrivers(c.vendor, c.version);
        EXPECT_EQ(shown.ids(), c.messages) << c.vendor << " " << c.version;
    }
}

} // namespace

namespace {

// The user folders of the preferences, set back afterwards.
class CheckPathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        program = std::make_unique<app_test_support::ProgramApplication>();
        registerPreferences();
    }
    PrefSet& preferenceSet() { return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated(); }

    std::unique_ptr<app_test_support::ProgramApplication> program;
};

TEST_F(CheckPathsTest, AReadOnlySettingsFolderIsReplacedByTheDefaultOne)
{
    preferenceSet().setValue<fileString>(prefUserSettingsFolder, "/proc/");
    model_test_support::ShownMessages shown;
    applicationManager::checkPaths();
    const fileString expected = PathUtils::getObject().getMyDocumentsPath() + "/Domiq 10 Data/";
    EXPECT_EQ(preferenceSet().getValue<fileString>(prefUserSettingsFolder), expected);
    EXPECT_EQ(applicationManager::getDefaultSettingsFolder(), expected);
    EXPECT_EQ(shown.ids(), std::vector<long>{272032377});
    EXPECT_TRUE(std::filesystem::is_directory(static_cast<const std::string&>(expected)));
}

TEST_F(CheckPathsTest, AMissingTemporaryFolderIsResetEvenWhenItsAlertIsSuppressed)
{
    preferenceSet().setValue<fileString>(prefTempPath, "/nonexistent/temporary/");
    preferenceSet().setValue<fileString>(prefUndoPath, "/nonexistent/undo/");
    const error::SpecificMessageSuppressor quiet(2968);
    dialog_test_support::DialogAnswerer alerts(wxID_OK);
    applicationManager::checkPaths();
    EXPECT_TRUE(alerts.shown.empty());
    const fileString temporary = preferenceSet().getValue<fileString>(prefTempPath);
    EXPECT_TRUE(std::filesystem::is_directory(static_cast<const std::string&>(temporary)));
    EXPECT_EQ(preferenceSet().getValue<fileString>(prefUndoPath), temporary);
}

} // namespace

namespace AppMgrStartupChecksTest_detail {

// A folder of the test's own, removed afterwards.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "startup-checks-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        mRoot = pattern + "/";
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& root() const { return mRoot; }
    std::string write(const std::string& relative, const std::string& text) const
    {
        const std::filesystem::path path = mRoot + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

private:
    std::string mRoot;
};

// Points the messaging system's error file into a folder while it lives.
class ErrorFolderScope
{
public:
    explicit ErrorFolderScope(const std::string& folder) : mSaved(error::getMessagingSettings())
    {
        initialize(folder);
    }
    ~ErrorFolderScope() { initialize(mSaved.errorFolder); }
    ErrorFolderScope(const ErrorFolderScope&) = delete;
    ErrorFolderScope& operator=(const ErrorFolderScope&) = delete;

private:
    void initialize(const std::string& folder)
    {
        error::initializeMessagingSystem(mSaved.makeEventPair, mSaved.getParentWindow, folder, "Domiq", 10, 4, 0,
                                         45, mSaved.displayInternalErrors);
    }
    error::MessagingSettings mSaved;
};

} // namespace AppMgrStartupChecksTest_detail

namespace {

using AppMgrStartupChecksTest_detail::ScratchFolder;

TEST(MaterialFileCheck, NeedsTwoReadableLines)
{
    struct Case {
        const char* name;
        const char* text; // null: no file
        int answer;
    };
    const std::vector<Case> cases{
        {"missing", nullptr, -1},
        {"empty", "", -1},
        {"one line", "Domiq list file\n", -1},
        {"two lines", "Domiq list file\nNamed lists follow.\n", 0},
        {"last line without its end", "first\nsecond", 0},
    };
    for (const Case& c : cases) {
        const ScratchFolder folder;
        const std::string file = c.text ? folder.write("material.dat", c.text) : folder.root() + "material.dat";
        EXPECT_EQ(applicationManager::checkMaterialFile(file), c.answer) << c.name;
    }
    EXPECT_EQ(applicationManager::checkMaterialFile(), 0) << "the program's own material file";
}

TEST(ErrorMessageFileCheck, AnUnreadableFileIsReportedWithItsPath)
{
    SKIP_WITHOUT_DISPLAY();
    const ScratchFolder folder;
    struct Case {
        const char* name;
        bool present;
        std::size_t alerts;
    };
    for (const Case& c : std::vector<Case>{{"missing", false, 1}, {"readable", true, 0}}) {
        if (c.present)
            folder.write("ERROR.INT", "");
        const AppMgrStartupChecksTest_detail::ErrorFolderScope errors(folder.root());
        dialog_test_support::DialogAnswerer alerts(wxID_OK);
        applicationManager::checkErrorMessageFile();
        ASSERT_EQ(alerts.shown.size(), c.alerts) << c.name;
        if (c.alerts == 0)
            continue;
        EXPECT_EQ(alerts.shown[0].message.utf8_string(),
                  "Unable to open the error file " + folder.root() +
                      "ERROR.INT for reading. The program's messaging system will not be able to communicate "
                      "effectively with you.");
    }
}

TEST(SampleDatabase, IsTheFirstDatabaseOfTheSamplesFolder)
{
    struct Case {
        const char* name;
        std::vector<const char*> files;
        const char* found; // relative to the program folder; empty: none
    };
    const std::vector<Case> cases{
        {"no folder", {}, ""},
        {"no database", {"Samples/readme.txt"}, ""},
        {"one", {"Samples/house.db"}, "Samples/house.db"},
        {"first by name", {"Samples/zeta.db", "Samples/alpha.db", "Samples/notes.dbx"}, "Samples/alpha.db"},
        {"not in sub-folders", {"Samples/old/house.db"}, ""},
    };
    for (const Case& c : cases) {
        const ScratchFolder folder;
        for (const char* file : c.files)
            folder.write(file, "");
        fileString path = "stale";
        findSampleDatabase(folder.root(), path);
        EXPECT_EQ(static_cast<const std::string&>(path), *c.found ? folder.root() + c.found : "") << c.name;
    }
}

TEST(Diagnostics, AreLoggedAfterTheirHeading)
{
    SKIP_WITHOUT_DISPLAY();
    registerPreferences();
    const messaging_test_support::RecordingScene scene;
    applicationManager::logDiagnostics();
    const std::vector<std::string> labels{
        "Diagnostic Info\n", "\tProduct : Domiq 10\n", "\tBuild Number: Build: 10.4.0.45\n", "\tWindows Version: ",
        "\tService Pack: ", "\tOpenGL Vendor: ", "\tOpenGL Renderer: ", "\tOpenGL Version: ",
        "\tOpenGL Acceleration: ", "\tEXE path ", "\tSettings Folder: ", "\tMy Documents Folder: ",
        "\tLibrary Folder: ", "\tLibrary Database Folder: ", "\tTexture Folder: ", "\tImage Folder: ",
        "\tToolbar Folder: ", "\tTemp Folder: "};
    const std::vector<std::string> log = scene.log();
    ASSERT_EQ(log.size(), labels.size());
    for (std::size_t line = 0; line < labels.size(); ++line) {
        EXPECT_TRUE(log[line].starts_with(labels[line])) << log[line];
        EXPECT_TRUE(log[line].ends_with("\n")) << log[line];
    }
}

} // namespace
