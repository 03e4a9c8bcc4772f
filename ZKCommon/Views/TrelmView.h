#pragma once
// TrelmView: the base of the program's document views (plan, detail, camera views): a view the libraries
// know (TrelmViewBase) that has transforms. The child window that shows a view hands it the window's mouse,
// keyboard, scroll, timer, size, focus, paint and close traffic through the operations below; this base
// ignores that traffic, draws nothing and lets its window close.

#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKCommon/Views/TrelmViewTransformInterface.h"

#include <cstdint>
#include <memory>

class MouseInfo;
class drawingContext;
class wxWindow;

class TrelmView : public TrelmViewBase, public TrelmViewTransformInterface
{
public:
    // ---- Mouse
    virtual void onMouseDown(const MouseInfo&) {}
    virtual void onMouseUp(const MouseInfo&) {}
    // The release of a left double click.
    virtual void onDoubleClickUp(const MouseInfo&) {}
    virtual void onMouseMove(const MouseInfo&) {}
    // Ends the current press; a view that wants the final release dropped tells its child window so.
    virtual void cancelMousePress(bool) {}
    // The wheel turned by `rotation` with the cursor at the screen point.
    virtual void onMouseWheel(int, int, int) {}
    virtual void onMouseLeave() {}

    // ---- Keys, scrolling, timers, size and focus
    // A key went down; `keyData` is the key's code (repeats marked by the caller's data).
    virtual void onKeyDown(long) {}
    virtual void onKeyUp(int) {}
    // A scroll request: the scroll code, the thumb position and the orientation (wxHORIZONTAL, wxVERTICAL).
    virtual void onScroll(int, int, int) {}
    virtual bool scrollsWithKeys() const { return false; }
    virtual void onTimer(int) {}
    virtual void onSize(int, int) {}
    virtual void onActivate(bool) {}
    virtual void onSetFocus() {}
    // The child window of the view was created.
    virtual void onWindowCreated() {}

    // ---- Painting
    virtual void prepareToDraw() {}
    // Draws the part of the view inside the update rectangle (client pixels).
    virtual void draw(drawingContext&, const tRect<std::int32_t>&) {}
    virtual void afterDraw() {}
    // Marks the rectangle (client pixels) to be drawn again through the view's window.
    virtual void invalidateRect(const tRect<std::int32_t>& rect, bool erase);
    // True while the view draws itself.
    bool isPainting() const { return mPainting; }
    void setPainting(bool painting) { mPainting = painting; }

    // ---- Closing
    // True when the view must stay open (an edit that will not end, for example).
    virtual bool refusesClose() { return false; }
    // The last step before the view's window goes.
    virtual void prepareClose() {}
    // A layout view (pages of plans) rather than a model view.
    virtual bool isLayoutView() const { return false; }

    // The view that shows the same document next to this one, or null.
    std::shared_ptr<TrelmView> getLinkedView() const { return mLinkedView.lock(); }
    void setLinkedView(const std::weak_ptr<TrelmView>& view) { mLinkedView = view; }
    // The wxWidgets window of the view's child window, or null.
    wxWindow* getWXWindow() const;

private:
    bool mPainting = false;
    std::weak_ptr<TrelmView> mLinkedView;
};
