// Dialogs built from wxWidgets controls, over the real main frame under the virtual display: placement,
// the first-show hook, the modal stack, F1 help and the mouse move for the document window underneath.
#include "source/AppMgr.h"
#include "source/DialogBase.h"
#include "source/DialogHelp.h"
#include "source/EventSlottable.h"
#include "source/FrameWind.h"
#include "source/MdiWind.h"
#include "source/tests/support/DialogTestSupport.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "source/tests/support/MainFrameTestSupport.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>

namespace {

class CountingDialog : public DialogBase
{
public:
    using DialogBase::DialogBase;
    void onFirstShow() override { ++firstShows; }
    void onEscape() override { ++escapes; }
    int firstShows = 0;
    int escapes = 0;
};

class DialogBaseTest : public document_test_support::DocumentTest
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        mainFrame = std::make_unique<main_frame_test_support::MainFrameForTests>();
        frame = mainFrame->frame;
    }
    void TearDown() override
    {
        setDialogHelpHandler({});
        mainFrame.reset();
    }

    static void sendKey(wxWindow& window, int keyCode)
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = keyCode;
        key.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(key);
    }

    std::unique_ptr<main_frame_test_support::MainFrameForTests> mainFrame;
    frameWindow* frame = nullptr;
};

TEST_F(DialogBaseTest, OpensNearItsParentUnlessPlaced)
{
    CountingDialog nearParent(frame, wxID_ANY, "Near");
    EXPECT_EQ(nearParent.GetPosition(), frame->ClientToScreen(wxPoint(30, 30)));
    CountingDialog placed(frame, wxID_ANY, "Placed", wxPoint(70, 80));
    EXPECT_EQ(placed.GetPosition(), wxPoint(70, 80));
}

TEST_F(DialogBaseTest, FirstShowHookRunsOnce)
{
    CountingDialog dialog(frame, wxID_ANY, "Once");
    dialog.Show(false);
    dialog_test_support::whileRunning([&] { dialog.EndModal(3); });
    EXPECT_EQ(dialog.ShowModal(), 3);
    EXPECT_EQ(dialog.firstShows, 1);
}

TEST_F(DialogBaseTest, NestedModalDialogsParentMessagesToTheInnermost)
{
    CountingDialog outer(frame, wxID_ANY, "Outer");
    std::vector<wxWindow*> parents;
    dialog_test_support::whileRunning([&] {
        parents.push_back(applicationManager::getMessageParentWindow());
        CountingDialog inner(&outer, wxID_ANY, "Inner");
        dialog_test_support::whileRunning([&] {
            parents.push_back(applicationManager::getMessageParentWindow());
            inner.EndModal(1);
        });
        inner.ShowModal();
        parents.push_back(applicationManager::getMessageParentWindow());
        outer.EndModal(1);
    });
    outer.ShowModal();
    ASSERT_EQ(parents.size(), 3u);
    EXPECT_EQ(parents[0], &outer);
    EXPECT_NE(parents[1], &outer);
    EXPECT_EQ(parents[2], &outer);
    EXPECT_EQ(applicationManager::getMessageParentWindow(), frame);
}

TEST_F(DialogBaseTest, FunctionKeyOneOpensTheHelpOfTheDialogsIdentifier)
{
    std::vector<std::pair<int, int>> opened;
    setDialogHelpHandler([&](int command, int context) { opened.emplace_back(command, context); });
    CountingDialog dialog(frame, 2000, "Help");
    sendKey(dialog, WXK_F1);
    sendKey(dialog, WXK_ESCAPE);
    sendKey(dialog, 'A');
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{kContextHelpCommand, 2000}}));
    EXPECT_EQ(dialog.escapes, 1);
}

TEST_F(DialogBaseTest, DestructionMovesTheMouseOverADocumentWindowOnly)
{
    mdiWindow* const child = frame->newPlanWindow();
    ASSERT_NE(child, nullptr);
    int moves = 0;
    child->Bind(wxEVT_MOTION, [&](wxMouseEvent&) { ++moves; });
    { CountingDialog overFrame(frame, wxID_ANY, "Frame"); }
    testsupport::pumpEvents(50);
    EXPECT_EQ(moves, 0);
    { CountingDialog overChild(child, wxID_ANY, "Child"); }
    testsupport::pumpEventsUntil([&] { return moves > 0; }, 1000);
    EXPECT_EQ(moves, 1);
}

TEST(EventSlottable, ConnectionsEndWithTheObject)
{
    SKIP_WITHOUT_DISPLAY();
    struct Listener : EventSlottable {
        void onEvent(wxCommandEvent&) { ++calls; }
        int calls = 0;
    };
    wxEvtHandler source;
    auto listener = std::make_unique<Listener>();
    listener->connect(source, wxEVT_BUTTON, &Listener::onEvent, listener.get());
    EXPECT_EQ(listener->connectionCount(), 1u);
    wxCommandEvent event(wxEVT_BUTTON, 5);
    source.ProcessEvent(event);
    EXPECT_EQ(listener->calls, 1);
    listener.reset();
    EXPECT_FALSE(source.ProcessEvent(event)) << "no handler is left behind";
}

} // namespace
