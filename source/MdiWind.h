#pragma once
// A document window inside the main frame. It keeps its document open while it lives, tells the frame when it
// opens and closes, and owns the view it shows: mouse, keyboard, scroll, size, focus, activation, paint and
// close traffic reach the view only through this window. While redrawing is suspended, or the window is not
// the one shown, it collects the areas to draw and draws them later.

#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Window/coreWindow.h"

#include <wx/mdi.h>

#include <cstdint>
#include <memory>
#include <string>

class Document;
class MouseInfo;
class TrelmView;
class frameWindow;

class mdiWindow : public wxMDIChildFrame, public coreWindow
{
public:
    // The command that closes the window.
    static constexpr int kCloseCommand = 115;
    // Scroll-bar messages that arrive this soon after a wheel turn are the wheel's own and are dropped.
    static constexpr std::int64_t kWheelScrollQuietMs = 100;
    // The scroll codes the views expect.
    enum ScrollCode
    {
        ScrollLineUp = 0,
        ScrollLineDown = 1,
        ScrollPageUp = 2,
        ScrollPageDown = 3,
        ScrollThumbPosition = 4,
        ScrollThumbTrack = 5,
        ScrollTop = 6,
        ScrollBottom = 7,
        ScrollEnd = 8,
    };

    // The window shows `view` (may be null: a window without a view) of `document`; the view is entered with
    // the application (check canOpenAnotherWindow first: beyond its limit that throws) and linked with the
    // view of the active window.
    mdiWindow(frameWindow& frame, std::shared_ptr<TrelmView> view, std::shared_ptr<Document> document,
              const std::string& title);
    ~mdiWindow() override;
    using wxMDIChildFrame::Show;

    Document& getDocument() const { return *mDocument; }
    const std::shared_ptr<Document>& getDocumentPointer() const { return mDocument; }
    // The view; throws when the window holds none.
    TrelmView& getView() const;
    bool hasView() const { return mView != nullptr; }

    // Draws the deferred area now, unless redrawing is suspended.
    void flushPendingRedraw();
    bool hasPendingRedraw() const { return mPendingRedraw; }
    const tRect<std::int32_t>& getPendingRect() const { return mPendingRect; }
    // Whether painting must wait: the window is not the one the frame shows.
    bool isClientAreaHidden() const;
    // The view asks for the release that ends a cancelled press to be dropped.
    static void setSwallowNextRelease(bool swallow) { swallowNextRelease = swallow; }

    // ---- Traffic, as the platform's events deliver it
    void onMouseDown(const MouseInfo& mouse);
    void onMouseUp(const MouseInfo& mouse);
    // A scroll request (ScrollCode, thumb position, wxHORIZONTAL or wxVERTICAL).
    void onScroll(int code, int position, int orientation);
    // 0 when the key was used (the arrow and page keys scroll a view that scrolls with keys), else 1.
    virtual int onKeyDown(int keyCode);

protected:
    // Asked first when the window is to close.
    virtual bool canClose() { return true; }
    // The window became active or inactive.
    virtual void onActivateChange(bool active);

private:
    void attachView();
    void onButtonDown(wxMouseEvent& event);
    void onButtonUp(wxMouseEvent& event);
    void onLeftDoubleClick(wxMouseEvent& event);
    void onMotion(wxMouseEvent& event);
    void onWheel(wxMouseEvent& event);
    void onMouseLeave(wxMouseEvent& event);
    void onScrollEvent(wxScrollWinEvent& event);
    void onKeyDownEvent(wxKeyEvent& event);
    void onKeyUp(wxKeyEvent& event);
    void onSizeEvent(wxSizeEvent& event);
    void onSetFocus(wxFocusEvent& event);
    void onActivateEvent(wxActivateEvent& event);
    void onPaint(wxPaintEvent& event);
    void onCloseCommand(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);
    bool refusesClose();
    void closeWithView();
    void drawView(wxDC& dc, const tRect<std::int32_t>& updateRect);
    void deferRedraw(const tRect<std::int32_t>& rect);

    frameWindow& mFrame;
    std::shared_ptr<Document> mDocument;
    std::shared_ptr<TrelmView> mView;
    bool mViewIsHandler = false;
    bool mRegistered = true;
    tRect<std::int32_t> mPendingRect;
    bool mPendingRedraw = false;
    bool mDoubleClickSeen = false;
    std::int64_t mLastWheelTime = 0;

    static bool swallowNextRelease;
};

// Whether no further view may open; says so (272012035) when that is the case.
bool tooManyWindowsOpen();
