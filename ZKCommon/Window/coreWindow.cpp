#include "ZKCommon/Window/coreWindow.h"

#include "ZKCommon/Error/MessagingSystem.h"

#include <wx/dcclient.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <stdexcept>

namespace core_window_detail {

const char* const sourcePath = "ZKCommon/Window/coreWindow";
constexpr int constReferenceLine = 47;
constexpr int pointerLine = 48;
constexpr int referenceLine = 49;
constexpr int rawMessageLine = 60;

wxWindow& requireWindow(const wxWindow* window, int line)
{
    if (window == nullptr)
    {
        error::assertionFailed(sourcePath, line, "wxWind != NULL");
        throw std::logic_error("coreWindow is not a wxWindow");
    }
    return const_cast<wxWindow&>(*window);
}

wxTopLevelWindow* topLevel(wxWindow* window)
{
    return dynamic_cast<wxTopLevelWindow*>(window);
}

void reportRawMessage()
{
    error::assertionFailed(sourcePath, rawMessageLine, "no raw window messages");
}

void postMenuCommand(wxWindow& window, int id)
{
    auto* event = new wxCommandEvent(wxEVT_MENU, id);
    event->SetEventObject(&window);
    window.GetEventHandler()->QueueEvent(event);
}

} // namespace core_window_detail

const wxEventTable* coreWindow::getEventTable() const
{
    return nullptr;
}

const wxWindow* coreWindow::findWXWindow() const
{
    return dynamic_cast<const wxWindow*>(this);
}

wxWindow* coreWindow::nativeWindow() const
{
    const wxWindow* window = findWXWindow();
    return window != nullptr && window->GetHandle() != nullptr ? const_cast<wxWindow*>(window) : nullptr;
}

wxWindow& coreWindow::getWXWindow()
{
    return core_window_detail::requireWindow(findWXWindow(), core_window_detail::referenceLine);
}

const wxWindow& coreWindow::getWXWindow() const
{
    return core_window_detail::requireWindow(findWXWindow(), core_window_detail::constReferenceLine);
}

wxWindow* coreWindow::getWXWindowPtr()
{
    const wxWindow* window = findWXWindow();
    if (window == nullptr)
        error::assertionFailed(core_window_detail::sourcePath, core_window_detail::pointerLine, "wxWind != NULL");
    return const_cast<wxWindow*>(window);
}

coreWindow::NativeHandle coreWindow::getWindowHandle() const
{
    const wxWindow* window = findWXWindow();
    return window != nullptr ? static_cast<NativeHandle>(window->GetHandle()) : nullptr;
}

bool coreWindow::isValid() const
{
    return getWindowHandle() != nullptr;
}

void coreWindow::setFocus()
{
    getWXWindow().SetFocus();
}

void coreWindow::invalidate()
{
    if (wxWindow* window = nativeWindow())
        window->Refresh(false);
}

void coreWindow::invalidateRect(const tRect<std::int32_t>& rect, bool erase)
{
    if (wxWindow* window = nativeWindow())
        window->RefreshRect(wxRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), erase);
}

void coreWindow::_clientToScreen(wxPoint& point) const
{
    point = getWXWindow().ClientToScreen(point);
}

void coreWindow::_screenToClient(wxPoint& point) const
{
    point = getWXWindow().ScreenToClient(point);
}

bool coreWindow::contextualMenu(wxMenu*, const tPoint<std::int32_t>&, bool)
{
    return false;
}

bool coreWindow::contextualMenu(const tPoint<std::int32_t>&, bool)
{
    return false;
}

void coreWindow::destroyWindow()
{
    if (wxWindow* window = nativeWindow())
        window->Destroy();
}

void coreWindow::setWindowPos(wxWindow* after, int x, int y, int width, int height, unsigned flags)
{
    wxWindow* window = nativeWindow();
    if (window == nullptr)
        return;
    const wxRect current = window->GetRect();
    const wxPoint place = (flags & NoMove) != 0 ? current.GetPosition() : wxPoint(x, y);
    const wxSize size = (flags & NoSize) != 0 ? current.GetSize() : wxSize(width, height);
    window->SetSize(wxRect(place, size));
    if ((flags & NoZOrder) == 0 && after == nullptr)
        window->Raise();
    if ((flags & ShowWindowFlag) != 0)
        window->Show();
    if ((flags & HideWindowFlag) != 0)
        window->Hide();
}

void coreWindow::moveWindow(int x, int y, int width, int height, bool repaint)
{
    wxWindow* window = nativeWindow();
    if (window == nullptr)
        return;
    window->SetSize(x, y, width, height);
    if (repaint)
        window->Refresh();
}

void coreWindow::showWindow(int showCommand)
{
    wxWindow* window = nativeWindow();
    if (window == nullptr)
        return;
    if (showCommand == ShowHide)
    {
        window->Hide();
        return;
    }
    window->Show();
    wxTopLevelWindow* frame = core_window_detail::topLevel(window);
    if (frame == nullptr)
        return;
    switch (showCommand)
    {
    case ShowMinimized:
    case Minimize:
    case ShowMinimizedNoActivate:
        frame->Iconize(true);
        break;
    case ShowMaximized:
        frame->Maximize(true);
        break;
    case ShowNormal:
    case Restore:
        frame->Iconize(false);
        frame->Maximize(false);
        break;
    default:
        break;
    }
}

void coreWindow::hideWindow()
{
    if (wxWindow* window = nativeWindow())
        window->Hide();
}

void coreWindow::validateRect(const tRect<std::int32_t>*)
{
    // GTK paints every invalid area it was told of; there is nothing to withdraw.
}

std::unique_ptr<wxDC> coreWindow::getDC()
{
    wxWindow* window = nativeWindow();
    if (window == nullptr)
        return nullptr;
    return std::make_unique<wxClientDC>(window);
}

void coreWindow::releaseDC(std::unique_ptr<wxDC> dc)
{
    dc.reset();
}

bool coreWindow::isIconic() const
{
    wxTopLevelWindow* frame = core_window_detail::topLevel(nativeWindow());
    return frame != nullptr && frame->IsIconized();
}

bool coreWindow::isZoomed() const
{
    wxTopLevelWindow* frame = core_window_detail::topLevel(nativeWindow());
    return frame != nullptr && frame->IsMaximized();
}

void coreWindow::enableWindow()
{
    setWindowEnabled(true);
}

void coreWindow::disableWindow()
{
    setWindowEnabled(false);
}

void coreWindow::setWindowEnabled(bool enabled)
{
    getWXWindow().Enable(enabled);
}

bool coreWindow::isWindowEnabled() const
{
    return getWXWindow().IsEnabled();
}

void coreWindow::updateWindow()
{
    getWXWindow().Update();
}

bool coreWindow::isVisible() const
{
    return nativeWindow() != nullptr && getWXWindow().IsShownOnScreen();
}

bool coreWindow::sendCommand(int id)
{
    wxWindow& window = getWXWindow();
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(&window);
    return window.ProcessWindowEvent(event);
}

bool coreWindow::postCommand(int id)
{
    wxWindow* window = nativeWindow();
    if (window == nullptr)
        return false;
    core_window_detail::postMenuCommand(*window, id);
    return true;
}

std::int32_t coreWindow::sendMessage(std::uint32_t, std::uint32_t, std::int32_t) const
{
    core_window_detail::reportRawMessage();
    return 0;
}

std::int32_t coreWindow::postMessage(std::uint32_t, std::uint32_t, std::int32_t) const
{
    core_window_detail::reportRawMessage();
    return 0;
}

std::int32_t coreWindow::setWindowLong(int, std::int32_t)
{
    core_window_detail::reportRawMessage();
    return 0;
}

std::int32_t coreWindow::getWindowLong(int) const
{
    core_window_detail::reportRawMessage();
    return 0;
}

void coreWindow::setParent(coreWindow* parent)
{
    getWXWindow().Reparent(parent != nullptr ? parent->getWXWindowPtr() : nullptr);
}

void coreWindow::setFont(const wxFont& font)
{
    wxWindow& window = getWXWindow();
    window.SetFont(font);
    window.Refresh();
}

wxFont coreWindow::getFont() const
{
    return getWXWindow().GetFont();
}

void coreWindow::clientToScreen(wxPoint& point) const
{
    _clientToScreen(point);
}

void coreWindow::screenToClient(wxPoint& point) const
{
    _screenToClient(point);
}
