// The product texts and the OpenGL driver check of the start-up.
#include "source/AppMgr.h"
#include "source/tests/support/AppTestSupport.h"
#include "tests/support/WxTestApp.h"

#include "source/PreferenceRegistry.h"

#include "ZKCommon/Error/MessageSuppression.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/tests/support/DialogTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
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
