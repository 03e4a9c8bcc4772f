#pragma once
// Loaders of the cursors and bitmaps that the foundation library carries. The images are files beside the
// program: cursors/<NAME>.xpm and bitmaps/<NAME>.xpm in the program folder (the XPM header's optional
// fifth and sixth values give a cursor's hot spot).

#include <memory>
#include <string>

class wxBitmap;
class wxCursor;

using CursorHandle = std::shared_ptr<const wxCursor>;

// The library's cursor of that name, in any letter case ("CURRZOOM", "currzoom"); null when there is none or it
// cannot be made (no display).
CursorHandle loadCustomCursor(const std::string& name);

// The system's predefined cursors.
enum class StandardCursor
{
    Arrow,
    IBeam,
    Wait,
    Cross,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    SizeAll,
    No,
    Hand,
    AppStarting,
    Help,
};
// One of the system's predefined cursors; null when it cannot be made (no display).
CursorHandle loadStandardCursor(StandardCursor id);

// The library's bitmap of that name (any letter case) at its own size; with map3DColors the greys 192, 128 and 223 become the
// system's 3-D face, shadow and light colours. An empty (not valid) bitmap when there is none or no display.
wxBitmap loadCommonBitmapResource(const std::string& name, bool map3DColors);
