// The program's preferences: registered with their types and defaults, stored value by value in the settings
// store in their byte layouts, and corrected after loading.
#include "source/PreferenceRecords.h"
#include "source/PreferenceRegistry.h"
#include "source/PreferenceStorage.h"
#include "source/RecentFileList.h"
#include "source/WindowPlacementPreferences.h"
#include "source/tests/support/AppTestSupport.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/WxTestApp.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"
#include "ZKCommon/Preferences/SettingsStore.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKCommon/tests/support/DialogTestSupport.h"
#include "ZKCommon/tests/support/PreferencesTestSupport.h"
#include "ZKModel/Printing/sheetSetup.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::ByteBuilder;

PrefSet& preferenceSet()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
}

// A stored value as the program writes it: the record version, then the payload.
Bytes record(const ByteBuilder& payload, std::int32_t version = 1829)
{
    Bytes bytes = ByteBuilder().i32(version).bytes();
    bytes.insert(bytes.end(), payload.bytes().begin(), payload.bytes().end());
    return bytes;
}

class PreferenceStorageTest : public ::testing::Test
{
protected:
    // Loading the preferences switches the program's unit system; the tests after these find it as it was.
    Units::UnitModeKeeper unitMode;

    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        application = std::make_unique<app_test_support::ProgramApplication>();
        registerPreferences();
        for (const std::shared_ptr<SinglePref>& pref : preferenceSet())
            if (pref)
                preferences_test_support::openKey(preferencesKeyPath())->deleteValue(pref->getDescription());
    }

    void store(const std::string& name, const Bytes& bytes)
    {
        preferences_test_support::storeBytes(preferencesKeyPath(), name, bytes);
    }

    std::optional<Bytes> stored(const std::string& name)
    {
        return preferences_test_support::storedBytes(preferencesKeyPath(), name);
    }

    // Missing default fonts are reported in a message box: answered here.
    dialog_test_support::DialogAnswerer fontAlerts{wxID_OK};
    model_test_support::ShownMessages shown;
    std::unique_ptr<app_test_support::ProgramApplication> application;
};

TEST_F(PreferenceStorageTest, EveryPreferenceIsRegisteredWithItsExactType)
{
    loadPreferences();
    std::size_t registered = 0;
    for (const std::shared_ptr<SinglePref>& pref : preferenceSet())
        registered += pref ? 1 : 0;
    // 244 of the table, less the three column sets of the materials lists, plus "Temporary Dimensions Displayed".
    EXPECT_EQ(registered, 242u);
    for (unsigned unused : {32u, 138u, 139u, 192u, 256u, 258u})
        EXPECT_FALSE(preferenceSet().contains(unused)) << unused;
    EXPECT_TRUE(preferenceSet().getPref(5).isA<long>());
    EXPECT_TRUE(preferenceSet().getPref(18).isA<unsigned long>());
    EXPECT_TRUE(preferenceSet().getPref(162).isA<unsigned short>());
    EXPECT_TRUE(preferenceSet().getPref(246).isA<int>());
    EXPECT_TRUE(preferenceSet().getPref(197).isA<long long>());
    EXPECT_TRUE(preferenceSet().getPref(255).isA<std::set<fileString>>());
    EXPECT_TRUE(preferenceSet().getValue<bool>(prefTemporaryDimensionsDisplayed));
    EXPECT_EQ(preferenceSet().getPref(prefTemporaryDimensionsDisplayed).getDescription(), "Temporary Dimensions Displayed");
    EXPECT_EQ(preferenceSet().getValue<long>(prefAutosave), 5);
    EXPECT_EQ(preferenceSet().getValue<RGBColor>(87), RGBColor(0, 0, 255));
    EXPECT_EQ(preferenceSet().getValue<fontObj>(prefTextFont).getName(), "Arial");
}

TEST_F(PreferenceStorageTest, WrongTypesAndUnknownNumbersAreReported)
{
    loadPreferences();
    const std::size_t before = shown.all().size();
    EXPECT_EQ(preferenceSet().getValue<int>(prefAutosave), 0);
    EXPECT_EQ(preferenceSet().getValue<long>(prefAutosave), 5);
    preferenceSet().setValue<long>(prefStatusWindow, 0);
    EXPECT_TRUE(preferenceSet().getValue<bool>(prefStatusWindow));
    EXPECT_TRUE(preferenceSet().getValue<bool>(32));
    const std::vector<error::MessageInformation> messages(shown.all().begin() + static_cast<long>(before),
                                                          shown.all().end());
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].mMessage.find("Get pref isA failure: Autosave"), std::string::npos);
    EXPECT_NE(messages[1].mMessage.find("Set pref isA failure: StatusWindow"), std::string::npos);
    EXPECT_EQ(messages[2].mId, 272032337);
}

TEST_F(PreferenceStorageTest, SavedValuesHaveTheVersionThenThePayload)
{
    loadPreferences();
    RecentFileList& recent = preferenceSet().getValue<RecentFileList>(prefRecentFileList);
    recent.paths = {"/plans/a.plan"};
    preferenceSet().setValue<long>(prefFileMenuCount, 8);
    savePreferences();
    EXPECT_EQ(stored("Autosave"), record(ByteBuilder().i32(5)));
    EXPECT_EQ(stored("StatusWindow"), record(ByteBuilder().u8(1)));
    EXPECT_EQ(stored("Background Color").value().size(), 4u + 3u);
    EXPECT_EQ(stored("Minimum Display Line Weight"), record(ByteBuilder().u16(0)));
    EXPECT_EQ(stored("Last Check for Updates Date"), record(ByteBuilder().i64(0)));
    EXPECT_EQ(stored("Line Endcap Length"), record(ByteBuilder().f64(0.0625)));
    EXPECT_EQ(stored("Last Plan Database"), record(ByteBuilder().i32(0).u8(0)));
    EXPECT_EQ(stored("Version"), record(ByteBuilder().i32(1829)));
    EXPECT_EQ(stored("Layers Ruler"),
              record(ByteBuilder().i16(250).i16(40).i16(40).i16(40).i16(40).i16(40).i16(40).i16(80).i16(80).i16(40)));
    EXPECT_EQ(stored("Library Browser"),
              record(ByteBuilder().i32(10).i32(215).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0)));
    EXPECT_EQ(stored("Progress Display Type"), record(ByteBuilder().i32(2)));
    EXPECT_EQ(stored("Search These Directories"), record(ByteBuilder().i32(0)));
    // Capturing takes the menu manager's list; without one the list stays as it was.
    EXPECT_EQ(stored("Recent file list"), record(ByteBuilder().i32(1).str("/plans/a.plan")));
    EXPECT_EQ(stored("Window Placement Flags").value().size(), 4u + 79u);
    EXPECT_EQ(stored("Multiple Copy intervals").value().size(), 4u + 20 * 8 + 8 + 4 + 4 + 1);
    EXPECT_FALSE(stored("Ruby loadpath").has_value());
}

TEST_F(PreferenceStorageTest, StoredValuesAreReadAndOlderRecordsByTheirVersion)
{
    store("Autosave", record(ByteBuilder().i32(17)));
    store("Undo Levels", record(ByteBuilder().i32(3), 1830));
    store("Last Check for Updates Date", record(ByteBuilder().u32(0x01020304).u32(0x0A0B0C0D), 1343));
    store("Last Check for Upgrades Date", record(ByteBuilder().u32(0x01020304).u32(0x0A0B0C0D), 1344));
    store("DXF DWG Export", record(ByteBuilder().i32(1).i32(44).u8(1).str("mm").u8(1).u8(1).u8(1).u8(1).u8(1).u8(1)));
    loadPreferences();
    EXPECT_EQ(preferenceSet().getValue<long>(prefAutosave), 17);
    EXPECT_FALSE(PreferenceEngine::getThePrefs().wasDefault(prefAutosave));
    EXPECT_EQ(preferenceSet().getValue<long>(prefUndoLevels), 10);
    EXPECT_TRUE(PreferenceEngine::getThePrefs().wasDefault(prefUndoLevels));
    EXPECT_EQ(preferenceSet().getValue<long long>(prefLastCheckForUpdatesDate), 0x01020304);
    EXPECT_EQ(preferenceSet().getValue<long long>(prefLastCheckForUpgradesDate), 0x0A0B0C0D01020304);
    const DxfDwgExportPrefs& export_ = preferenceSet().getValue<DxfDwgExportPrefs>(232);
    EXPECT_EQ(export_.secondNumber, 29);
    EXPECT_EQ(export_.unitName, "mm");
}

TEST_F(PreferenceStorageTest, LoadingCorrectsTheValuesThatStartEveryRunTheSame)
{
    store("File Menu Count", record(ByteBuilder().i32(500)));
    store("Cad Snap to Tangents", record(ByteBuilder().u8(1)));
    store("Cad State", record(ByteBuilder().i32(3)));
    store("Master Path", record(ByteBuilder().str("")));
    store("Library Browser Attributes", record(ByteBuilder().i32(4)));
    loadPreferences();
    EXPECT_EQ(preferenceSet().getValue<long>(prefFileMenuCount), 100);
    EXPECT_FALSE(preferenceSet().getValue<bool>(prefCadSnapToTangents));
    EXPECT_EQ(preferenceSet().getValue<long>(prefCadState), 261);
    EXPECT_EQ(preferenceSet().getValue<fileString>(prefMasterPath), "mmaster.dat");
    EXPECT_EQ(preferenceSet().getValue<long>(prefLibraryBrowserAttributes), 0x8004);
    savePreferences();
    EXPECT_EQ(stored("File Menu Count"), record(ByteBuilder().i32(100)));
}

TEST_F(PreferenceStorageTest, AMissingMasterPathKeepsItsDefault)
{
    loadPreferences();
    EXPECT_EQ(preferenceSet().getValue<fileString>(prefMasterPath), "mmaster.mat");
}

TEST_F(PreferenceStorageTest, TheRecentPlansAreLimitedToTheirCount)
{
    ByteBuilder twelve;
    twelve.i32(12);
    for (int index = 0; index < 12; ++index)
        twelve.str("/plans/" + std::to_string(index) + ".plan");
    store("Recent file list", record(twelve));
    store("File Menu Count", record(ByteBuilder().i32(8)));
    loadPreferences();
    const std::vector<fileString>& paths = preferenceSet().getValue<RecentFileList>(prefRecentFileList).paths;
    ASSERT_EQ(paths.size(), 8u);
    EXPECT_EQ(paths.front(), "/plans/0.plan");
    EXPECT_EQ(paths.back(), "/plans/7.plan");
}

TEST_F(PreferenceStorageTest, TheFirstImperialStartScalesTheSheets)
{
    store("Metric", record(ByteBuilder().u8(0)));
    loadPreferences();
    const unitConverter& units = theUnitConverter();
    const scaleInfo& plan = preferenceSet().getValue<sheetSetup>(prefPlanSheetSetup).getDrawingScale();
    EXPECT_EQ(plan, scaleInfo(0.25, 1.0, units.getCoreUnitName(unitConverter::Inch),
                              units.getCoreUnitName(unitConverter::Foot)));
    const scaleInfo& layout = preferenceSet().getValue<sheetSetup>(prefLayoutSheetSetup).getDrawingScale();
    EXPECT_EQ(layout, scaleInfo(1.0, 1.0, units.getCoreUnitName(unitConverter::Inch),
                                units.getCoreUnitName(unitConverter::Inch)));
}

TEST_F(PreferenceStorageTest, MissingDefaultFontsAreNamedOnceInOneAlert)
{
    loadPreferences();
    const bool arialInstalled = fontAlerts.shown.empty();
    if (arialInstalled)
        GTEST_SKIP() << "the default font is installed";
    ASSERT_EQ(fontAlerts.shown.size(), 1u);
    EXPECT_EQ(fontAlerts.shown[0].title, "Missing Fonts");
    EXPECT_EQ(fontAlerts.shown[0].message.utf8_string(),
              "The following default fonts are not available on this system.\nMissing fonts can lead to "
              "unpredictable text sizes.\n\nArial\n\nTo change your default fonts go to Edit>Preferences...");
}

TEST_F(PreferenceStorageTest, ADamagedSettingsFileGivesDefaultsAMessageAndStaysAsItIs)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "damaged-settings";
    std::filesystem::create_directories(folder / "Domiq");
    const std::string damaged = "[Software/Trelm/Domiq/10]\nAutosave=JQcAAAcAAAA=\n\x01\x02 not an entry\n";
    std::ofstream(folder / "Domiq" / "settings.conf", std::ios::binary) << damaged;
    const std::string saved = std::getenv("XDG_CONFIG_HOME");
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    loadPreferences();
    savePreferences();
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    EXPECT_EQ(preferenceSet().getValue<long>(prefAutosave), 5);
    EXPECT_EQ(shown.ids(), std::vector<long>{272032382});
    std::ifstream file(folder / "Domiq" / "settings.conf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), damaged);
    loadPreferences(); // back to the test's own settings file
}

} // namespace
