#include "source/MdiWind.h"

#include "source/AppMgr.h"
#include "source/Document.h"
#include "source/FrameWind.h"

#include "ZKCommon/DrawingContext/MouseInfo.h"
#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/Plan/basePlan.h"

#include <wx/dcclient.h>

#include <chrono>

bool mdiWindow::swallowNextRelease = false;

namespace MdiWind_detail {

constexpr long kTooManyWindowsMessage = 272012035;
constexpr long kUnexpectedFailureMessage = 272000999;
// Pixels drawn beyond the update rectangle on every side, so that wide lines at its edge are whole.
constexpr double kPaintClipMargin = 20.0;

// Nested window messages of all child windows; held-back messages appear when the outermost one is done.
int windowProcDepth = 0;

class WindowMessageScope
{
public:
    WindowMessageScope() { ++windowProcDepth; }
    ~WindowMessageScope()
    {
        if (--windowProcDepth == 0)
            error::MessagingSystem::control().processDelayedErrors();
    }
    WindowMessageScope(const WindowMessageScope&) = delete;
    WindowMessageScope& operator=(const WindowMessageScope&) = delete;
};

// Runs the handling of one window message: failures are shown (ArtException) or reported, never passed on.
template <class Handling>
void handleMessage(Handling&& handling)
{
    WindowMessageScope const scope;
    try {
        handling();
    } catch (const ArtException& exception) {
        exception.displayWarning();
    } catch (const std::exception& exception) {
        error::MessagingSystem::control().notifyAssert("MdiWind", __LINE__, kUnexpectedFailureMessage,
                                                       exception.what());
    }
}

// Vetoes every close request while the window handles one.
class CloseVetoer : public wxEvtHandler
{
public:
    CloseVetoer()
    {
        Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) { event.Veto(true); });
    }
};

MouseButton buttonOf(const wxMouseEvent& event)
{
    switch (event.GetButton()) {
    case wxMOUSE_BTN_LEFT:
        return MouseButtonLeft;
    case wxMOUSE_BTN_RIGHT:
        return MouseButtonRight;
    case wxMOUSE_BTN_MIDDLE:
        return MouseButtonMiddle;
    default:
        throw ArtException("MdiWind", __LINE__, ExceptionInvalidArgument, "Message does not indicate a mouse button");
    }
}

int heldButtonCount(const MouseInfo& mouse)
{
    return int(mouse.getLeftButtonDown()) + int(mouse.getRightButtonDown()) + int(mouse.getMiddleButtonDown());
}

std::int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

tRect<std::int32_t> toRect(const wxRect& rect)
{
    return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

tRect<std::int32_t> united(const tRect<std::int32_t>& a, const tRect<std::int32_t>& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Grows the rectangle on every side, keeping its orientation.
tRect<double> grown(const tRect<std::int32_t>& rect, double amount)
{
    double const dx = rect.left < rect.right ? amount : -amount;
    double const dy = rect.top < rect.bottom ? amount : -amount;
    return {rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy};
}

// Keeps the view's painting flag set for a scope and puts the old value back.
class PaintingGuard
{
public:
    explicit PaintingGuard(TrelmView& view) : mView(view), mWasPainting(view.isPainting())
    {
        mView.setPainting(true);
    }
    ~PaintingGuard() { mView.setPainting(mWasPainting); }
    PaintingGuard(const PaintingGuard&) = delete;
    PaintingGuard& operator=(const PaintingGuard&) = delete;

private:
    TrelmView& mView;
    bool mWasPainting;
};

} // namespace MdiWind_detail

bool tooManyWindowsOpen()
{
    if (applicationManager::canOpenAnotherWindow())
        return false;
    error::MessagingSystem::control().notifySafely("MdiWind", __LINE__, error::informationTrait,
                                                   MdiWind_detail::kTooManyWindowsMessage, "");
    return true;
}

mdiWindow::mdiWindow(frameWindow& frame, std::shared_ptr<TrelmView> view, std::shared_ptr<Document> document,
                     const std::string& title)
    : wxMDIChildFrame(&frame, wxID_ANY, wxString::FromUTF8(title)), mFrame(frame), mDocument(std::move(document)),
      mView(std::move(view))
{
    Bind(wxEVT_CLOSE_WINDOW, &mdiWindow::onClose, this);
    Bind(wxEVT_MENU, &mdiWindow::onCloseCommand, this, kCloseCommand);
    Bind(wxEVT_LEFT_DOWN, &mdiWindow::onButtonDown, this);
    Bind(wxEVT_RIGHT_DOWN, &mdiWindow::onButtonDown, this);
    Bind(wxEVT_MIDDLE_DOWN, &mdiWindow::onButtonDown, this);
    Bind(wxEVT_LEFT_UP, &mdiWindow::onButtonUp, this);
    Bind(wxEVT_RIGHT_UP, &mdiWindow::onButtonUp, this);
    Bind(wxEVT_MIDDLE_UP, &mdiWindow::onButtonUp, this);
    Bind(wxEVT_LEFT_DCLICK, &mdiWindow::onLeftDoubleClick, this);
    Bind(wxEVT_MOTION, &mdiWindow::onMotion, this);
    Bind(wxEVT_MOUSEWHEEL, &mdiWindow::onWheel, this);
    Bind(wxEVT_LEAVE_WINDOW, &mdiWindow::onMouseLeave, this);
    for (const auto& type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                                   wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                                   wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &mdiWindow::onScrollEvent, this);
    Bind(wxEVT_KEY_DOWN, &mdiWindow::onKeyDownEvent, this);
    Bind(wxEVT_KEY_UP, &mdiWindow::onKeyUp, this);
    Bind(wxEVT_SIZE, &mdiWindow::onSizeEvent, this);
    Bind(wxEVT_SET_FOCUS, &mdiWindow::onSetFocus, this);
    Bind(wxEVT_ACTIVATE, &mdiWindow::onActivateEvent, this);
    Bind(wxEVT_PAINT, &mdiWindow::onPaint, this);
    mFrame.registerChildWindow(this);
    if (mView)
        attachView();
}

mdiWindow::~mdiWindow()
{
    if (mViewIsHandler)
        RemoveEventHandler(dynamic_cast<wxEvtHandler*>(mView.get()));
    if (mView)
        mView->setWindow(nullptr);
    if (mRegistered)
        mFrame.unregisterChildWindow(this);
}

void mdiWindow::attachView()
{
    mView->setSharedDocumentPtr(mDocument);
    if (auto* const handler = dynamic_cast<wxEvtHandler*>(mView.get())) {
        // The view's own event table sees the window's events (commands among them) first.
        PushEventHandler(handler);
        mViewIsHandler = true;
    }
    mdiWindow* const active = mFrame.getActiveMdiWindow();
    if (active != nullptr && active != this && active->mView) {
        mView->setLinkedView(active->mView);
        active->mView->setLinkedView(mView);
    }
    applicationManager::registerView(mView);
    mView->setWindow(this);
    mView->setReferenceFloor(-1);
    if (basePlan* const plan = mView->getBasePlanPtr())
        Units::changeUnits(plan->isMetric());
    mView->onWindowCreated();
}

TrelmView& mdiWindow::getView() const
{
    if (!mView)
        NullPointerRaiser::Throw("mView", "MdiWind", __LINE__);
    return *mView;
}

// ---- Mouse

void mdiWindow::onMouseDown(const MouseInfo& mouse)
{
    // A second button pressed during a press is ignored.
    if (MdiWind_detail::heldButtonCount(mouse) > 1)
        return;
    swallowNextRelease = false;
    if (mouse.getButton() == MouseButtonLeft)
        mDoubleClickSeen = false;
    if (mView)
        mView->onMouseDown(mouse);
    if (FindFocus() != this)
        setFocus();
}

void mdiWindow::onMouseUp(const MouseInfo& mouse)
{
    if (MdiWind_detail::heldButtonCount(mouse) > 0) {
        if (mView)
            mView->cancelMousePress(false);
    } else if (swallowNextRelease) {
        swallowNextRelease = false;
        return;
    }
    if (!mView)
        return;
    if (mouse.getButton() == MouseButtonLeft && mDoubleClickSeen) {
        mDoubleClickSeen = false;
        mView->onDoubleClickUp(mouse);
    } else {
        mView->onMouseUp(mouse);
    }
}

void mdiWindow::onButtonDown(wxMouseEvent& event)
{
    MdiWind_detail::handleMessage([&] { onMouseDown(MouseInfo(event, MdiWind_detail::buttonOf(event))); });
}

void mdiWindow::onButtonUp(wxMouseEvent& event)
{
    MdiWind_detail::handleMessage([&] { onMouseUp(MouseInfo(event, MdiWind_detail::buttonOf(event))); });
}

void mdiWindow::onLeftDoubleClick(wxMouseEvent&)
{
    mDoubleClickSeen = true;
}

void mdiWindow::onMotion(wxMouseEvent& event)
{
    MdiWind_detail::handleMessage([&] {
        if (mView)
            mView->onMouseMove(MouseInfo(event, MouseButtonNone));
    });
}

void mdiWindow::onWheel(wxMouseEvent& event)
{
    MdiWind_detail::handleMessage([&] {
        wxPoint const screen = ClientToScreen(event.GetPosition());
        if (mView)
            mView->onMouseWheel(event.GetWheelRotation(), screen.x, screen.y);
        mLastWheelTime = MdiWind_detail::nowMs();
    });
}

void mdiWindow::onMouseLeave(wxMouseEvent& event)
{
    if (mView)
        mView->onMouseLeave();
    event.Skip();
}

// ---- Scrolling and keys

void mdiWindow::onScroll(int code, int position, int orientation)
{
    if (mView && MdiWind_detail::nowMs() - mLastWheelTime > kWheelScrollQuietMs)
        mView->onScroll(code, position, orientation);
}

void mdiWindow::onScrollEvent(wxScrollWinEvent& event)
{
    wxEventType const type = event.GetEventType();
    int code = ScrollEnd;
    if (type == wxEVT_SCROLLWIN_TOP)
        code = ScrollTop;
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        code = ScrollBottom;
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        code = ScrollLineUp;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        code = ScrollLineDown;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        code = ScrollPageUp;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        code = ScrollPageDown;
    else if (type == wxEVT_SCROLLWIN_THUMBTRACK)
        code = ScrollThumbTrack;
    else if (type == wxEVT_SCROLLWIN_THUMBRELEASE)
        code = ScrollThumbPosition;
    MdiWind_detail::handleMessage([&] { onScroll(code, event.GetPosition(), event.GetOrientation()); });
}

int mdiWindow::onKeyDown(int keyCode)
{
    struct KeyScroll
    {
        int key;
        ScrollCode code;
        int orientation;
    };
    static constexpr KeyScroll kKeyScrolls[] = {
        {WXK_PAGEUP, ScrollPageUp, wxVERTICAL}, {WXK_PAGEDOWN, ScrollPageDown, wxVERTICAL},
        {WXK_LEFT, ScrollLineUp, wxHORIZONTAL}, {WXK_RIGHT, ScrollLineDown, wxHORIZONTAL},
        {WXK_UP, ScrollLineUp, wxVERTICAL},     {WXK_DOWN, ScrollLineDown, wxVERTICAL},
    };
    if (!mView || !mView->scrollsWithKeys())
        return 1;
    for (const KeyScroll& scroll : kKeyScrolls) {
        if (scroll.key == keyCode) {
            onScroll(scroll.code, 0, scroll.orientation);
            return 0;
        }
    }
    return 1;
}

void mdiWindow::onKeyDownEvent(wxKeyEvent& event)
{
    int result = 1;
    MdiWind_detail::handleMessage([&] {
        if (mView)
            mView->onKeyDown(event.GetKeyCode());
        result = onKeyDown(event.GetKeyCode());
    });
    if (result != 0)
        event.Skip();
}

void mdiWindow::onKeyUp(wxKeyEvent& event)
{
    MdiWind_detail::handleMessage([&] {
        if (mView)
            mView->onKeyUp(event.GetKeyCode());
    });
    event.Skip();
}

// ---- Size, focus and activation

void mdiWindow::onSizeEvent(wxSizeEvent& event)
{
    MdiWind_detail::handleMessage([&] {
        wxSize const client = GetClientSize();
        if (mView)
            mView->onSize(client.x, client.y);
    });
    event.Skip();
}

void mdiWindow::onSetFocus(wxFocusEvent& event)
{
    MdiWind_detail::handleMessage([&] {
        if (mView)
            mView->onSetFocus();
    });
    event.Skip();
}

void mdiWindow::onActivateChange(bool active)
{
    applicationManager::activateView(mView.get(), active);
    if (active)
        setFocus();
}

void mdiWindow::onActivateEvent(wxActivateEvent& event)
{
    MdiWind_detail::handleMessage([&] {
        if (gFrameWindow == nullptr)
            BadPointerRaiser::Throw("gFrameWindow", "MdiWind", __LINE__);
        if (mView) {
            onActivateChange(event.GetActive());
            mView->onActivate(event.GetActive());
        }
    });
    event.Skip();
}

// ---- Painting

bool mdiWindow::isClientAreaHidden() const
{
    // The frame shows its child windows as tabs: only the selected one is seen.
    return mFrame.GetActiveChild() != this;
}

void mdiWindow::deferRedraw(const tRect<std::int32_t>& rect)
{
    mPendingRect = mPendingRedraw ? MdiWind_detail::united(mPendingRect, rect) : rect;
    mPendingRedraw = true;
}

void mdiWindow::drawView(wxDC& dc, const tRect<std::int32_t>& updateRect)
{
    MdiWind_detail::handleMessage([&] {
        windContext context(*mView, wxSharedDC(&dc, [](wxDC*) {}));
        context.setDeviceClipRect(MdiWind_detail::grown(updateRect, MdiWind_detail::kPaintClipMargin));
        mView->draw(context, updateRect);
    });
}

void mdiWindow::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    tRect<std::int32_t> const updateRect = MdiWind_detail::toRect(GetUpdateRegion().GetBox());
    if (isClientAreaHidden() || (mView && mView->isPainting())) {
        deferRedraw(updateRect);
        return;
    }
    bool const suspended = applicationManager::isRedrawSuspended();
    if (mView) {
        MdiWind_detail::PaintingGuard const painting(*mView);
        if (suspended) {
            deferRedraw(updateRect);
        } else {
            mView->prepareToDraw();
            drawView(dc, updateRect);
        }
    }
    if (mPendingRedraw && !suspended)
        flushPendingRedraw();
    if (mView && !suspended)
        mView->afterDraw();
}

void mdiWindow::flushPendingRedraw()
{
    if (!mPendingRedraw || applicationManager::isRedrawSuspended())
        return;
    if (mView && !mView->isPainting())
        mView->invalidateRect(mPendingRect, true);
    else
        invalidateRect(mPendingRect, false);
    mPendingRedraw = false;
}

// ---- Closing

void mdiWindow::onCloseCommand(wxCommandEvent&)
{
    Close(false);
}

bool mdiWindow::refusesClose()
{
    return !canClose() || mView->refusesClose() || (gFrameWindow != nullptr && gFrameWindow->refusesViewClose(*mView));
}

void mdiWindow::closeWithView()
{
    applicationManager::setRedrawEnabled(false);
    mView->prepareClose();
    if (std::shared_ptr<TrelmView> const linked = mView->getLinkedView()) {
        linked->setLinkedView({});
        mView->setLinkedView({});
    }
    if (mViewIsHandler) {
        RemoveEventHandler(dynamic_cast<wxEvtHandler*>(mView.get()));
        mViewIsHandler = false;
    }
    mFrame.unregisterChildWindow(this);
    mRegistered = false;
    mView->setWindow(nullptr);
    mView.reset();
    // A child window is deleted at once: nothing of this object may be used afterwards.
    Destroy();
    applicationManager::setRedrawEnabled(true);
}

void mdiWindow::onClose(wxCloseEvent& event)
{
    // A close requested while this one is handled is refused.
    auto* const vetoer = new MdiWind_detail::CloseVetoer;
    PushEventHandler(vetoer);
    bool refused = false;
    MdiWind_detail::handleMessage([&] { refused = mView ? refusesClose() : !canClose(); });
    RemoveEventHandler(vetoer);
    delete vetoer;
    if (refused && event.CanVeto()) {
        event.Veto();
        return;
    }
    if (mView) {
        closeWithView();
        return;
    }
    // Unregister at once, so that the frame's menus change before the window is really gone.
    mFrame.unregisterChildWindow(this);
    mRegistered = false;
    event.Skip();
}
