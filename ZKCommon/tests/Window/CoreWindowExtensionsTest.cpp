#include "ZKCommon/Window/coreWindowDeprecated.h"

#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace core_window_extensions_test {

// Menu commands 100 to 110 and 200 alone in the base table, 300 in the derived one.
class BaseHandlers : public wxEvtHandler
{
public:
    void onCommand(wxCommandEvent&) {}
    static const wxEventTable& table() { return sm_eventTable; }

private:
    wxDECLARE_EVENT_TABLE();
};

class DerivedHandlers : public BaseHandlers
{
public:
    static const wxEventTable& table() { return sm_eventTable; }

private:
    wxDECLARE_EVENT_TABLE();
};

// clang-format off
wxBEGIN_EVENT_TABLE(BaseHandlers, wxEvtHandler)
    EVT_MENU_RANGE(100, 110, BaseHandlers::onCommand)
    EVT_MENU(200, BaseHandlers::onCommand)
    EVT_BUTTON(400, BaseHandlers::onCommand)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(DerivedHandlers, BaseHandlers)
    EVT_MENU(300, DerivedHandlers::onCommand)
wxEND_EVENT_TABLE()
// clang-format on

class TableWindow : public coreWindowDeprecated
{
public:
    const wxEventTable* getEventTable() const override { return &DerivedHandlers::table(); }
};

struct CommandCase
{
    int id;
    bool inBaseTable;
    bool inDerivedChain;
};

TEST(CoreWindowExtensionsTest, CommandHandlersCoverRangesSingleIdsAndBaseTables)
{
    const CommandCase cases[] = {
        {99, false, false},  {100, true, true},   {105, true, true}, {110, true, true},  {111, false, false},
        {200, true, true},   {201, false, false}, {300, false, true}, {400, false, false}, {-1, false, false},
    };
    TableWindow window;
    for (const CommandCase& c : cases)
    {
        EXPECT_EQ(coreWindow::tableHasCommandHandler(BaseHandlers::table(), c.id), c.inBaseTable) << c.id;
        EXPECT_EQ(window.hasWxCommandHandler(c.id), c.inDerivedChain) << c.id;
    }
    EXPECT_FALSE(coreWindowDeprecated().hasWxCommandHandler(100));
}

class ShiftingWindow : public coreWindowDeprecated
{
public:
    void _clientToScreen(wxPoint& point) const override { point += wxPoint(10, -20); }
    void _screenToClient(wxPoint& point) const override { point -= wxPoint(10, -20); }
};

std::int32_t packed(int x, int y)
{
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
                                     static_cast<std::uint16_t>(x));
}

TEST(CoreWindowExtensionsTest, PackedPointsKeepTheirSigns)
{
    ShiftingWindow window;
    EXPECT_EQ(window.clientToScreen(packed(-5, 3)), packed(5, -17));
    EXPECT_EQ(window.screenToClient(packed(5, -17)), packed(-5, 3));
    EXPECT_EQ(window.clientToScreen(packed(-15, 30)), packed(-5, 10));
}

TEST(CoreWindowExtensionsTest, RectangleConversionsGoThroughThePointConversion)
{
    ShiftingWindow window;
    const RECT rect = window.clientToScreen(RECT{1, 2, 3, 4});
    EXPECT_EQ((std::vector<int>{rect.left, rect.top, rect.right, rect.bottom}), (std::vector<int>{11, -18, 13, -16}));
    EXPECT_EQ(window.clientToScreen(wxRect(1, 2, 5, 6)), wxRect(11, -18, 5, 6));
    // Upside-down rectangles are taken with their height's absolute value.
    const tRect<std::int32_t> flipped = window.clientToScreen(tRect<std::int32_t>{1, 8, 4, 2});
    EXPECT_EQ((std::vector<int>{flipped.left, flipped.top, flipped.right, flipped.bottom}),
              (std::vector<int>{11, -12, 14, -6}));
    const tRect<std::int32_t> back = window.screenToClient(tRect<std::int32_t>{11, -18, 13, -16});
    EXPECT_EQ((std::vector<int>{back.left, back.top, back.right, back.bottom}), (std::vector<int>{1, 2, 3, 4}));
    const tPoint<std::int32_t> point = window.clientToScreen(tPoint<std::int32_t>{0, 0});
    EXPECT_EQ(point.x, 10);
    EXPECT_EQ(point.y, -20);
}

TEST(CoreWindowExtensionsTest, WindowWithoutNativeWindowAnswersEmptyValues)
{
    messaging_test_support::RecordingScene scene;
    coreWindowDeprecated window;
    RECT rect{1, 1, 1, 1};
    EXPECT_FALSE(window.getClientRect(&rect));
    EXPECT_EQ(window.getText(), "");
    EXPECT_EQ(window.getWindowRect().right, 0);
    EXPECT_FALSE(window.getClientImage(true)->IsOk());
    EXPECT_FALSE(window.isClientAreaPartiallyCovered());
    EXPECT_TRUE(scene.shown().empty());
}

struct Scene
{
    Scene()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "scene", wxPoint(50, 50), wxSize(400, 300));
        // A second child keeps the frame from stretching the view over its whole client area.
        new wxPanel(frame, wxID_ANY, wxPoint(390, 290), wxSize(1, 1));
        view = new coreWindowFrameChild(frame);
        frame->Show();
        testsupport::pumpEvents();
    }
    ~Scene() { frame->Destroy(); testsupport::pumpEvents(20); }

    // A child panel that is also a coreWindow.
    class coreWindowFrameChild : public wxPanel, public coreWindow
    {
    public:
        explicit coreWindowFrameChild(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxPoint(0, 0), wxSize(200, 150)) {}
    };

    wxFrame* frame = nullptr;
    coreWindowFrameChild* view = nullptr;
};

TEST(CoreWindowExtensionsTest, TextAndRectanglesOfARealWindow)
{
    SKIP_WITHOUT_DISPLAY();
    Scene scene;
    scene.view->setText("caf\xE9 plan");
    EXPECT_EQ(scene.view->getText(), "caf\xC3\xA9 plan");
    scene.view->setLocation(7, 9);
    const tRect<std::int32_t> windowRect = scene.view->getWindowRect();
    EXPECT_EQ((std::vector<int>{windowRect.left, windowRect.top, windowRect.right, windowRect.bottom}),
              (std::vector<int>{7, 9, 207, 159}));
    const tRect<std::int32_t> client = scene.view->getClientRect();
    EXPECT_EQ((std::vector<int>{client.left, client.top, client.right, client.bottom}),
              (std::vector<int>{0, 0, 200, 150}));

    scene.view->SetSize(0, 40);
    const tRect<std::int32_t> empty = scene.view->getClientRect();
    EXPECT_EQ((std::vector<int>{empty.left, empty.top, empty.right, empty.bottom}), (std::vector<int>{0, 0, 0, 0}));
    RECT rect;
    EXPECT_FALSE(scene.view->getClientRect(&rect));
}

TEST(CoreWindowExtensionsTest, NullRectangleIsReported)
{
    SKIP_WITHOUT_DISPLAY();
    messaging_test_support::RecordingScene messages;
    Scene scene;
    EXPECT_FALSE(scene.view->getClientRect(nullptr));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.shown()[0].mMessage.find("r != NULL"), std::string::npos);
}

TEST(CoreWindowExtensionsTest, CapturedClientAreaHoldsThePaintedColour)
{
    SKIP_WITHOUT_DISPLAY();
    Scene scene;
    gdi::OwnedObject<gdi::Brush> brush(gdi::createSolidBrush(0x0000FF)); // red
    scene.view->setBrush(brush.get());
    scene.view->Refresh();
    std::unique_ptr<imageObj> image;
    testsupport::pumpEventsUntil([&] {
        image = scene.view->getClientImage(true);
        return image && image->IsOk() && image->GetRed(100, 75) == 255;
    });
    ASSERT_TRUE(image && image->IsOk());
    EXPECT_EQ(image->GetWidth(), 200);
    EXPECT_EQ(image->GetHeight(), 150);
    EXPECT_EQ(image->GetRed(100, 75), 255);
    EXPECT_EQ(image->GetGreen(100, 75), 0);
    std::unique_ptr<imageObj> part = scene.view->getClientImage(wxRect(10, 10, 30, 20));
    EXPECT_EQ(part->GetWidth(), 30);
    EXPECT_EQ(part->GetRed(5, 5), 255);
}

TEST(CoreWindowExtensionsTest, SiblingsAboveCoverWhenShownAndOpaque)
{
    SKIP_WITHOUT_DISPLAY();
    Scene scene;
    EXPECT_FALSE(scene.view->isClientAreaPartiallyCovered());

    auto* overlap = new wxPanel(scene.frame, wxID_ANY, wxPoint(150, 100), wxSize(100, 100));
    testsupport::pumpEvents();
    EXPECT_TRUE(scene.view->isClientAreaPartiallyCovered());

    coreWindowDeprecated frameWindow; // not the frame itself: the climb examines the frame's level
    EXPECT_FALSE(scene.view->isClientAreaCovered(&frameWindow));
    overlap->SetSize(0, 0, 300, 200);
    testsupport::pumpEvents();
    EXPECT_TRUE(scene.view->isClientAreaCovered(&frameWindow));

    overlap->Hide();
    EXPECT_FALSE(scene.view->isClientAreaPartiallyCovered());
    EXPECT_FALSE(scene.view->isClientAreaCovered(&frameWindow));
}

TEST(CoreWindowExtensionsTest, TransparentWindowAboveDoesNotCover)
{
    SKIP_WITHOUT_DISPLAY();
    Scene scene;
    class SeeThroughPanel : public wxPanel
    {
    public:
        explicit SeeThroughPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxPoint(0, 0), wxSize(300, 200)) {}
        bool HasTransparentBackground() override { return true; }
    };
    new SeeThroughPanel(scene.frame);
    testsupport::pumpEvents();
    EXPECT_FALSE(scene.view->isClientAreaPartiallyCovered());
}

TEST(CoreWindowExtensionsTest, ClimbStopsBelowTheGivenFrame)
{
    SKIP_WITHOUT_DISPLAY();
    Scene scene;
    class Holder : public wxPanel, public coreWindow
    {
    public:
        explicit Holder(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxPoint(0, 0), wxSize(300, 250)) {}
    };
    // view inside holder; a sibling of the holder covers the view, but the climb stops at the holder.
    auto* holder = new Holder(scene.frame);
    scene.view->Reparent(holder);
    new wxPanel(scene.frame, wxID_ANY, wxPoint(0, 0), wxSize(350, 280));
    testsupport::pumpEvents();
    EXPECT_FALSE(scene.view->isClientAreaCovered(holder));
    EXPECT_TRUE(scene.view->isClientAreaPartiallyCovered());
}

} // namespace core_window_extensions_test
