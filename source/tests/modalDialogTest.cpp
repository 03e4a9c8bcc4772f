// Runs resource dialogs under the virtual display: plain modal and modeless dialogs, property sheets and
// wizards, with their hooks, events, modal stack and anchors.
#include "source/AppMgr.h"
#include "source/DialogHelp.h"
#include "source/modalDialog.h"
#include "source/windowItem.h"
#include "source/tests/support/TestResourceDialog.h"
#include "tests/support/WxTestApp.h"

#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/propdlg.h>
#include <wx/textctrl.h>
#include <wx/wizard.h>

#include <stdexcept>

namespace {

using dialog_test_support::TestResourceDialog;

class ModalDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { SKIP_WITHOUT_DISPLAY(); }
};

TEST(DialogNotificationKind, MapsNotificationCodesToEventKinds)
{
    struct Case {
        int code;
        int kind;
    };
    for (const Case& c : {Case{0x200, 0}, Case{0x100, 1}, Case{0x300, 2}, Case{1, 3}, Case{2, 4}, Case{-3, 4},
                          Case{6, 5}, Case{4, 6}, Case{7, 7}, Case{8, 8}, Case{-105, 9}, Case{-106, 10},
                          Case{-101, 11}, Case{0, -1}, Case{3, -1}, Case{-100, -1}}) {
        std::uint32_t const wParam = (static_cast<std::uint32_t>(c.code & 0xFFFF) << 16) | 123u;
        EXPECT_EQ(dialogNotificationKind(wParam), c.kind) << c.code;
    }
}

TEST_F(ModalDialogTest, OkWithFailedValidationStaysOpenAndStoresNothing)
{
    TestResourceDialog dialog(modalDialog::KindModal);
    bool stayedOpen = false;
    dialog_test_support::whileRunning([&] {
        dialog.valid = false;
        dialog_test_support::press(dialog.getWindow(), modalDialog::kOkId);
        stayedOpen = dialog.getWindow() != nullptr && static_cast<wxDialog*>(dialog.getWindow())->IsModal();
        EXPECT_TRUE(dialog.stored.empty());
        dialog.valid = true;
        dialog_test_support::press(dialog.getWindow(), modalDialog::kOkId);
    });
    EXPECT_EQ(dialog.doModal(), 1);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialog.validated, (std::vector<int>{0, 0}));
    EXPECT_EQ(dialog.stored, (std::vector<int>{0}));
    EXPECT_EQ(dialog.initialised, (std::vector<int>{0}));
    EXPECT_EQ(dialog.getWindow(), nullptr);
}

TEST_F(ModalDialogTest, CancelThenCancelDialogRunsTheCancelHookOnce)
{
    TestResourceDialog dialog(modalDialog::KindModal);
    dialog_test_support::whileRunning([&] { dialog_test_support::press(dialog.getWindow(), modalDialog::kCancelId); });
    EXPECT_EQ(dialog.doModal(), 0);
    dialog.cancelDialog(0);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_TRUE(dialog.stored.empty());
}

TEST_F(ModalDialogTest, ClosingTheWindowCancels)
{
    TestResourceDialog dialog(modalDialog::KindModal);
    dialog_test_support::whileRunning([&] { dialog.getWindow()->Close(); });
    EXPECT_EQ(dialog.doModal(), 0);
    EXPECT_EQ(dialog.cancels, 1);
}

TEST_F(ModalDialogTest, ModelessCancelEndsAsTheDialogAllows)
{
    for (bool const mayEnd : {true, false}) {
        TestResourceDialog dialog(modalDialog::KindModeless);
        dialog.mayEnd = mayEnd;
        EXPECT_EQ(dialog.doModal(), 1);
        EXPECT_EQ(modalDialog::currentModelessDialog, &dialog);
        dialog_test_support::press(dialog.getWindow(), modalDialog::kCancelId);
        EXPECT_EQ(dialog.isEnded(), mayEnd);
        EXPECT_EQ(dialog.cancels, 1);
        dialog.cancelDialog(0);
        EXPECT_EQ(dialog.cancels, 1);
        EXPECT_NE(dialog.getWindow(), nullptr) << "a modeless dialog stays until its owner deletes it";
    }
    EXPECT_EQ(modalDialog::currentModelessDialog, nullptr);
}

TEST_F(ModalDialogTest, RunKeepsTheDialogOnTheModalStackAndItsResourceCurrent)
{
    modalDialog::currentDialogResourceId = 77;
    TestResourceDialog dialog(modalDialog::KindModal);
    coreWindow* top = nullptr;
    int runningId = 0;
    dialog_test_support::whileRunning([&] {
        top = applicationManager::getTopModalWindow();
        runningId = modalDialog::currentDialogResourceId;
        dialog_test_support::press(dialog.getWindow(), modalDialog::kOkId);
    });
    dialog.doModal();
    EXPECT_NE(top, nullptr);
    EXPECT_EQ(runningId, TestResourceDialog::kPlainResource);
    EXPECT_EQ(applicationManager::getTopModalWindow(), nullptr);
    EXPECT_EQ(modalDialog::currentDialogResourceId, 77);
    modalDialog::currentDialogResourceId = 0;
}

TEST_F(ModalDialogTest, AnExceptionLeavingTheRunUnwindsTheModalStack)
{
    modalDialog::currentDialogResourceId = 77;
    TestResourceDialog dialog(modalDialog::KindModal);
    dialog.throwOnResource = true;
    EXPECT_THROW(dialog.doModal(), std::runtime_error);
    EXPECT_EQ(applicationManager::getTopModalWindow(), nullptr);
    EXPECT_EQ(modalDialog::currentDialogResourceId, 77);
    EXPECT_EQ(modalDialog::dialogBeingRun, nullptr);
    modalDialog::currentDialogResourceId = 0;
}

TEST_F(ModalDialogTest, MissingResourceIsReportedAndAnswersFailure)
{
    model_test_support::ShownMessages shown;
    TestResourceDialog dialog(modalDialog::KindModal, 9999);
    EXPECT_EQ(dialog.doModal(), -1);
    EXPECT_EQ(shown.all().size(), 1u);
    EXPECT_EQ(applicationManager::getTopModalWindow(), nullptr);
}

TEST_F(ModalDialogTest, AnchoredControlsFollowTheRightEdge)
{
    TestResourceDialog dialog(modalDialog::KindModeless);
    dialog.doModal();
    wxWindow* const window = dialog.getWindow();
    wxWindow* const moved = dialog.getItemHandle(101);
    wxWindow* const stretched = dialog.getItemHandle(102);
    wxRect const movedBefore = moved->GetRect();
    wxRect const stretchedBefore = stretched->GetRect();
    dialog.anchorItem(101, modalDialog::AnchorLeft | modalDialog::AnchorRight);
    dialog.anchorItem(102, modalDialog::AnchorRight);
    wxSize const before = window->GetClientSize();
    window->SetClientSize(before.x + 60, before.y);
    testsupport::pumpEventsUntil([&] { return window->GetClientSize().x == before.x + 60; });
    dialog.onResize(0, 0, 0, -1);
    int const grown = window->GetClientSize().x - before.x;
    ASSERT_GT(grown, 0);
    EXPECT_EQ(moved->GetRect().width, movedBefore.width);
    EXPECT_EQ(moved->GetRect().x, movedBefore.x + grown);
    EXPECT_EQ(stretched->GetRect().x, stretchedBefore.x);
    EXPECT_EQ(stretched->GetRect().width, stretchedBefore.width + grown);
}

TEST_F(ModalDialogTest, ControlNotificationsBecomeDialogEventsAndItemNotices)
{
    struct NoticeItem : windowItem {
        using windowItem::windowItem;
        void onValueChangedNotice() override { ++changed; }
        void onKillFocusNotice() override { ++focusLost; }
        void onClickedNotice() override { ++clicked; }
        int changed = 0;
        int focusLost = 0;
        int clicked = 0;
    };
    TestResourceDialog dialog(modalDialog::KindModeless);
    dialog.doModal();
    NoticeItem edit(dialog, 101);
    NoticeItem check(dialog, 103);
    ASSERT_NE(edit.getWindow(), nullptr);
    static_cast<wxTextCtrl*>(edit.getWindow())->SetValue("12");
    dialog_test_support::leaveField(edit.getWindow());
    dialog_test_support::click(check.getWindow(), wxEVT_CHECKBOX);
    EXPECT_EQ(edit.changed, 1);
    EXPECT_EQ(edit.focusLost, 1);
    EXPECT_EQ(check.clicked, 1);
    using Event = TestResourceDialog::Event;
    EXPECT_EQ(dialog.events, (std::vector<Event>{{101, 2, -1, 0}, {101, 0, -1, 0}, {103, -1, -1, 0}}));
}

TEST_F(ModalDialogTest, EventsArrivingWhileListenersRunAreNotHandled)
{
    TestResourceDialog dialog(modalDialog::KindModeless);
    dialog.doModal();
    // The listener writes another field: its change notification must not re-enter the dialog.
    dialog.onEvent = [&](int controlId) {
        if (controlId == 101)
            dialog.setItemText(102, "echo");
    };
    dialog.setItemText(101, "5");
    ASSERT_EQ(dialog.events.size(), 1u);
    EXPECT_EQ(dialog.events[0].controlId, 101);
    std::string echoed;
    dialog.getItemText(102, echoed, 20);
    EXPECT_EQ(echoed, "echo");
}

TEST_F(ModalDialogTest, FunctionKeyOneAndTheHelpButtonOpenThePagesHelp)
{
    std::vector<int> contexts;
    setDialogHelpHandler([&](int, int context) { contexts.push_back(context); });
    TestResourceDialog dialog(modalDialog::KindModeless);
    dialog.doModal();
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_F1;
    key.SetEventObject(dialog.getWindow());
    dialog.getWindow()->GetEventHandler()->ProcessEvent(key);
    dialog_test_support::press(dialog.getWindow(), modalDialog::kHelpId);
    setDialogHelpHandler({});
    EXPECT_EQ(contexts, (std::vector<int>{TestResourceDialog::kPlainResource, TestResourceDialog::kPlainResource}));
}

TEST_F(ModalDialogTest, WrongTargetsAreReportedAndAnswerNull)
{
    model_test_support::ShownMessages shown;
    EXPECT_EQ(modalDialog::asCoreWindow(nullptr), nullptr);
    TestResourceDialog dialog(modalDialog::KindModeless);
    dialog.doModal();
    EXPECT_EQ(dialog.getPageWindow(3), nullptr);
    EXPECT_EQ(dialog.getListItemData(101, 0), 0);
    EXPECT_EQ(shown.ids(), (std::vector<long>{272000001, -1, 272000001}));
    // Callers go on with what they got: an item over a missing control has no window and shows no page.
    windowItem missing(dialog, 4242);
    EXPECT_EQ(missing.getWindow(), nullptr);
    EXPECT_FALSE(dialog.showPageOf(missing));
}

TEST_F(ModalDialogTest, PropertySheetInitialisesPagesWhenShownAndAppliesThem)
{
    TestResourceDialog dialog(modalDialog::KindPropertySheet, TestResourceDialog::kFirstPageResource, 2);
    std::vector<int> resourceIds;
    dialog_test_support::whileRunning([&] {
        auto* const sheet = static_cast<wxPropertySheetDialog*>(dialog.getWindow());
        resourceIds.push_back(modalDialog::currentDialogResourceId);
        EXPECT_EQ(sheet->GetBookCtrl()->GetPageText(1), "Page 2");
        sheet->GetBookCtrl()->SetSelection(1);
        resourceIds.push_back(modalDialog::currentDialogResourceId);
        EXPECT_EQ(dialog.getCurrentSheetPage(), 1);
        dialog.setItemText(202, "second", 1);
        dialog_test_support::press(sheet, wxID_OK);
    });
    EXPECT_EQ(dialog.doModal(), 1);
    EXPECT_EQ(dialog.initialised, (std::vector<int>{0, 1}));
    EXPECT_EQ(dialog.activated, (std::vector<int>{0, 1}));
    EXPECT_EQ(resourceIds, (std::vector<int>{9101, 9102}));
    EXPECT_EQ(dialog.stored, (std::vector<int>{0, 1}));
}

TEST_F(ModalDialogTest, PropertySheetCancelResetsOnlyInitialisedPages)
{
    TestResourceDialog dialog(modalDialog::KindPropertySheet, TestResourceDialog::kFirstPageResource, 2);
    dialog_test_support::whileRunning([&] { dialog.cancelDialog(0); });
    EXPECT_EQ(dialog.doModal(), 0);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(dialog.resets, (std::vector<int>{0}));
    EXPECT_TRUE(dialog.stored.empty());
}

TEST_F(ModalDialogTest, PageCountAboveTheTableIsRefused)
{
    model_test_support::ShownMessages shown;
    TestResourceDialog dialog(modalDialog::KindPropertySheet, TestResourceDialog::kFirstPageResource,
                              modalDialog::kMaxPages + 1);
    EXPECT_EQ(dialog.doModal(), -1);
    EXPECT_EQ(shown.ids(), (std::vector<long>{-1}));
    EXPECT_TRUE(dialog.initialised.empty());
}

TEST_F(ModalDialogTest, WizardShowsHeadersAndStoresItsPagesOnFinish)
{
    TestResourceDialog dialog(modalDialog::KindWizard, TestResourceDialog::kFirstPageResource, 2);
    dialog_test_support::whileRunning([&] {
        wxWindow* const wizard = dialog.getWindow();
        dialog_test_support::press(wizard, wxID_FORWARD);
        dialog_test_support::press(wizard, wxID_FORWARD);
    });
    EXPECT_EQ(dialog.doModal(), 1);
    EXPECT_EQ(dialog.initialised, (std::vector<int>{0, 1}));
    EXPECT_EQ(dialog.stored, (std::vector<int>{0, 1}));
}

} // namespace
