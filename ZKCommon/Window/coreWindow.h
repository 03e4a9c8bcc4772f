#pragma once
// coreWindow: the mix-in base that every window of the program carries next to its wxWidgets window class.
// The rest of the program shows, moves, enables, repaints and sends commands to windows through it instead of
// talking to wxWidgets directly. The object must also be a wxWindow; the window is found by a checked cast.
//
// The operations that need the native window (the GTK widget) do nothing, or answer the empty value, while
// it does not exist yet (a wxWindow that was constructed but not created).

#include "ZKCommon/Geometry/DeviceRect.h"
#include "ZKCommon/Geometry/tRect.h"

#include <cstdint>
#include <memory>
#include <string>

class wxDC;
class wxEventTable;
class wxFont;
class wxMenu;
class wxPoint;
class wxRect;
class wxWindow;
class imageObj;
namespace gdi {
class Brush;
}

class coreWindow
{
public:
    // The show commands of showWindow.
    enum ShowCommand
    {
        ShowHide = 0,
        ShowNormal = 1,
        ShowMinimized = 2,
        ShowMaximized = 3,
        ShowNoActivate = 4,
        Show = 5,
        Minimize = 6,
        ShowMinimizedNoActivate = 7,
        ShowNoActivateKeepState = 8,
        Restore = 9,
        ShowDefault = 10,
    };

    // The flags of setWindowPos.
    enum WindowPosFlags : unsigned
    {
        NoSize = 0x0001,
        NoMove = 0x0002,
        NoZOrder = 0x0004,
        ShowWindowFlag = 0x0040,
        HideWindowFlag = 0x0080,
    };

    // The native window handle (the GTK widget); null before the native window exists.
    using NativeHandle = void*;

    // The command table of the concrete window class; null for a window without its own table.
    virtual const wxEventTable* getEventTable() const;
    virtual ~coreWindow() = default;
    virtual void setFocus();
    // Repaints the whole client area later, without erasing it first.
    virtual void invalidate();
    // Repaints the rectangle (client coordinates, right and bottom exclusive) later.
    virtual void invalidateRect(const tRect<std::int32_t>& rect, bool erase);
    virtual void _clientToScreen(wxPoint& point) const;
    virtual void _screenToClient(wxPoint& point) const;
    // The pixels of a rectangle of the client area (client coordinates), after pending repaints.
    virtual std::unique_ptr<imageObj> getClientImage(const wxRect& rect);
    // The whole client area; `update` first paints what is pending.
    virtual std::unique_ptr<imageObj> getClientImage(bool update);
    // Both answer whether a context menu was shown; this base shows none.
    virtual bool contextualMenu(wxMenu* menu, const tPoint<std::int32_t>& where, bool fromKeyboard);
    virtual bool contextualMenu(const tPoint<std::int32_t>& where, bool fromKeyboard);

    // The wxWidgets window of this object. When the object is not a wxWidgets window an assertion is reported;
    // the pointer form then answers null and the reference forms throw std::logic_error.
    wxWindow& getWXWindow();
    const wxWindow& getWXWindow() const;
    wxWindow* getWXWindowPtr();

    NativeHandle getWindowHandle() const;
    bool isValid() const;

    // Like wxWindow::Destroy: the window, and with it this object, is deleted (a top-level window once the
    // pending events are handled).
    void destroyWindow();
    // Moves and sizes the window as the flags allow. Without NoZOrder the window is raised to the top when
    // `after` is null; a place behind another window cannot be chosen and is ignored.
    void setWindowPos(wxWindow* after, int x, int y, int width, int height, unsigned flags);
    void moveWindow(int x, int y, int width, int height, bool repaint);
    // Minimise, maximise and restore act on top-level windows only; other windows are only shown.
    void showWindow(int showCommand);
    void hideWindow();
    // wxWidgets cannot withdraw a pending repaint, so this only checks the window and otherwise does nothing.
    void validateRect(const tRect<std::int32_t>* rect);
    // A drawing context on the client area; null without a native window. Give it back with releaseDC.
    std::unique_ptr<wxDC> getDC();
    void releaseDC(std::unique_ptr<wxDC> dc);
    bool isIconic() const;
    bool isZoomed() const;

    void enableWindow();
    void disableWindow();
    void setWindowEnabled(bool enabled);
    bool isWindowEnabled() const;
    // Paints the pending invalid areas now.
    void updateWindow();
    // True when the window and all its parents are shown.
    bool isVisible() const;

    // Handles a menu command with the id at once; answers whether a handler processed it.
    bool sendCommand(int id);
    // Queues a menu command with the id for the window's event loop; answers false without a native window.
    bool postCommand(int id);
    // Raw window messages and window longs have no counterpart here: each reports an assertion and answers 0.
    std::int32_t sendMessage(std::uint32_t message, std::uint32_t wParam, std::int32_t lParam) const;
    std::int32_t postMessage(std::uint32_t message, std::uint32_t wParam, std::int32_t lParam) const;
    std::int32_t setWindowLong(int index, std::int32_t value);
    std::int32_t getWindowLong(int index) const;

    // Makes the window a child of the parent's window, or detaches it from its parent when parent is null.
    void setParent(coreWindow* parent);
    // Sets the font and repaints.
    void setFont(const wxFont& font);
    wxFont getFont() const;

    // Through the virtual conversions, so that a window class can change them.
    void clientToScreen(wxPoint& point) const;
    void screenToClient(wxPoint& point) const;

    // Whether the table itself (not its base tables) has a menu-command entry covering the id: an entry
    // with a last id of -1 covers only its own id, any other covers its id through its last id.
    static bool tableHasCommandHandler(const wxEventTable& table, int id);
    // The same over getEventTable() and the chain of its base tables.
    bool hasWxCommandHandler(int id) const;

    // Moves the window, keeping its size.
    void setLocation(int x, int y);
    // Window texts are Windows-1252 (or UTF-8) bytes on this side.
    void setWindowText(const char* text);
    void setText(const std::string& text);
    std::string getText() const;
    // The client rectangle (left and top 0); true only when it is not empty. A null rectangle is reported.
    bool getClientRect(RECT* rect) const;
    // The client rectangle, or all zeros when it is empty or there is no native window.
    tRect<std::int32_t> getClientRect() const;
    // The window's rectangle in its parent (screen for top-level windows), right and bottom exclusive.
    tRect<std::int32_t> getWindowRect() const;
    // The colour of a solid brush becomes the window's background colour.
    void setBrush(const gdi::Brush* brush);
    // Restores the window unless it is maximised, and raises it to the top.
    void activateWindow();

    // Points packed as in window messages: x in the low 16 bits, y in the high 16 bits, both signed.
    std::int32_t clientToScreen(std::int32_t packedPoint) const;
    std::int32_t screenToClient(std::int32_t packedPoint) const;
    RECT clientToScreen(RECT rect) const;
    tRect<std::int32_t> screenToClient(const tRect<std::int32_t>& rect) const;
    wxRect clientToScreen(const wxRect& rect) const;
    tRect<std::int32_t> clientToScreen(const tRect<std::int32_t>& rect) const;
    tPoint<std::int32_t> clientToScreen(const tPoint<std::int32_t>& point) const;
    tPoint<std::int32_t> screenToClient(const tPoint<std::int32_t>& point) const;

    // The pixels of the rectangle of the drawing context as a new picture; `update` first paints what is
    // pending in this window. The wait cursor's idle test is off meanwhile.
    std::unique_ptr<imageObj> captureImage(wxDC& dc, const wxRect& rect, bool update);

    // Whether any shown, opaque window above this one overlaps its client area. Only the program's own
    // windows can be examined: siblings later in the child list (drawn above) at every level up to the
    // top-level window, then the program's other shown top-level windows, which are all taken to be above
    // (X11 and Wayland tell no stacking order across top-level windows). A window with a transparent
    // background stands for a layered window and never counts.
    bool isClientAreaPartiallyCovered() const;
    // Whether such a window above this one holds the whole client area. The climb stops below `frame`'s
    // window (whose level is not examined); a null frame is reported and the climb goes to the top.
    bool isClientAreaCovered(const coreWindow* frame) const;

protected:
    coreWindow() = default;
    coreWindow(const coreWindow&) = default;
    coreWindow& operator=(const coreWindow&) = default;

private:
    const wxWindow* findWXWindow() const;
    // The window when its native window exists, else null.
    wxWindow* nativeWindow() const;
};
