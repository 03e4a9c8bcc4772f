// Drives document windows that hold a view inside the real main frame under the virtual display and checks
// what reaches the view.
#include "source/MdiWind.h"
#include "source/AppMgr.h"
#include "source/Document.h"
#include "source/FrameWind.h"
#include "source/MenuMgr.h"
#include "source/PreferenceRegistry.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "source/tests/support/MainFrameTestSupport.h"
#include "source/tests/support/RecordingView.h"
#include "tests/support/WxTestApp.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using recording_view::RecordingView;
using Calls = std::vector<std::string>;

// Which mouse buttons an event says are held.
struct Held
{
    bool left = false;
    bool right = false;
};

class ChildWindowTest : public document_test_support::DocumentTest
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        registerPreferences();
        mainFrame = std::make_unique<main_frame_test_support::MainFrameForTests>();
        frame = mainFrame->frame;
        view = std::make_shared<RecordingView>();
        window = openWindow(view);
    }

    void TearDown() override { mainFrame.reset(); }

    mdiWindow* openWindow(const std::shared_ptr<RecordingView>& shown)
    {
        auto* child = new mdiWindow(*frame, shown, Document::create(), "Plan");
        child->Show();
        child->Activate();
        testsupport::pumpEvents(100);
        shown->calls.clear();
        return child;
    }

    void mouse(wxEventType type, Held held)
    {
        wxMouseEvent event(type);
        event.m_leftDown = held.left;
        event.m_rightDown = held.right;
        event.SetEventObject(window);
        window->ProcessWindowEvent(event);
    }

    void scroll()
    {
        wxScrollWinEvent event(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
        event.SetEventObject(window);
        window->ProcessWindowEvent(event);
    }

    std::unique_ptr<main_frame_test_support::MainFrameForTests> mainFrame;
    frameWindow* frame = nullptr;
    std::shared_ptr<RecordingView> view;
    mdiWindow* window = nullptr;
};

TEST_F(ChildWindowTest, ASecondButtonDuringAPressIsIgnoredAndTheFinalReleaseIsDroppedWhenTheViewAsks)
{
    view->dropFinalRelease = true;
    mouse(wxEVT_LEFT_DOWN, {true, false});
    mouse(wxEVT_RIGHT_DOWN, {true, true});
    mouse(wxEVT_RIGHT_UP, {true, false});
    mouse(wxEVT_LEFT_UP, {false, false});
    EXPECT_EQ(view->calls, (Calls{"down 1", "cancel", "up 2"}));

    view->calls.clear();
    view->dropFinalRelease = false;
    mouse(wxEVT_LEFT_DOWN, {true, false});
    mouse(wxEVT_RIGHT_DOWN, {true, true});
    mouse(wxEVT_LEFT_UP, {false, true});
    mouse(wxEVT_RIGHT_UP, {false, false});
    EXPECT_EQ(view->calls, (Calls{"down 1", "cancel", "up 1", "up 2"}));
}

TEST_F(ChildWindowTest, TheReleaseOfALeftDoubleClickGoesToTheDoubleClickRelease)
{
    mouse(wxEVT_LEFT_DOWN, {true, false});
    mouse(wxEVT_LEFT_UP, {false, false});
    mouse(wxEVT_LEFT_DOWN, {true, false});
    mouse(wxEVT_LEFT_DCLICK, {true, false});
    mouse(wxEVT_LEFT_UP, {false, false});
    mouse(wxEVT_LEFT_DOWN, {true, false});
    mouse(wxEVT_LEFT_UP, {false, false});
    EXPECT_EQ(view->calls, (Calls{"down 1", "up 1", "down 1", "double-click up", "down 1", "up 1"}));
}

TEST_F(ChildWindowTest, AScrollJustAfterAWheelTurnIsDroppedAndALaterOneReachesTheView)
{
    mouse(wxEVT_MOUSEWHEEL, {});
    scroll();
    EXPECT_EQ(view->calls, (Calls{"wheel 0"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(mdiWindow::kWheelScrollQuietMs + 20));
    scroll();
    EXPECT_EQ(view->calls, (Calls{"wheel 0", "scroll 1 v"}));
}

TEST_F(ChildWindowTest, ArrowAndPageKeysScrollOnlyAViewThatScrollsWithKeys)
{
    struct Case
    {
        int key;
        bool scrolls;
        int result;
        Calls calls;
    };
    for (const Case& test : {Case{WXK_PAGEUP, true, 0, {"scroll 2 v"}}, Case{WXK_PAGEDOWN, true, 0, {"scroll 3 v"}},
                             Case{WXK_LEFT, true, 0, {"scroll 0 h"}}, Case{WXK_RIGHT, true, 0, {"scroll 1 h"}},
                             Case{WXK_UP, true, 0, {"scroll 0 v"}}, Case{WXK_DOWN, true, 0, {"scroll 1 v"}},
                             Case{'A', true, 1, {}}, Case{WXK_PAGEUP, false, 1, {}}}) {
        view->calls.clear();
        view->scrolls = test.scrolls;
        EXPECT_EQ(window->onKeyDown(test.key), test.result) << test.key;
        EXPECT_EQ(view->calls, test.calls) << test.key;
    }
}

TEST_F(ChildWindowTest, APaintWhileRedrawingIsSuspendedIsDrawnWhenTheLastSuspensionEnds)
{
    applicationManager::setRedrawEnabled(false);
    applicationManager::setRedrawEnabled(false);
    window->Refresh();
    testsupport::pumpEventsUntil([&] { return window->hasPendingRedraw(); });
    ASSERT_TRUE(window->hasPendingRedraw());
    tRect<std::int32_t> const pending = window->getPendingRect();
    EXPECT_GT(pending.right, pending.left);

    applicationManager::setRedrawEnabled(true);
    EXPECT_TRUE(applicationManager::isRedrawSuspended());
    EXPECT_TRUE(view->invalidated.empty());
    applicationManager::setRedrawEnabled(true);
    EXPECT_FALSE(applicationManager::isRedrawSuspended());
    ASSERT_EQ(view->invalidated.size(), 1u);
    EXPECT_EQ(view->invalidated[0].right, pending.right);
    EXPECT_FALSE(window->hasPendingRedraw());
    applicationManager::setRedrawEnabled(true);
    EXPECT_FALSE(applicationManager::isRedrawSuspended()) << "an enable at no suspension stays at none";
}

TEST_F(ChildWindowTest, CommandsTheFrameDoesNotHandleReachTheActiveView)
{
    wxCommandEvent command(wxEVT_MENU, RecordingView::kViewCommand);
    EXPECT_TRUE(frame->ProcessWindowEvent(command));
    EXPECT_EQ(view->calls, (Calls{"command"}));

    window->Close();
    testsupport::pumpEvents(100);
    EXPECT_FALSE(frame->ProcessWindowEvent(command)) << "nothing handles it without a child window";
    EXPECT_EQ(view->calls, (Calls{"command", "prepare close"}));
}

TEST_F(ChildWindowTest, AViewThatRefusesOrAQueuedBlockingWindowKeepsTheWindowOpen)
{
    view->refuses = true;
    EXPECT_FALSE(window->Close());
    view->refuses = false;
    applicationManager::queuedWindows()[1] = nullptr;
    EXPECT_FALSE(window->Close());
    wxCloseEvent closeFrame(wxEVT_CLOSE_WINDOW);
    closeFrame.SetCanVeto(true);
    frame->ProcessWindowEvent(closeFrame);
    EXPECT_TRUE(closeFrame.GetVeto()) << "the frame stays while a view window stays";
    applicationManager::queuedWindows().erase(1);
    testsupport::pumpEvents(100);
    EXPECT_EQ(frame->getChildWindows().size(), 1u);
    EXPECT_EQ(view->getWindow(), window);
    EXPECT_EQ(view->calls, Calls{});
}

TEST_F(ChildWindowTest, ClosingTheLastViewWindowLetsTheViewGoAndBringsBackTheStartUpMenusAndKeys)
{
    auto second = std::make_shared<RecordingView>(TrelmViewCamera);
    mdiWindow* const other = openWindow(second);
    EXPECT_EQ(second->getLinkedView(), view);
    EXPECT_EQ(view->getLinkedView(), second);

    EXPECT_TRUE(other->Close());
    testsupport::pumpEvents(100);
    EXPECT_EQ(second->calls, (Calls{"prepare close"}));
    EXPECT_EQ(second->getWindow(), nullptr);
    EXPECT_EQ(view->getLinkedView(), nullptr);
    EXPECT_EQ(frame->getInstalledMenuKind(), MenuMgr::kMainMenu);

    EXPECT_TRUE(window->Close());
    testsupport::pumpEvents(100);
    EXPECT_TRUE(frame->getChildWindows().empty());
    EXPECT_EQ(frame->getInstalledMenuKind(), MenuMgr::kInitMenu);
    EXPECT_EQ(frame->getAcceleratorTableName(), "Startup");
    EXPECT_EQ(view.use_count(), 1) << "the window let its view go";
}

TEST_F(ChildWindowTest, ClosingTheFrameClosesTheViewWindows)
{
    EXPECT_TRUE(frame->Close());
    testsupport::pumpEventsUntil([] { return gFrameWindow == nullptr; });
    EXPECT_EQ(gFrameWindow, nullptr);
    EXPECT_EQ(view->calls, (Calls{"prepare close"}));
}

} // namespace

namespace {

using ApplicationServicesTest = ChildWindowTest;

TEST_F(ApplicationServicesTest, TheFrontFloorPlanViewIsTheFrontViewOrAFloorPlanViewOfItsDocument)
{
    EXPECT_EQ(applicationManager::getFrontFloorPlanView(), view.get());
    auto camera = std::make_shared<RecordingView>(TrelmViewCamera);
    auto* const cameraWindow = new mdiWindow(*frame, camera, window->getDocumentPointer(), "Camera");
    cameraWindow->Show();
    cameraWindow->Activate();
    testsupport::pumpEvents(100);
    ASSERT_EQ(frame->getActiveMdiWindow(), cameraWindow);
    EXPECT_EQ(applicationManager::getFrontFloorPlanView(), view.get());

    auto otherCamera = std::make_shared<RecordingView>(TrelmViewCamera);
    mdiWindow* const otherWindow = openWindow(otherCamera);
    ASSERT_EQ(frame->getActiveMdiWindow(), otherWindow);
    EXPECT_EQ(applicationManager::getFrontFloorPlanView(), nullptr) << "its document has no floor-plan view";
}

TEST_F(ApplicationServicesTest, EscapeAndStatusTextsReachTheActiveViewAndTheStatusBar)
{
    applicationManager::sendEscapeToActiveView();
    EXPECT_EQ(view->calls, (Calls{"key " + std::to_string(WXK_ESCAPE)}));

    applicationManager::setStatusText("Ready");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Ready");
    applicationManager::setStatusTextFromResource(0);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Ready") << "id 0 is ignored";
    applicationManager::setStatusTextFromResource(3829);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0).utf8_string(), StringUtils::loadString(3829));
    EXPECT_FALSE(StringUtils::loadString(3829).empty());
}

} // namespace
