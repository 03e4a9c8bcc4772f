// Panels of a tabbed dialog: page numbering after the dialog's own pages, forwarding, and messages between
// panels.
#include "source/dialogPanel.h"
#include "source/tests/support/TestResourceDialog.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>
#include <wx/propdlg.h>

#include <memory>

namespace {

class RecordingPanel : public dialogPanel
{
public:
    RecordingPanel(modalDialog* dialog, int resourceId) : dialogPanel(dialog), mResourceId(resourceId)
    {
        mTitle = "Panel " + std::to_string(resourceId);
    }
    int getPageResourceId() const override { return mResourceId; }
    void onPanelMessage(int sender, int message) override { received.emplace_back(sender, message); }
    void onOk() override { ++stored; }

    std::vector<std::pair<int, int>> received;
    int stored = 0;

private:
    int mResourceId;
};

TEST(DialogPanel, ItemOperationsWaitForThePage)
{
    PanelDialog dialog(nullptr, nullptr, 9000, 0);
    RecordingPanel panel(&dialog, 9101);
    EXPECT_FALSE(panel.isAttached());
    EXPECT_EQ(panel.setItemEnabled(201, false), 0);
    EXPECT_EQ(panel.setItemVisible(201, false), 0);
    EXPECT_EQ(panel.getGenPlanInfo(), nullptr);
    RecordingPanel orphan(nullptr, 9101);
    EXPECT_EQ(orphan.dialogNotificationKind(0x3000000u), 0);
}

TEST(DialogPanel, PagesAfterTheDialogsOwnBelongToPanels)
{
    PanelDialog dialog(nullptr, nullptr, 9000, 1);
    dialog.setTitle("Object Specification");
    dialog.addPanel(std::make_shared<RecordingPanel>(&dialog, 9101));
    EXPECT_EQ(dialog.getPageCount(), 2);
    EXPECT_EQ(dialog.getPageResourceId(0), PanelDialog::kPageWithoutPanel);
    EXPECT_EQ(dialog.getPageResourceId(1), 9101);
    EXPECT_EQ(dialog.getPageTitle(0), "Object Specification");
    EXPECT_EQ(dialog.getPageTitle(1), "Object Specification");
    EXPECT_EQ(dialog.getPageTitle(2), "Panel 9101");
    EXPECT_TRUE(dialog.validate(0));
}

TEST(DialogPanel, MessagesReachEveryOtherPanel)
{
    PanelDialog dialog(nullptr, nullptr, 9000, 0);
    std::vector<std::shared_ptr<RecordingPanel>> panels;
    for (int resourceId : {9101, 9102, 9103}) {
        panels.push_back(std::make_shared<RecordingPanel>(&dialog, resourceId));
        dialog.addPanel(panels.back());
    }
    panels[0]->notifyOtherPanels(42);
    EXPECT_TRUE(panels[0]->received.empty());
    EXPECT_EQ(panels[1]->received, (std::vector<std::pair<int, int>>{{9101, 42}}));
    EXPECT_EQ(panels[2]->received, (std::vector<std::pair<int, int>>{{9101, 42}}));
    dialog.notifyPanels(9101, 9103, 7);
    EXPECT_EQ(panels[1]->received.size(), 1u);
    EXPECT_EQ(panels[2]->received.back(), (std::pair<int, int>{9101, 7}));
}

TEST(DialogPanel, SheetOfPanelsRunsAndStoresItsShownPages)
{
    SKIP_WITHOUT_DISPLAY();
    dialog_test_support::loadTestDialogResources();
    PanelDialog dialog(nullptr, nullptr, 9000, 0);
    auto first = std::make_shared<RecordingPanel>(&dialog, 9101);
    auto second = std::make_shared<RecordingPanel>(&dialog, 9102);
    dialog.addPanel(first);
    dialog.addPanel(second);
    dialog_test_support::whileRunning([&] {
        EXPECT_TRUE(first->isAttached());
        EXPECT_FALSE(second->isAttached());
        EXPECT_EQ(first->setItemEnabled(201, false), 1);
        EXPECT_FALSE(dialog.isItemEnabled(201, 0));
        dialog_test_support::press(dialog.getWindow(), wxID_OK);
    });
    EXPECT_EQ(dialog.doModal(), 1);
    EXPECT_EQ(first->stored, 1);
    EXPECT_EQ(second->stored, 0);
}

} // namespace
