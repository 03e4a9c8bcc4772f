#include "ZKCommon/Window/coreWindowDeprecated.h"

#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>
#include <wx/dc.h>
#include <wx/frame.h>

namespace core_window_test {

// A coreWindow that is no wxWidgets window.
class BareCoreWindow : public coreWindow
{
};

// A window whose client-to-screen conversion is its own.
class ShiftedWindow : public coreWindowDeprecated
{
public:
    void _clientToScreen(wxPoint& point) const override { point += wxPoint(1000, 2000); }
};

class CommandCounter : public wxFrame, public coreWindow
{
public:
    CommandCounter() : wxFrame(nullptr, wxID_ANY, "commands")
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { ids.push_back(event.GetId()); });
    }
    std::vector<int> ids;
};

TEST(CoreWindowTest, OperationsOnAWindowNotYetCreatedDoNothing)
{
    SKIP_WITHOUT_DISPLAY();
    coreWindowDeprecated window;
    EXPECT_FALSE(window.isValid());
    EXPECT_EQ(window.getDC(), nullptr);
    EXPECT_FALSE(window.isIconic());
    EXPECT_FALSE(window.isZoomed());
    EXPECT_FALSE(window.postCommand(5));
    window.moveWindow(1, 2, 3, 4, true);
    window.showWindow(coreWindow::Show);
    window.invalidate();
    window.invalidateRect({0, 0, 10, 10}, true);
    window.setWindowPos(nullptr, 1, 2, 3, 4, 0);
    EXPECT_FALSE(window.isVisible());
}

TEST(CoreWindowTest, NonWindowReportsTheAssertionAndAnswersNull)
{
    messaging_test_support::RecordingScene scene;
    BareCoreWindow bare;
    EXPECT_EQ(bare.getWXWindowPtr(), nullptr);
    ASSERT_EQ(scene.shown().size(), 1u);
    EXPECT_EQ(scene.shown()[0].mLine, 48);
    EXPECT_NE(scene.shown()[0].mMessage.find("wxWind != NULL"), std::string::npos);
    EXPECT_THROW(bare.getWXWindow(), std::logic_error);
}

TEST(CoreWindowTest, ClientToScreenUsesTheOverride)
{
    SKIP_WITHOUT_DISPLAY();
    ShiftedWindow window;
    wxPoint point(3, 4);
    window.clientToScreen(point);
    EXPECT_EQ(point, wxPoint(1003, 2004));
}

TEST(CoreWindowTest, PostedCommandArrivesOnceSentCommandAtOnce)
{
    SKIP_WITHOUT_DISPLAY();
    auto* frame = new CommandCounter;
    EXPECT_TRUE(frame->postCommand(42));
    EXPECT_TRUE(frame->ids.empty());
    testsupport::pumpEvents();
    EXPECT_EQ(frame->ids, std::vector<int>{42});
    EXPECT_TRUE(frame->sendCommand(7));
    EXPECT_EQ(frame->ids, (std::vector<int>{42, 7}));
    EXPECT_NE(frame->getDC(), nullptr);
    frame->showWindow(coreWindow::ShowHide);
    frame->destroyWindow();
    testsupport::pumpEvents();
}

TEST(CoreWindowTest, SetParentNullDetachesTheChild)
{
    SKIP_WITHOUT_DISPLAY();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "parent");
    auto* child = new coreWindowDeprecated;
    child->Create(frame, wxID_ANY);
    child->setParent(nullptr);
    EXPECT_EQ(child->GetParent(), nullptr);
    delete child;
    frame->Destroy();
    testsupport::pumpEvents();
}

} // namespace core_window_test
