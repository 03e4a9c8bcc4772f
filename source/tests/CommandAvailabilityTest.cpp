// The command availability table enables the commands of the frame's menus by the kind of the active view.
#include "source/CommandAvailability.h"
#include "source/FrameWind.h"
#include "source/MenuBarWrapper.h"
#include "source/MenuMgr.h"
#include "source/ToolControlTable.h"
#include "tests/support/WxTestApp.h"

#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

class CommandAvailabilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        setMenuMgr(&menus);
        frame = createMainFrame("Domiq");
        frame->installMenuBar(MenuMgr::kMainMenu);
        testsupport::pumpEvents(50);
    }
    void TearDown() override
    {
        if (gFrameWindow != nullptr) {
            gFrameWindow->Close(true);
            testsupport::pumpEventsUntil([] { return gFrameWindow == nullptr; });
        }
        setMenuMgr(nullptr);
    }

    bool enabled(int command) const
    {
        const wxMenuItem* const item = frame->getMenuBarWrapper()->findItem(command);
        EXPECT_NE(item, nullptr) << command;
        return item != nullptr && item->IsEnabled();
    }

    MenuMgr menus;
    frameWindow* frame = nullptr;
};

TEST(CommandAvailabilityTable, HoldsTheToolbarControlsAndTheFixedCommands)
{
    buildCommandAvailabilityTable();
    const std::map<int, int>& table = commandAvailabilityTable();
    EXPECT_EQ(table.at(102), 0x6A5B);    // a toolbar control
    EXPECT_EQ(table.at(23000), 0x425B);  // a library item button
    EXPECT_EQ(table.at(20195), 0x405B);  // fixed: replaces the toolbar's mask
    EXPECT_EQ(table.at(533), 0);
    EXPECT_FALSE(table.contains(12345));
    EXPECT_EQ(builtInToolControls().size(), 482u);
}

TEST(CommandAvailabilityTable, KindsHaveTheirBitsAndAnUnknownKindIsAnError)
{
    EXPECT_EQ(commandKindBit(command_kind::plan), 0x1);
    EXPECT_EQ(commandKindBit(command_kind::views3D), 0x8);
    EXPECT_EQ(commandKindBit(command_kind::cadDetail), 0x4000);
    model_test_support::ShownMessages shown;
    EXPECT_EQ(commandKindBit(2), 0);
    ASSERT_EQ(shown.all().size(), 1u);
    EXPECT_NE(shown.all()[0].mMessage.find("314007960"), std::string::npos);
    EXPECT_TRUE(isStatusRefreshCommand(20135));
}

TEST(CommandAvailabilityTable, EachKindHasItsCommands)
{
    buildCommandAvailabilityTable();
    const auto available = [](int command, int kind) {
        return (commandAvailabilityTable().at(command) & commandKindBit(kind)) != 0;
    };
    struct Case {
        int kind;
        std::vector<int> available;
        std::vector<int> unavailable;
    };
    const std::vector<Case> cases{
        {command_kind::views3D, {23465, 516, 585}, {533, 535, 474}},
        {command_kind::cadDetail, {20195, 20194, 115, 116}, {512, 515, 516, 533, 535}},
        {command_kind::materialsList, {20195}, {20223, 20161, 533, 535}},
        {command_kind::plan, {474, 516, 360}, {23465}},
    };
    for (const Case& c : cases) {
        for (int command : c.available)
            EXPECT_TRUE(available(command, c.kind)) << c.kind << ": " << command;
        for (int command : c.unavailable)
            EXPECT_FALSE(available(command, c.kind)) << c.kind << ": " << command;
    }
}

TEST_F(CommandAvailabilityTest, TheMenusFollowTheKindOfTheView)
{
    struct Case {
        int kind;
        std::vector<int> enabledCommands;
        std::vector<int> disabledCommands;
    };
    const std::vector<Case> cases{
        {command_kind::views3D, {490, 406, 20184}, {459}},
        {command_kind::cadDetail, {20195, 20194, 115, 116}, {360, 335}},
        {command_kind::materialsList, {20195, 359}, {505}},
        {command_kind::plan, {360, 359}, {490}},
    };
    for (const Case& c : cases) {
        updateCommandAvailability(c.kind);
        for (int command : c.enabledCommands)
            EXPECT_TRUE(enabled(command)) << c.kind << ": " << command;
        for (int command : c.disabledCommands)
            EXPECT_FALSE(enabled(command)) << c.kind << ": " << command;
    }
}

TEST_F(CommandAvailabilityTest, AnUnknownKindDisablesTheWholeTableButNothingElse)
{
    model_test_support::ShownMessages shown;
    frame->getMenuBarWrapper()->enableCommand(20236, true);
    updateCommandAvailability(2);
    EXPECT_FALSE(enabled(116));
    EXPECT_FALSE(enabled(101));
    EXPECT_TRUE(enabled(20236)); // "Reset Message Boxes" is not in the table
}

} // namespace
