#include "source/windowItem.h"

#include "source/modalDialog.h"

#include "ZKCommon/Window/coreWindow.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/window.h>

namespace windowItem_detail {

// The private notices of the dialogs; the code is the notice.
wxDEFINE_EVENT(EVT_ITEM_NOTICE, wxCommandEvent);

// The item's own window when no class is named.
class ItemWindow : public wxWindow
{
public:
    ItemWindow(wxWindow* parent, int id, const wxPoint& position, const wxSize& size, long style,
               const wxString& title)
        : wxWindow(parent, id, position, size, style, title)
    {
        SetBackgroundColour(*wxWHITE);
    }
};

wxItemContainer* comboEntries(wxWindow* window)
{
    if (dynamic_cast<wxComboBox*>(window) || dynamic_cast<wxChoice*>(window))
        return dynamic_cast<wxItemContainer*>(window);
    return nullptr;
}

} // namespace windowItem_detail

void sendItemNotice(wxWindow& control, int notice)
{
    wxCommandEvent event(windowItem_detail::EVT_ITEM_NOTICE, control.GetId());
    event.SetInt(notice);
    event.SetEventObject(&control);
    // The notice is for the item on this control only, never for its parents.
    event.StopPropagation();
    if (notice == NoticeDeferred)
        control.GetEventHandler()->AddPendingEvent(event);
    else
        control.GetEventHandler()->ProcessEvent(event);
}

// Pushed onto the item's window: passes the window's events to the item's operations and lets the window
// handle them afterwards, unless the item took a key.
class windowItem::EventForwarder : public wxEvtHandler
{
public:
    explicit EventForwarder(windowItem& item) : mItem(item)
    {
        Bind(windowItem_detail::EVT_ITEM_NOTICE, &EventForwarder::onNotice, this);
        Bind(wxEVT_SIZE, &EventForwarder::onSize, this);
        Bind(wxEVT_KEY_DOWN, &EventForwarder::onKeyDown, this);
        Bind(wxEVT_LEFT_DOWN, &EventForwarder::onLeftDown, this);
        Bind(wxEVT_LEFT_DCLICK, &EventForwarder::onLeftDoubleClick, this);
        Bind(wxEVT_LEFT_UP, &EventForwarder::onLeftUp, this);
        Bind(wxEVT_SET_FOCUS, &EventForwarder::onSetFocus, this);
        Bind(wxEVT_KILL_FOCUS, &EventForwarder::onKillFocus, this);
        Bind(wxEVT_DESTROY, &EventForwarder::onDestroy, this);
    }

    void bindPaint() { Bind(wxEVT_PAINT, &EventForwarder::onPaint, this); }

private:
    bool isOwnEvent(const wxEvent& event) const { return event.GetEventObject() == mItem.mWindow; }

    void onNotice(wxCommandEvent& event)
    {
        if (!isOwnEvent(event)) {
            event.Skip();
            return;
        }
        switch (event.GetInt()) {
        case NoticeClicked:
            mItem.onClickedNotice();
            break;
        case NoticeDeferred:
            mItem.onDeferredNotice();
            break;
        case NoticeKillFocus:
            mItem.onKillFocusNotice();
            break;
        case NoticeValueChanged:
            mItem.onValueChangedNotice();
            break;
        default:
            event.Skip();
        }
    }

    void onSize(wxSizeEvent& event)
    {
        event.Skip();
        mItem.onSize(event.GetSize().x, event.GetSize().y);
    }

    void onKeyDown(wxKeyEvent& event)
    {
        if (mItem.onKeyDown(event.GetKeyCode()) == 0)
            event.Skip();
    }

    static int keyState(const wxMouseEvent& event)
    {
        return (event.LeftIsDown() ? 0x1 : 0) | (event.RightIsDown() ? 0x2 : 0) | (event.ShiftDown() ? 0x4 : 0) |
               (event.ControlDown() ? 0x8 : 0) | (event.MiddleIsDown() ? 0x10 : 0);
    }

    void onLeftDown(wxMouseEvent& event)
    {
        event.Skip();
        mItem.onLeftDown(keyState(event), event.GetX(), event.GetY(), 0);
    }

    void onLeftDoubleClick(wxMouseEvent& event)
    {
        event.Skip();
        mItem.onLeftDown(keyState(event), event.GetX(), event.GetY(), 1);
    }

    void onLeftUp(wxMouseEvent& event)
    {
        event.Skip();
        mItem.onLeftUp(keyState(event), event.GetX(), event.GetY(), 0);
    }

    void onSetFocus(wxFocusEvent& event)
    {
        event.Skip();
        mItem.onSetFocus();
    }

    void onKillFocus(wxFocusEvent& event)
    {
        event.Skip();
        mItem.onKillFocus(event.GetWindow());
    }

    void onPaint(wxPaintEvent&)
    {
        wxPaintDC dc(mItem.mWindow);
        mItem.beforePaint();
        mItem.onPaint(dc);
        mItem.afterPaint();
    }

    void onDestroy(wxWindowDestroyEvent& event)
    {
        event.Skip();
        if (!isOwnEvent(event))
            return;
        mItem.onDestroy();
        mItem.releaseWindow();
    }

    windowItem& mItem;
};

windowItem::windowItem() = default;

windowItem::windowItem(coreWindow* parent, const char* className, const std::string& title, int controlId, int style)
    : mParentWindow(parent), mClassName(className != nullptr ? className : kDefaultClassName), mTitle(title),
      mControlId(controlId), mStyle(style)
{
}

windowItem::windowItem(modalDialog& dialog, int controlId)
{
    attach(dialog, controlId);
}

windowItem::~windowItem()
{
    if (mWindow == nullptr)
        return;
    wxWindow* const window = mWindow;
    bool const own = mAttachedWindow == nullptr;
    releaseWindow();
    if (own)
        delete window;
}

void windowItem::attach(modalDialog& dialog, int controlId)
{
    releaseWindow();
    mDialog = &dialog;
    mParentWindow = modalDialog::asCoreWindow(&dialog);
    mControlId = controlId;
    mAttachedWindow = dialog.getItemHandle(controlId, -1);
    if (mAttachedWindow != nullptr)
        createWindow();
}

void windowItem::createWindow()
{
    if (mAttachedWindow != nullptr) {
        bindWindow(mAttachedWindow);
        onCreate();
        return;
    }
    wxWindow* const parent = mParentWindow != nullptr ? mParentWindow->getWXWindowPtr() : nullptr;
    if (parent == nullptr || mWindow != nullptr)
        return;
    long const style = mStyle != 0 ? wxBORDER_SUNKEN : (wxBORDER_NONE | wxCLIP_CHILDREN);
    wxPoint const position(mBounds.x, mBounds.y);
    wxSize const size(mBounds.width, mBounds.height);
    wxWindow* window = nullptr;
    if (mClassName != kDefaultClassName) {
        wxClassInfo const* info = wxClassInfo::FindClass(wxString(mClassName));
        window = info != nullptr ? dynamic_cast<wxWindow*>(info->CreateObject()) : nullptr;
        if (window != nullptr)
            window->Create(parent, mControlId, position, size, style, wxString::FromUTF8(mTitle));
    }
    if (window == nullptr)
        window = new windowItem_detail::ItemWindow(parent, mControlId, position, size, style,
                                                   wxString::FromUTF8(mTitle));
    bindWindow(window);
    mForwarder->bindPaint();
    onCreate();
}

void windowItem::onPaint(wxDC&) {}

void windowItem::onSize(int, int) {}

int windowItem::onKeyDown(int)
{
    return 0;
}

void windowItem::onLeftDown(int, int, int, int) {}

void windowItem::onLeftUp(int, int, int, int) {}

int windowItem::onKillFocus(wxWindow*)
{
    return 0;
}

void windowItem::bindWindow(wxWindow* window)
{
    if (mWindow == window)
        return;
    releaseWindow();
    if (window == nullptr)
        return;
    mWindow = window;
    mForwarder = std::make_unique<EventForwarder>(*this);
    mWindow->PushEventHandler(mForwarder.get());
}

void windowItem::releaseWindow()
{
    if (mWindow != nullptr && mForwarder != nullptr)
        mWindow->RemoveEventHandler(mForwarder.get());
    mWindow = nullptr;
    if (mForwarder != nullptr) {
        // A handler may be releasing itself from inside one of its own events: delete it once that is over.
        EventForwarder* const forwarder = mForwarder.release();
        forwarder->SetEvtHandlerEnabled(false);
        wxTheApp != nullptr ? wxTheApp->ScheduleForDestruction(forwarder) : delete forwarder;
    }
}

void windowItem::postDeferredNotice()
{
    if (mWindow != nullptr)
        sendItemNotice(*mWindow, NoticeDeferred);
}

void windowItem::setBounds(int x, int y, int width, int height)
{
    mBounds = {x, y, width, height};
}

void windowItem::resetCombo()
{
    if (wxItemContainer* const entries = windowItem_detail::comboEntries(mWindow))
        entries->Clear();
}

int windowItem::getComboCount() const
{
    wxItemContainer* const entries = windowItem_detail::comboEntries(mWindow);
    return entries != nullptr ? static_cast<int>(entries->GetCount()) : 0;
}

void windowItem::setComboSelection(int index)
{
    if (wxItemContainer* const entries = windowItem_detail::comboEntries(mWindow))
        entries->SetSelection(index >= 0 && index < static_cast<int>(entries->GetCount()) ? index : wxNOT_FOUND);
}

int windowItem::getComboSelection() const
{
    wxItemContainer* const entries = windowItem_detail::comboEntries(mWindow);
    return entries != nullptr ? entries->GetSelection() : -1;
}

std::int32_t windowItem::getComboItemData(int index) const
{
    wxItemContainer* const entries = windowItem_detail::comboEntries(mWindow);
    if (entries == nullptr || index < 0 || index >= static_cast<int>(entries->GetCount()) ||
        !entries->HasClientUntypedData())
        return 0;
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(entries->GetClientData(index)));
}

bool windowItem::selectComboData(std::int32_t data)
{
    for (int index = 0; index < getComboCount(); ++index) {
        if (getComboItemData(index) == data) {
            setComboSelection(index);
            return true;
        }
    }
    return false;
}
