// The menu manager loads the menu bars of the menu resources with their command numbers and item kinds.
#include "source/MenuMgr.h"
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
        EXPECT_EQ(MenuMgr::getResourceName(kind), name) << kind;
}

TEST(MenuMgr, LoadsEachMenuBarOnceWithItsMenus)
{
    SKIP_WITHOUT_DISPLAY();
    MenuMgr manager;
    struct Case {
        int kind;
        std::size_t menus;
    };
    for (Case c : {Case{3, 2}, Case{4, 4}, Case{7, 1}, Case{8, 9}}) {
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
        EXPECT_EQ(item->GetItemLabel(), c.label) << c.command;
        EXPECT_EQ(item->IsCheckable(), c.checkable) << c.command;
        EXPECT_EQ(item->IsEnabled(), c.enabled) << c.command;
    }
}

} // namespace
