// coreWindow: command-handler look-up, window text and rectangles, packed-point and rectangle conversions,
// activation, capturing the client area and the covering tests.
#include "ZKCommon/Window/coreWindow.h"

#include "ZKCommon/Cursor/WaitCursorManager.h"
#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Imaging/imageObj.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <cstdlib>
#include <vector>

namespace core_window_ext_detail {

const char* const sourcePath = "ZKCommon/Window/coreWindowExtensions";
constexpr int clientRectLine = 70;
constexpr int coveredLine = 120;

bool entryCovers(const wxEventTableEntry& entry, int id)
{
    if (entry.m_eventType != wxEVT_MENU)
        return false;
    if (entry.m_lastId == wxID_ANY)
        return entry.m_id == id;
    return entry.m_id <= id && id <= entry.m_lastId;
}

std::int32_t packPoint(const wxPoint& point)
{
    const auto x = static_cast<std::uint16_t>(static_cast<std::int16_t>(point.x));
    const auto y = static_cast<std::uint16_t>(static_cast<std::int16_t>(point.y));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) | (static_cast<std::uint32_t>(y) << 16));
}

wxPoint unpackPoint(std::int32_t packed)
{
    const auto bits = static_cast<std::uint32_t>(packed);
    return {static_cast<std::int16_t>(bits & 0xFFFFu), static_cast<std::int16_t>(bits >> 16)};
}

// The client area of a window in screen coordinates.
wxRect screenClientRect(const wxWindow& window)
{
    return wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
}

// Shown and opaque: a window with a transparent background (the style, or a class that says so) is what a
// layered window is here.
bool countsAsCovering(const wxWindow& window)
{
    return window.IsShown() && window.GetBackgroundStyle() != wxBG_STYLE_TRANSPARENT &&
           !const_cast<wxWindow&>(window).HasTransparentBackground();
}

// Every shown window that lies above `window`, nearest first: siblings after it in its parent's child list,
// level by level up to (not including) `stopAt`, then the program's other shown top-level windows.
std::vector<const wxWindow*> windowsAbove(const wxWindow& window, const wxWindow* stopAt)
{
    std::vector<const wxWindow*> above;
    const wxWindow* level = &window;
    while (level != nullptr && !level->IsTopLevel())
    {
        const wxWindow* parent = level->GetParent();
        if (parent == nullptr || parent == stopAt)
            return above;
        const wxWindowList& siblings = parent->GetChildren();
        auto node = siblings.Find(const_cast<wxWindow*>(level));
        for (node = node != nullptr ? node->GetNext() : nullptr; node != nullptr; node = node->GetNext())
            if (!node->GetData()->IsTopLevel())
                above.push_back(node->GetData());
        level = parent;
    }
    for (const wxWindow* topLevel : wxTopLevelWindows)
        if (topLevel != level && topLevel != stopAt)
            above.push_back(topLevel);
    return above;
}

// Restores the wait cursor's idle test on every way out.
class IdleCheckSuspension
{
public:
    IdleCheckSuspension() : mPrevious(WaitCursorManager::getWaitCursorManager().getCheckForIdle())
    {
        WaitCursorManager::getWaitCursorManager().setCheckForIdle(false);
    }
    ~IdleCheckSuspension() { WaitCursorManager::getWaitCursorManager().setCheckForIdle(mPrevious); }
    IdleCheckSuspension(const IdleCheckSuspension&) = delete;
    IdleCheckSuspension& operator=(const IdleCheckSuspension&) = delete;

private:
    bool mPrevious;
};

} // namespace core_window_ext_detail

bool coreWindow::tableHasCommandHandler(const wxEventTable& table, int id)
{
    for (const wxEventTableEntry* entry = table.entries; entry != nullptr && entry->m_fn != nullptr; ++entry)
        if (core_window_ext_detail::entryCovers(*entry, id))
            return true;
    return false;
}

bool coreWindow::hasWxCommandHandler(int id) const
{
    for (const wxEventTable* table = getEventTable(); table != nullptr; table = table->baseTable)
        if (tableHasCommandHandler(*table, id))
            return true;
    return false;
}

void coreWindow::setLocation(int x, int y)
{
    if (wxWindow* window = nativeWindow())
        window->Move(x, y);
}

void coreWindow::setWindowText(const char* text)
{
    if (wxWindow* window = nativeWindow())
        window->SetLabel(StringUtils::toWXString(text != nullptr ? text : ""));
}

void coreWindow::setText(const std::string& text)
{
    setWindowText(text.c_str());
}

std::string coreWindow::getText() const
{
    const wxWindow* window = nativeWindow();
    if (window == nullptr)
        return {};
    return std::string(window->GetLabel().utf8_str());
}

bool coreWindow::getClientRect(RECT* rect) const
{
    if (rect == nullptr)
    {
        error::assertionFailed(core_window_ext_detail::sourcePath, core_window_ext_detail::clientRectLine,
                               "r != NULL");
        return false;
    }
    const wxWindow* window = nativeWindow();
    if (window == nullptr)
        return false;
    const wxSize size = window->GetClientSize();
    *rect = RECT{0, 0, size.x, size.y};
    return rect->top < rect->bottom && rect->left < rect->right;
}

tRect<std::int32_t> coreWindow::getClientRect() const
{
    RECT rect;
    if (!getClientRect(&rect))
        return {};
    return {rect.left, rect.top, rect.right, rect.bottom};
}

tRect<std::int32_t> coreWindow::getWindowRect() const
{
    const wxWindow* window = nativeWindow();
    if (window == nullptr)
        return {};
    const wxRect rect = window->GetRect();
    return {rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}

void coreWindow::setBrush(const gdi::Brush* brush)
{
    wxWindow* window = nativeWindow();
    if (window == nullptr || brush == nullptr)
        return;
    const std::uint32_t colour = brush->description().lbColor;
    window->SetBackgroundColour(wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

void coreWindow::activateWindow()
{
    wxWindow* window = nativeWindow();
    if (window == nullptr)
        return;
    if (auto* topLevel = dynamic_cast<wxTopLevelWindow*>(window); topLevel != nullptr && !topLevel->IsMaximized())
        topLevel->Restore();
    window->Raise();
}

std::int32_t coreWindow::clientToScreen(std::int32_t packedPoint) const
{
    wxPoint point = core_window_ext_detail::unpackPoint(packedPoint);
    _clientToScreen(point);
    return core_window_ext_detail::packPoint(point);
}

std::int32_t coreWindow::screenToClient(std::int32_t packedPoint) const
{
    wxPoint point = core_window_ext_detail::unpackPoint(packedPoint);
    _screenToClient(point);
    return core_window_ext_detail::packPoint(point);
}

RECT coreWindow::clientToScreen(RECT rect) const
{
    wxPoint topLeft(rect.left, rect.top);
    wxPoint bottomRight(rect.right, rect.bottom);
    _clientToScreen(topLeft);
    _clientToScreen(bottomRight);
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

tRect<std::int32_t> coreWindow::screenToClient(const tRect<std::int32_t>& rect) const
{
    wxPoint topLeft(rect.left, rect.top);
    wxPoint bottomRight(rect.right, rect.bottom);
    _screenToClient(topLeft);
    _screenToClient(bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

wxRect coreWindow::clientToScreen(const wxRect& rect) const
{
    const RECT converted = clientToScreen(RECT{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height});
    return wxRect(converted.left, converted.top, converted.right - converted.left, converted.bottom - converted.top);
}

tRect<std::int32_t> coreWindow::clientToScreen(const tRect<std::int32_t>& rect) const
{
    const wxRect converted =
        clientToScreen(wxRect(rect.left, rect.top, rect.right - rect.left, std::abs(rect.bottom - rect.top)));
    return {converted.x, converted.y, converted.x + converted.width, converted.y + converted.height};
}

tPoint<std::int32_t> coreWindow::clientToScreen(const tPoint<std::int32_t>& point) const
{
    wxPoint converted(point.x, point.y);
    _clientToScreen(converted);
    return {converted.x, converted.y};
}

tPoint<std::int32_t> coreWindow::screenToClient(const tPoint<std::int32_t>& point) const
{
    wxPoint converted(point.x, point.y);
    _screenToClient(converted);
    return {converted.x, converted.y};
}

std::unique_ptr<imageObj> coreWindow::captureImage(wxDC& dc, const wxRect& rect, bool update)
{
    core_window_ext_detail::IdleCheckSuspension idleCheckOff;
    if (update)
        if (wxWindow* window = nativeWindow())
            window->Update();
    if (rect.width <= 0 || rect.height <= 0)
        return std::make_unique<imageObj>();
    wxBitmap bitmap(rect.width, rect.height, wxBITMAP_SCREEN_DEPTH);
    {
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.width, rect.height, &dc, rect.x, rect.y, wxCOPY);
    }
    return std::make_unique<imageObj>(bitmap);
}

std::unique_ptr<imageObj> coreWindow::getClientImage(bool update)
{
    wxWindow* window = nativeWindow();
    if (window == nullptr)
        return std::make_unique<imageObj>();
    wxClientDC dc(window);
    return captureImage(dc, wxRect(wxPoint(0, 0), window->GetClientSize()), update);
}

std::unique_ptr<imageObj> coreWindow::getClientImage(const wxRect& rect)
{
    wxWindow* window = nativeWindow();
    if (window == nullptr)
        return std::make_unique<imageObj>();
    wxClientDC dc(window);
    return captureImage(dc, rect, true);
}

bool coreWindow::isClientAreaPartiallyCovered() const
{
    const wxWindow* window = nativeWindow();
    if (window == nullptr)
        return false;
    const wxRect ours = core_window_ext_detail::screenClientRect(*window);
    for (const wxWindow* other : core_window_ext_detail::windowsAbove(*window, nullptr))
        if (core_window_ext_detail::countsAsCovering(*other) &&
            !core_window_ext_detail::screenClientRect(*other).Intersect(ours).IsEmpty())
            return true;
    return false;
}

bool coreWindow::isClientAreaCovered(const coreWindow* frame) const
{
    if (frame == nullptr)
        error::assertionFailed(core_window_ext_detail::sourcePath, core_window_ext_detail::coveredLine,
                               "frame != NULL");
    const wxWindow* window = nativeWindow();
    if (window == nullptr)
        return false;
    const wxRect ours = core_window_ext_detail::screenClientRect(*window);
    for (const wxWindow* other : core_window_ext_detail::windowsAbove(*window, frame != nullptr ? frame->findWXWindow() : nullptr))
        if (core_window_ext_detail::countsAsCovering(*other) &&
            core_window_ext_detail::screenClientRect(*other).Contains(ours))
            return true;
    return false;
}
