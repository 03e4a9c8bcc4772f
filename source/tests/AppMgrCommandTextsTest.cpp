// The texts of commands: help lines by command group, labels from the menus and plain labels.
#include "source/AppMgr.h"
#include "source/MenuBarWrapper.h"
#include "source/MenuMgr.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandHelpStrings, GroupsShareTheirHelpLine)
{
    std::string recent;
    ASSERT_TRUE(applicationManager::getCommandHelpString(23501, recent));
    struct Case {
        int command;
        int sharesWith;
    };
    for (Case c : {Case{23537, 23501}, Case{4123, 4100}, Case{2003, 2112}, Case{23010, 23000}, Case{101, 101}}) {
        std::string text;
        std::string shared;
        EXPECT_TRUE(applicationManager::getCommandHelpString(c.command, text)) << c.command;
        applicationManager::getCommandHelpString(c.sharesWith, shared);
        EXPECT_EQ(text, shared) << c.command;
    }
    std::string text = "left over";
    EXPECT_FALSE(applicationManager::getCommandHelpString(0, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(applicationManager::getCommandHelpString(32768, text));
    EXPECT_EQ(text, "");
}

class CommandLabelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        setMenuMgr(&menus);
    }
    void TearDown() override { setMenuMgr(nullptr); }
    MenuMgr menus;
};

TEST_F(CommandLabelsTest, LabelsComeFromTheToolbarLabelsOrTheMainMenu)
{
    EXPECT_EQ(applicationManager::getCommandLabel(577, false), "Find Plan Wizard");
    EXPECT_EQ(applicationManager::getCommandLabel(577, true), "Search &For Plans...");
    EXPECT_EQ(applicationManager::getCommandLabel(105, false), "&Save");
    EXPECT_EQ(applicationManager::getCommandLabel(31999, false), "");
}

TEST_F(CommandLabelsTest, PlainLabelsDropMnemonicsAndDotsAndBracketTheKey)
{
    wxMenuItem* const open = menus.getMenuOfKind(MenuMgr::kMainMenu)->findItem(102);
    open->SetItemLabel("&Open Plan...\tCtrl+O");
    EXPECT_EQ(applicationManager::getCommandLabelPlain(102, true, false), "Open Plan (Ctrl+O)");
    EXPECT_EQ(applicationManager::getCommandLabelPlain(102, true, true), "Open Plan");
    EXPECT_EQ(applicationManager::getCommandLabelPlain(105, true, false), "Save");
}

} // namespace
