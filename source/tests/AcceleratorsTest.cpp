// The accelerator tables: key labels, the keys a window gets, the command aliases and the hot-keys file.
#include "source/Accelerators.h"
#include "source/Hotkeys.h"
#include "source/Wall/KeyStateQueries.h"
#include "tests/support/WxTestApp.h"

#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/defs.h>

#include <filesystem>
#include <fstream>

namespace {

using accelerator_flags::alt;
using accelerator_flags::ctrl;
using accelerator_flags::shift;

// The command list of the hot keys as the tests need it, emptied again afterwards.
class HotkeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HotkeyCommandList& list = HotkeyCommandList::instance();
        saved = list.getRecords();
        list.clear();
        getAcceleratorTables().clear();
    }
    void TearDown() override
    {
        HotkeyCommandList::instance().clear();
        for (const HotkeyCommandList::Record& record : saved)
            HotkeyCommandList::instance().add(record.command, record.contextFlags);
        getAcceleratorTables().clear();
    }

    // A hot-keys file in the test's folder.
    std::string writeFile(const std::string& productVersion, int fileVersion,
                          const std::vector<std::pair<int, std::string>>& commands)
    {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / "UserHotkeys-test.xml";
        std::ofstream file(path);
        file << "<?xml version=\"1.0\"?>\n<UserHotkeys><product><name>Domiq</name><productVersion>" << productVersion
             << "</productVersion><fileVersion>" << fileVersion << "</fileVersion></product>\n";
        for (const auto& [command, keys] : commands)
            file << "<command><id>" << command << "</id><keyCodes>" << keys << "</keyCodes></command>\n";
        file << "</UserHotkeys>\n";
        return path.string();
    }

    std::vector<HotkeyCommandList::Record> saved;
};

TEST(AcceleratorKeyText, NamesTheModifiersThenTheKey)
{
    struct Case {
        int keyCode;
        int flags;
        const char* text;
    };
    for (Case c : {Case{83, ctrl | shift, "Ctrl+Shift+S"}, Case{9, ctrl, "Ctrl+Tab"}, Case{13, 0, "Enter"},
                   Case{65, ctrl | shift | alt, "Ctrl+Shift+Alt+A"}, Case{'a', 0, "A"}, Case{316, 0, "Left"},
                   Case{342, 0, "F1"}, Case{353, alt, "Alt+F12"}, Case{127, 0, "Delete"}, Case{324, 0, "Insert"},
                   Case{368, 0, "Page Up"}, Case{372, 0, "Num Enter"}, Case{32, 0, "Space"}, Case{27, 0, "Escape"},
                   Case{394, 0, "Num /"}, Case{329, 0, "Num 3"}})
        EXPECT_EQ(acceleratorKeyText(c.keyCode, c.flags), c.text) << c.keyCode << "+" << c.flags;
}

TEST(AcceleratorKeyCodes, OlderCodesConvertToTheToolkitsAndBack)
{
    struct Case {
        int older;
        int current;
    };
    for (Case c : {Case{'A', 'A'}, Case{9, WXK_TAB}, Case{127, WXK_DELETE}, Case{312, WXK_PAGEUP},
                   Case{313, WXK_PAGEDOWN}, Case{314, WXK_END}, Case{316, WXK_LEFT}, Case{319, WXK_DOWN},
                   Case{342, WXK_F1}, Case{353, WXK_F12}, Case{372, WXK_NUMPAD_ENTER}, Case{394, WXK_NUMPAD_DIVIDE}})
        EXPECT_EQ(wxKeyCode28ToCurrent(c.older), c.current) << c.older;
    for (Case c : {Case{'A', 'A'}, Case{316, WXK_LEFT}, Case{342, WXK_F1}, Case{368, WXK_PAGEUP}})
        EXPECT_EQ(currentKeyCodeTo28(c.current), c.older) << c.current;
}

TEST(KeyStateQueries, TheKeypadEnterIsAnExtendedEnter)
{
    bool isVirtual = false;
    bool extended = false;
    EXPECT_EQ(wxKeyToVirtualKey(372, isVirtual, extended), 13);
    EXPECT_TRUE(isVirtual);
    EXPECT_TRUE(extended);
    EXPECT_EQ(wxKeyToVirtualKey('S', isVirtual, extended), 'S');
    EXPECT_FALSE(isVirtual);
    EXPECT_FALSE(extended);
}

TEST(AcceleratorTable, AnUnmodifiedLetterIsInstalledInBothCases)
{
    EXPECT_EQ(AcceleratorTable({{0, 'S', 105}}).getInstalledEntries(),
              (std::vector<AcceleratorEntry>{{0, 'S', 105}, {0, 's', 105}}));
    EXPECT_EQ(AcceleratorTable({{ctrl, 'S', 105}}).getInstalledEntries(),
              (std::vector<AcceleratorEntry>{{ctrl, 'S', 105}}));
    EXPECT_EQ(AcceleratorTable({{0, 316, 20145}}).getInstalledEntries(),
              (std::vector<AcceleratorEntry>{{0, WXK_LEFT, 20145}}));
    EXPECT_FALSE(AcceleratorTable().makeWxTable().IsOk());
}

TEST_F(HotkeysTest, BindingUsesTheAliasButLabelsTheCommand)
{
    HotkeyCommandList::instance().add(505, command_context::plan);
    HotkeyCommandList::instance().add(359, command_context::plan);
    AcceleratorTables& tables = getAcceleratorTables();
    EXPECT_EQ(tables.bindKey(505, 'o', 0), 1u);
    EXPECT_EQ(tables.getTable("Plan").getEntries(), (std::vector<AcceleratorEntry>{{0, 'O', 25001}}));
    EXPECT_EQ(tables.getTable("Plan").findCommand(505), 0);
    EXPECT_EQ(tables.getKeyLabel(505), "O");
    EXPECT_EQ(tables.getKeyLabel(25001), "");
    tables.bindKey(359, 'a', ctrl);
    EXPECT_EQ(tables.getTable("Plan").getEntries().back(), (AcceleratorEntry{ctrl, 'a', 359}));
    EXPECT_EQ(tables.getKeyLabel(359), "Ctrl+A");
    EXPECT_EQ(tables.getTable("SpreadSheet").getEntries().size(), 0u);
}

TEST_F(HotkeysTest, TheContextFlagsNameTheTables)
{
    HotkeyCommandList::instance().add(401, 0x1001);
    HotkeyCommandList::instance().add(101, 0x4A5B);
    EXPECT_EQ(tableNamesForCommand(401),
              (std::vector<std::string>{"Plan", "Layout", "Elevation", "3D Views", "CAD Detail", "Ray Trace"}));
    EXPECT_EQ(tableNamesForCommand(101), (std::vector<std::string>{"Plan", "Layout", "Elevation", "3D Views",
                                                                   "Materials List", "CAD Detail", "Ray Trace",
                                                                   "Startup"}));
    // An unlisted command counts as one of every 2-D and 3-D view.
    EXPECT_EQ(tableNamesForCommand(12345),
              (std::vector<std::string>{"Plan", "Layout", "Elevation", "3D Views", "CAD Detail", "Ray Trace"}));
    EXPECT_EQ(HotkeyCommandList::instance().getContextFlags(12345), -1);
}

TEST(UserHotkeysIO, KeystrokesAreFlagsPlusKeyCode)
{
    EXPECT_EQ(UserHotkeysIO::parseKeystroke("2+83;4+65"), std::make_pair(83, 2));
    EXPECT_EQ(UserHotkeysIO::parseKeystroke("0+97"), std::make_pair(97, 0));
    struct Case {
        const char* keys;
        const char* error;
    };
    for (Case c : {Case{"2+4+83", "bad # of plus signs"}, Case{"83", "bad # of plus signs"},
                   Case{"", "no separate keystrokes"}}) {
        try {
            UserHotkeysIO::parseKeystroke(c.keys);
            ADD_FAILURE() << c.keys;
        } catch (const UserHotkeysIOException& error) {
            EXPECT_STREQ(error.what(), c.error) << c.keys;
        }
    }
    EXPECT_THROW(UserHotkeysIO::parseKeystroke("2+S"), std::invalid_argument);
}

TEST_F(HotkeysTest, OlderFilesOfProductElevenFourAreRefused)
{
    struct Case {
        const char* productVersion;
        bool loads;
    };
    for (Case c : {Case{"11.4", false}, Case{"11.3", true}, Case{"12.0", true}, Case{"11", true}}) {
        const std::string path = writeFile(c.productVersion, 1373, {{102, "2+79"}});
        if (c.loads) {
            EXPECT_EQ(UserHotkeysIO::readFile(path).size(), 1u) << c.productVersion;
            continue;
        }
        try {
            UserHotkeysIO::readFile(path);
            ADD_FAILURE() << c.productVersion;
        } catch (const UserHotkeysIOException& error) {
            EXPECT_STREQ(error.what(), "XML version not supported");
        }
    }
}

TEST_F(HotkeysTest, TheProgramsFileBindsItsKeysAndTheFixedKeysFollow)
{
    HotkeyCommandList& list = HotkeyCommandList::instance();
    for (int command : {102, 650, 654, 803, 4004, 4006, 20143, 20144, 20145, 20146})
        list.add(command, 0x4A5B);
    list.add(20231, 0x424B);
    UserHotkeysIO().load();
    AcceleratorTables& tables = getAcceleratorTables();
    EXPECT_EQ(tables.getKeyLabel(102), "Ctrl+O");
    EXPECT_EQ(tables.getKeyLabel(654), "Delete");
    EXPECT_EQ(tables.getKeyLabel(803), "F1");
    const std::vector<AcceleratorEntry> startup = tables.getTable("Startup").getEntries();
    const std::vector<AcceleratorEntry> fixed{{0, 9, 650},          {0, 316, 20145},    {0, 319, 20144},
                                              {0, 318, 20146},      {0, 317, 20143},    {shift, 316, 20145},
                                              {shift, 319, 20144},  {shift, 318, 20146}, {shift, 317, 20143},
                                              {0, 8, 654},          {0, 127, 654},      {ctrl, 9, 4004},
                                              {ctrl | shift, 9, 4006}, {0, 342, 803}};
    ASSERT_GE(startup.size(), fixed.size() + 1);
    EXPECT_EQ(startup.front(), (AcceleratorEntry{ctrl, 'O', 102}));
    EXPECT_EQ(std::vector<AcceleratorEntry>(startup.end() - static_cast<long>(fixed.size()), startup.end()), fixed);
    EXPECT_EQ(tables.getTable("SpreadSheet").getEntries().size(), 0u);
    EXPECT_EQ(tables.commandsForKey(20231, 'X', 0), std::set<int>{20231});
}

TEST_F(HotkeysTest, TheFileCannotBindFixedCommandsNorTakeFreeKeysFromEditBehavior)
{
    HotkeyCommandList& list = HotkeyCommandList::instance();
    for (int command : {650, 654, 401})
        list.add(command, command_context::plan);
    list.add(20231, 0x424B);
    getAcceleratorTables().addTable("Plan", AcceleratorTable({{0, 'X', 401}}));
    getAcceleratorTables().bindEditBehaviorKeys();
    EXPECT_EQ(getAcceleratorTables().commandsForKey(20231, 'X', 0), std::set<int>{401});
    EXPECT_FALSE(isHotkeyCustomizable(654));
    EXPECT_FALSE(isHotkeyCustomizable(650));
    EXPECT_TRUE(isHotkeyCustomizable(102));
}

TEST_F(HotkeysTest, AnUnreadableFileIsReportedAndTheFixedKeysStillWork)
{
    HotkeyCommandList::instance().add(654, command_context::plan);
    model_test_support::ShownMessages shown;
    const fileString saved = PathUtils::getObject().getCommonHotkeysPath();
    const std::filesystem::path file = std::filesystem::path(static_cast<const std::string&>(saved)) / "UserHotkeys.xml";
    const std::filesystem::path aside = file.string() + ".aside";
    std::filesystem::rename(file, aside);
    UserHotkeysIO().load();
    std::filesystem::rename(aside, file);
    EXPECT_EQ(shown.ids(), std::vector<long>{272032244});
    EXPECT_EQ(getAcceleratorTables().getKeyLabel(654), "Delete");
}

} // namespace
