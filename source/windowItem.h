#pragma once
// windowItem: the program's object for one control of a dialog. It either takes over a control of a dialog
// resource (its event handler is pushed onto the control, so it sees the control's events before the control
// does) or creates a child window of its own. Derived items (the property controls, the dialog items, the
// preview windows) override the virtual operations that the events reach. A dialog tells the item of a
// control about the control's notifications through private notices (sendItemNotice).

#include <cstdint>
#include <memory>
#include <string>

class coreWindow;
class modalDialog;
class wxDC;
class wxWindow;

// The notices a dialog sends to the item of a control (the deferred one an item posts to itself).
enum WindowItemNotice
{
    NoticeClicked = 0x805B,
    NoticeDeferred = 0x805C,
    NoticeKillFocus = 0x805D,
    NoticeValueChanged = 0x805E,
};

// Sends the notice to the item on the control (nothing when none is); the deferred notice is queued, the
// others are handled at once.
void sendItemNotice(wxWindow& control, int notice);

class windowItem
{
public:
    // The window class of an item's own window when none is named.
    static constexpr const char* kDefaultClassName = "windowItemClass";

    // No window yet; attach or createWindow gives it one.
    windowItem();
    // A window of its own, made by createWindow: a null class name means kDefaultClassName; style 0 is a
    // plain visible child, any other style adds a sunken client edge.
    windowItem(coreWindow* parent, const char* className, const std::string& title, int controlId, int style);
    // Takes over the control of the dialog's current page.
    windowItem(modalDialog& dialog, int controlId);
    // Destroys a window of its own; gives an attached control back untouched.
    virtual ~windowItem();
    windowItem(const windowItem&) = delete;
    windowItem& operator=(const windowItem&) = delete;

    // Takes over the control of that identifier on the dialog's current page (a missing control leaves the
    // item without a window).
    virtual void attach(modalDialog& dialog, int controlId);
    // The item's window exists: after attach, and when its own window was created.
    virtual void onCreate() {}
    // Binds an attached control again, or creates the item's own window in the parent at `bounds`.
    virtual void createWindow();
    // Painting of an item's own window: before, with a context on the window, after.
    virtual void beforePaint() {}
    virtual void onPaint(wxDC& dc);
    virtual void afterPaint() {}
    virtual void onSize(int width, int height);
    // A key went down in the window; non-zero means handled (the control does not see the key).
    virtual int onKeyDown(int keyCode);
    // The left button went down (doubleClick 1 for a double click) or up; x and y in client pixels.
    virtual void onLeftDown(int keyState, int x, int y, int doubleClick);
    virtual void onLeftUp(int keyState, int x, int y, int flag);
    virtual void onSetFocus() {}
    // The window lost the focus to `gettingFocus` (may be null).
    virtual int onKillFocus(wxWindow* gettingFocus);
    // The window is being destroyed; the item is without a window afterwards.
    virtual void onDestroy() {}
    // The notices of the dialog, and the deferred notice the item posted to itself.
    virtual void onValueChangedNotice() {}
    virtual void onKillFocusNotice() {}
    virtual void onClickedNotice() {}
    virtual void onDeferredNotice() {}

    wxWindow* getWindow() const { return mWindow; }
    int getControlId() const { return mControlId; }
    bool isAttachedControl() const { return mAttachedWindow != nullptr; }
    // The dialog the item was attached to, or null.
    modalDialog* getDialog() const { return mDialog; }
    // Queues the deferred notice for this item's window.
    void postDeferredNotice();
    // Where a window of its own is created (parent client pixels).
    void setBounds(int x, int y, int width, int height);

    // Shortcuts on the item's own combo box (or choice); 0, -1 or nothing for another control.
    void resetCombo();
    int getComboCount() const;
    void setComboSelection(int index);
    int getComboSelection() const;
    std::int32_t getComboItemData(int index) const;
    // Selects the first entry whose item data is `data`; false (selection kept) when none is.
    bool selectComboData(std::int32_t data);

private:
    class EventForwarder;
    friend class EventForwarder;

    void bindWindow(wxWindow* window);
    void releaseWindow();

    struct Bounds
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    Bounds mBounds;
    coreWindow* mParentWindow = nullptr;
    std::string mClassName;
    std::string mTitle;
    int mControlId = -1;
    int mStyle = 0;
    wxWindow* mAttachedWindow = nullptr;
    wxWindow* mWindow = nullptr;
    modalDialog* mDialog = nullptr;
    std::unique_ptr<EventForwarder> mForwarder;
};
