// The menu manager loads the menu bars of the menu resources with their command numbers and item kinds.
#include "source/MenuMgr.h"
#include "source/Accelerators.h"
#include "source/AppMgr.h"
#include "source/Hotkeys.h"
#include "source/MenuBarWrapper.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MenuMgr, ResourceNamesOfTheMenuKinds)
{
    std::vector<std::pair<int, std::string>> const cases{
        {2, ""}, {3, "TrelmInitMenu"}, {4, "TrelmMaterialMenu"}, {5, "TrelmRaytraceMenu"},
        {6, "TrelmToolbarMenu"}, {7, "TrelmContextMenu"}, {8, "TrelmMainMenu"}, {9, ""}};
    for (const auto& [kind, name] : cases)
        EXPECT_EQ(menuResourceName(kind), name) << kind;
}

TEST(MenuMgr, LoadsEachMenuBarOnceWithItsMenus)
{
    SKIP_WITHOUT_DISPLAY();
    MenuMgr manager;
    struct Case {
        int kind;
        std::size_t menus;
    };
    for (Case c : {Case{3, 2}, Case{4, 4}, Case{6, 1}, Case{7, 1}, Case{8, 9}}) {
        wxMenuBarWrapper* const bar = manager.getMenuOfKind(c.kind);
        ASSERT_NE(bar, nullptr) << c.kind;
        EXPECT_EQ(bar->GetMenuCount(), c.menus) << c.kind;
        EXPECT_EQ(manager.getMenuOfKind(c.kind), bar) << c.kind;
    }
    EXPECT_EQ(manager.getMenuOfKind(5), nullptr);
    EXPECT_EQ(manager.getMenuOfKind(1), nullptr);
}

TEST(MenuMgr, ItemsCarryTheirCommandNumbersAndKinds)
{
    SKIP_WITHOUT_DISPLAY();
    MenuMgr manager;
    wxMenuBarWrapper* const bar = manager.getMenuOfKind(MenuMgr::kMainMenu);
    ASSERT_NE(bar, nullptr);
    struct Case {
        int command;
        const char* label;
        bool checkable;
        bool enabled;
    };
    for (Case c : {Case{105, "&Save", false, true}, Case{655, "&Undo", false, false},
                   Case{20105, "Print Previe&w", true, true}, Case{807, "&About Vesmara...", false, true},
                   Case{360, "Straight &Exterior Wall", true, true}, Case{23497, "Set User Data Folder...", false, true}}) {
        wxMenuItem* const item = bar->FindItem(c.command);
        ASSERT_NE(item, nullptr) << c.command;
        EXPECT_EQ(item->GetItemLabel().BeforeFirst('\t'), c.label) << c.command;
        EXPECT_EQ(item->IsCheckable(), c.checkable) << c.command;
        EXPECT_EQ(item->IsEnabled(), c.enabled) << c.command;
    }
}

// A key bound for the test, taken back afterwards.
class BoundKey
{
public:
    BoundKey(int command, int keyCode, int flags)
    {
        HotkeyCommandList::instance().add(command, 0x1);
        getAcceleratorTables().bindKey(command, keyCode, flags);
    }
    ~BoundKey() { getAcceleratorTables().clear(); }
};

TEST(MenuMgr, ItemsShowTheKeyLabelOfTheirCommand)
{
    getAcceleratorTables().clear();
    EXPECT_EQ(MenuMgr::labelWithKeys("&Zoom", 401), "&Zoom");
    EXPECT_EQ(MenuMgr::labelWithKeys("&Zoom\tF5", 401), "&Zoom");
    const BoundKey zoom(401, 346, 0);
    EXPECT_EQ(MenuMgr::labelWithKeys("&Zoom", 401), "&Zoom\tF5");
}

TEST(MenuMgr, RefreshingPutsTheNewKeyLabelsIntoTheMenus)
{
    SKIP_WITHOUT_DISPLAY();
    getAcceleratorTables().clear();
    MenuMgr manager;
    wxMenuBarWrapper* const bar = manager.getMenuOfKind(MenuMgr::kContextMenu);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->findItem(401)->GetItemLabel(), "&Zoom");
    const BoundKey zoom(401, 346, 0);
    manager.refreshKeyLabels();
    EXPECT_EQ(bar->findItem(401)->GetItemLabel(), "&Zoom\tF5");
    EXPECT_TRUE(bar->findItem(20196)->IsCheckable());
    EXPECT_FALSE(bar->findItem(20196)->IsChecked());
}

TEST(MenuMgr, CommandImagesFallBackToTheBlankImage)
{
    SKIP_WITHOUT_DISPLAY();
    MenuMgr manager;
    const wxImage blank = manager.getCommandImage(MenuMgr::kBlankImageCommand);
    ASSERT_TRUE(blank.IsOk());
    EXPECT_EQ(blank.GetWidth(), 24);
    const wxImage missing = manager.getCommandImage(31999);
    ASSERT_TRUE(missing.IsOk());
    EXPECT_EQ(missing.GetSize(), blank.GetSize());
    EXPECT_EQ(std::vector<unsigned char>(missing.GetData(), missing.GetData() + 24 * 24 * 3),
              std::vector<unsigned char>(blank.GetData(), blank.GetData() + 24 * 24 * 3));
    const wxImage select = manager.getCommandImage(872);
    const wxImage selectObjects = manager.getCommandImage(359);
    EXPECT_EQ(std::vector<unsigned char>(select.GetData(), select.GetData() + 24 * 24 * 3),
              std::vector<unsigned char>(selectObjects.GetData(), selectObjects.GetData() + 24 * 24 * 3));
}

TEST(MenuMgr, TheGreyedImageIsLightenedGrey)
{
    SKIP_WITHOUT_DISPLAY();
    MenuMgr manager;
    const wxImage image = manager.getCommandImage(101);
    const wxImage grey = manager.getDisabledCommandImage(101);
    ASSERT_TRUE(image.IsOk());
    ASSERT_TRUE(grey.IsOk());
    for (int x = 0; x < image.GetWidth(); x += 5) {
        for (int y = 0; y < image.GetHeight(); y += 5) {
            const auto weighted = static_cast<unsigned char>(0.299 * image.GetRed(x, y) + 0.587 * image.GetGreen(x, y) +
                                                             0.114 * image.GetBlue(x, y));
            const auto expected = static_cast<unsigned char>((weighted | 180) & 200);
            EXPECT_NEAR(grey.GetRed(x, y), expected, 8) << x << "," << y;
            EXPECT_EQ(grey.GetRed(x, y), grey.GetBlue(x, y));
            EXPECT_EQ(grey.GetRed(x, y) & ~200, 0);
        }
    }
}

TEST(MenuMgr, RedundantSeparatorsAreRemoved)
{
    SKIP_WITHOUT_DISPLAY();
    wxMenu menu;
    menu.AppendSeparator();
    menu.Append(1, "One");
    menu.AppendSeparator();
    menu.AppendSeparator();
    menu.Append(2, "Two");
    menu.AppendSeparator();
    removeRedundantSeparators(menu);
    std::vector<int> ids;
    for (const wxMenuItem* item : menu.GetMenuItems())
        ids.push_back(item->IsSeparator() ? -1 : item->GetId());
    EXPECT_EQ(ids, (std::vector<int>{1, -1, 2}));
}

TEST(MenuMgr, MnemonicsChooseTheirItem)
{
    SKIP_WITHOUT_DISPLAY();
    wxMenu menu;
    menu.Append(1, "&Open");
    menu.Append(2, "&Save");
    menu.Append(3, "&Select");
    menu.Append(4, "E&xit");
    struct Case {
        int character;
        int highlighted;
        int position;
        int flags;
    };
    for (Case c : {Case{'o', -1, 0, 2}, Case{'X', -1, 3, 2}, Case{'s', -1, 1, 3}, Case{'s', 1, 2, 3},
                   Case{'s', 2, 1, 3}, Case{'q', -1, -1, 0}}) {
        int flags = -1;
        EXPECT_EQ(MenuMgr::onMenuChar(menu, c.character, c.highlighted, flags), c.position) << char(c.character);
        EXPECT_EQ(flags, c.flags) << char(c.character);
    }
    EXPECT_EQ(MenuMgr::positionInMenu(*menu.FindItem(3)), 2);
}

TEST(MenuMgr, MissingMenusGiveTheLabelError)
{
    EXPECT_EQ(applicationManager::getCommandLabel(101, false), "error");
}

} // namespace
