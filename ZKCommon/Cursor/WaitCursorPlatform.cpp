// The wxWidgets side of the process-wide wait-cursor manager.

#include "ZKCommon/Cursor/WaitCursorEventFilter.h"
#include "ZKCommon/Cursor/WaitCursorManager.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <atomic>

namespace wait_cursor_detail {

// Menus open on the user-interface thread; the watchdog reads the count.
std::atomic<int> openMenus{0};

bool pingUIThread()
{
    wxAppConsole* app = wxTheApp;
    if (app == nullptr)
        return false;
    app->CallAfter([] { WaitCursorManager::getWaitCursorManager().wakeUp(); });
    return true;
}

void setWxBusyCursor(bool busy)
{
    if (wxTheApp == nullptr || !wxTheApp->IsGUI())
        return;
    if (busy)
        wxBeginBusyCursor();
    else
        wxEndBusyCursor();
}

WaitCursorManager::Platform wxPlatform()
{
    WaitCursorManager::Platform platform;
    platform.isInMenuOrMoveLoop = [] { return openMenus.load() > 0; };
    platform.ping = pingUIThread;
    platform.setBusyCursor = setWxBusyCursor;
    return platform;
}

} // namespace wait_cursor_detail

WaitCursorManager& WaitCursorManager::getWaitCursorManager()
{
    static WaitCursorManager manager(wait_cursor_detail::wxPlatform());
    return manager;
}

int WaitCursorEventFilter::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MENU_OPEN)
        ++wait_cursor_detail::openMenus;
    else if (type == wxEVT_MENU_CLOSE && wait_cursor_detail::openMenus > 0)
        --wait_cursor_detail::openMenus;
    WaitCursorManager::getWaitCursorManager().wakeUp();
    return Event_Skip;
}
