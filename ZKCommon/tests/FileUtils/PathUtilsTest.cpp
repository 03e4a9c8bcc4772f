#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Preferences/SettingsStore.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace path_utils_test {

namespace fs = std::filesystem;

constexpr long tempFolderWarningId = 272003804;

// A program folder P and a user settings folder V of the test's own, with the folder preferences registered
// in the program's preference engine as the application registers them.
class PathUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "path-utils-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mRoot = fs::path(pattern);
        fs::create_directories(mRoot / "program");
        registerPath(prefTempPath, "Temp Path", folder("temp"));
        registerPath(prefPatternPath, "Pattern Path", "Patterns");
        registerPath(prefDefaultPlanTemplate, "Default Plan Template", "Profile.plan");
        registerPath(prefDefaultLayoutTemplate, "Default Layout Template", "Profile.layout");
        registerPath(prefMetricTemplateFile, "Metric Template File", "ProfileM.plan");
        registerPath(prefMetricLayoutTemplate, "Metric Layout Template", "ProfileM.layout");
        registerPath(prefUndoPath, "Undo Path", folder("undo"));
        registerPath(prefUserSettingsFolder, "User Settings Folder", folder("Domiq Data"));
        registerPath(prefUserArchivePath, "User Archive Path", "");
        registerPath(prefUserUIPath, "User UI Path", "");
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(mRoot, ignored);
    }

    static void registerPath(unsigned id, const std::string& name, const std::string& value)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(id, name, std::any(fileString(value))));
    }
    fileString folder(const std::string& name) const { return (mRoot / name).string() + "/"; }
    fileString P() const { return folder("program"); }
    fileString V() const { return folder("Domiq Data"); }

    fs::path mRoot;
};

TEST_F(PathUtilsTest, ProgramContentLivesInTheProgramFolder)
{
    PathUtils const paths(P());
    EXPECT_EQ(paths.getMainDirectory(), P());
    EXPECT_EQ(paths.getProgramDirectory(), P());
    EXPECT_EQ(paths.getUsersGuidePath(), P() + "Manual/Users Guide.pdf");
    EXPECT_EQ(paths.getReferenceManualPath(), P() + "Manual/Reference Manual.pdf");
    EXPECT_EQ(paths.getMaterialFile(), P() + "material.dat");
    EXPECT_EQ(paths.getLumberTableTemplate(true), P() + "lumberTableMetric.json");
    EXPECT_EQ(paths.getLumberTableTemplate(false), P() + "lumberTableImperial.json");
    EXPECT_EQ(paths.getImageSamplesPath(), P() + "Image_Samples"); // no trailing separator
    EXPECT_EQ(paths.getCommonLibraryDatabaseFilename(), P() + "Database Libraries/User_Library.zklib");
    EXPECT_EQ(paths.getCommonTexturePath(), P() + "Textures/");
    EXPECT_EQ(paths.getCommonBackdropPath(), P() + "Backdrops/");
    EXPECT_EQ(paths.getCommonImagePath(), P() + "Images/");
    EXPECT_EQ(paths.getCommonTemplatePath(), P() + "Templates/");
    EXPECT_EQ(paths.getCommonToolbarPath(), P() + "Toolbars/");
    EXPECT_EQ(paths.getCommonHotkeysPath(), P() + "Hotkeys/");

    EXPECT_EQ(PathUtils(mRoot.string() + "/program").getMainDirectory(), P());
    EXPECT_EQ(fs::path(paths.getFullExecPath()).filename(), "ZKCommonTests");
    EXPECT_EQ(PathUtils::getObject().getMainDirectory().back(), '/');
}

TEST_F(PathUtilsTest, PreferenceFoldersEndInASeparatorAndRelativeOnesAreInTheProgramFolder)
{
    PathUtils const paths(P());
    EXPECT_EQ(paths.getPatternPath(), P() + "Patterns/");
    EXPECT_EQ(paths.getTempPath(), folder("temp"));
    EXPECT_EQ(paths.getUndoPath(), folder("undo"));

    paths.setPreferencePath(prefUndoPath, "/var/undo");
    EXPECT_EQ(paths.getUndoPath(), "/var/undo/");
    paths.setPreferencePath(prefTempPath, "");
    EXPECT_EQ(paths.getTempPath(), fileString()); // nothing is appended to an empty preference

    paths.setPreferencePath(prefPatternPath, "/pat");
    std::array<char, 4> small{};
    paths.getPatternPath(small.data(), small.size());
    EXPECT_EQ(std::string(small.data()), "/pa"); // cut to the buffer

    stream_test_support::ReportRecorder reports;
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(prefUndoPath, "Undo Path", std::any(7L)));
    EXPECT_EQ(paths.getUndoPath(), fileString()); // not a path: reported by the engine, empty here
    EXPECT_FALSE(reports.ids().empty());
}

TEST_F(PathUtilsTest, UserFoldersLiveInTheSettingsFolder)
{
    PathUtils const paths(P());
    EXPECT_FALSE(fs::exists(V()));
    EXPECT_EQ(paths.getVisibleUserSettingsDirectory(), V());
    EXPECT_TRUE(fs::is_directory(V())); // made when missing

    EXPECT_EQ(paths.getUserLibraryPath(), V() + "Libraries/");
    EXPECT_EQ(paths.getUserLibraryDatabasePath(), V() + "Database Libraries/");
    EXPECT_EQ(paths.getUserLibraryDatabaseFilename(), V() + "Database Libraries/User_Library.zklib");
    EXPECT_EQ(paths.getCostItemDatabasePath(), V() + "/"); // two separators at the end
    EXPECT_EQ(paths.getUserTexturePath(), V() + "Textures/");
    EXPECT_EQ(paths.getImportedTexturePath(), V() + "Textures/Imported/");
    EXPECT_EQ(paths.getUserBackdropPath(), V() + "Backdrops/");
    EXPECT_EQ(paths.getUserImagePath(), V() + "Images/");
    EXPECT_EQ(paths.getUserTemplatePath(), V() + "Templates/");

    paths.setVisibleUserSettingsDirectory(folder("moved"));
    EXPECT_EQ(paths.getUserTexturePath(), folder("moved") + "Textures/");
}

TEST_F(PathUtilsTest, ArchiveAndInterfaceFoldersFallBackToTheSettingsFolder)
{
    PathUtils const paths(P());
    for (const char* unset : {"", "x"}) {
        paths.setArchiveDirectory(unset);
        paths.setUserUIPath(unset);
        EXPECT_EQ(paths.getArchivesDirectory(), V() + "Archives/") << unset;
        EXPECT_EQ(paths.getUserToolbarPath(), V() + "Toolbars/") << unset;
        EXPECT_EQ(paths.getUserHotkeysPath(), V() + "Hotkeys/") << unset;
    }
    paths.setArchiveDirectory("/backup");
    paths.setUserUIPath("ui");
    EXPECT_EQ(paths.getArchivesDirectory(), "/backup/Archives/");
    EXPECT_EQ(paths.getUserToolbarPath(), P() + "ui/Toolbars/");
    EXPECT_EQ(paths.getUserHotkeysPath(), P() + "ui/Hotkeys/");

    EXPECT_TRUE(paths.inArchivesDirectory("/backup/Archives/House.plan"));
    EXPECT_TRUE(paths.inArchivesDirectory("/BACKUP/archives/old/House.plan"));
    EXPECT_TRUE(paths.inArchivesDirectory("/backup/Archives"));
    EXPECT_FALSE(paths.inArchivesDirectory("/backup/House.plan"));
}

TEST_F(PathUtilsTest, TheUnitsAndPaperFilesAreLookedForInTheSettingsFolderFirst)
{
    PathUtils const paths(P());
    FallBackFileString const units = paths.getUnitsFile();
    EXPECT_EQ(units.getReadFileString(), P() + "units.dat");
    EXPECT_EQ(units.getWriteFileString(), V() + "units.dat");
    std::ofstream(V() + "units.dat") << "2\n";
    EXPECT_EQ(paths.getUnitsFile().getReadFileString(), V() + "units.dat");
    EXPECT_EQ(paths.getPaperSizesFile().getReadFileString(), P() + "sheetSizes.sheet");
    EXPECT_EQ(paths.getPaperSizesFile().getWriteFileString(), V() + "sheetSizes.sheet");
}

TEST_F(PathUtilsTest, TheTemporaryFolderIsOnlyWarnedAbout)
{
    PathUtils const paths(P());
    stream_test_support::ReportRecorder reports;
    EXPECT_FALSE(paths.inTempFolder(folder("elsewhere") + "a.plan"));
    EXPECT_TRUE(reports.ids().empty());
    EXPECT_FALSE(paths.inTempFolder(folder("TEMP") + "a.plan"));
    EXPECT_EQ(reports.ids(), (std::vector<long>{tempFolderWarningId}));
}

TEST_F(PathUtilsTest, TemplatesAreFoundInTheUserFolderThenTheProgramFolder)
{
    const PathUtils& paths = PathUtils::getObject();
    fileString const templates = paths.getUserTemplatePath();
    EXPECT_EQ(getTemplateFile(false, false), "Profile.plan"); // found nowhere: the stored name
    fs::create_directories(templates.c_str());
    std::ofstream(templates + "ProfileM.layout") << "x";
    EXPECT_EQ(getTemplateFile(true, true), templates + "ProfileM.layout");
    EXPECT_TRUE(isTemplate(templates + "profilem.LAYOUT"));
    EXPECT_TRUE(isTemplate(templates + "PROFILEM.layout", true, true));
    EXPECT_FALSE(isTemplate(templates + "ProfileM.layout", false, true));

    paths.setPreferencePath(prefDefaultPlanTemplate, "/Somewhere/Else/House.plan");
    EXPECT_EQ(getTemplateFile(false, false), "/Somewhere/Else/House.plan"); // used although it does not exist
    EXPECT_TRUE(isTemplate("/somewhere/else/HOUSE.PLAN"));
    EXPECT_FALSE(isTemplate("/somewhere/else/other.plan"));

    paths.setPreferencePath(prefMetricTemplateFile, "");
    EXPECT_EQ(getTemplateFile(true, false), templates);
}

TEST_F(PathUtilsTest, TheOldSettingsFolderIsReadFromTheSettingsStore)
{
    PathUtils const paths(P());
    std::unique_ptr<SettingsKey> key = SettingsKey::openUserRoot();
    ASSERT_NE(key, nullptr);
    key = key->createSubKey("Software")->createSubKey("Maker")->createSubKey("Old Product");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(paths.getUserSettingsDirectoryFrom("Software\\Maker\\Old Product"), fileString());
    std::string const stored = "/home/me/Old Data";
    ASSERT_TRUE(key->writeBinary("User Settings Folder", stored.data(), static_cast<unsigned>(stored.size())));
    EXPECT_EQ(paths.getUserSettingsDirectoryFrom("Software\\Maker\\Old Product"), "/home/me/Old Data/");
    EXPECT_EQ(paths.getUserSettingsDirectoryFrom("Software/Maker/Old Product"), "/home/me/Old Data/");
    EXPECT_EQ(paths.getUserSettingsDirectoryFrom("Software\\Maker\\Missing"), fileString());
    EXPECT_FALSE(SettingsKey::openUserRoot()->createSubKey("Software")->createSubKey("Maker")->hasSubKey("Missing"));
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const std::string& value) : mName(name)
    {
        const char* const old = std::getenv(name);
        mHadValue = old != nullptr;
        mOld = old != nullptr ? old : "";
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (mHadValue)
            setenv(mName, mOld.c_str(), 1);
        else
            unsetenv(mName);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* mName;
    std::string mOld;
    bool mHadValue;
};

TEST_F(PathUtilsTest, UserAndSharedDataFoldersFollowTheDesktopConventions)
{
    ScopedEnvironment const dataHome("XDG_DATA_HOME", (mRoot / "data").string());
    EXPECT_EQ(userApplicationDataFolder(), folder("data/Domiq"));
    EXPECT_TRUE(fs::is_directory(mRoot / "data" / "Domiq"));
    EXPECT_EQ(getUserDataFolder(), folder("data/Domiq"));

    ScopedEnvironment const shared("XDG_DATA_DIRS", (mRoot / "shared").string() + ":/usr/share");
    EXPECT_EQ(PathUtils(P()).getAllUsersDirectory(), folder("shared/Domiq"));
    EXPECT_TRUE(fs::is_directory(mRoot / "shared" / "Domiq"));

    ScopedEnvironment const home("HOME", (mRoot / "home").string());
    ScopedEnvironment const config("XDG_CONFIG_HOME", (mRoot / "config").string());
    EXPECT_EQ(PathUtils(P()).getMyDocumentsPath(), (mRoot / "home").string());
    fs::create_directories(mRoot / "config");
    std::ofstream(mRoot / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                         "XDG_DOCUMENTS_DIR=\"$HOME/Papers/\"\n";
    EXPECT_EQ(PathUtils(P()).getMyDocumentsPath(), (mRoot / "home" / "Papers").string());
}

TEST(PathUtilsNoFolder, AnUnknownProgramFolderIsReported)
{
    stream_test_support::ReportRecorder reports;
    PathUtils const paths("");
    EXPECT_EQ(paths.getMainDirectory(), fileString());
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("theApp != NULL"), std::string::npos);
}

} // namespace path_utils_test
