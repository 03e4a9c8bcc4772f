#pragma once
// A plain wxWidgets window that is also a coreWindow. Default-constructed it has no native window until
// wxWindow::Create is called.

#include "ZKCommon/Window/coreWindow.h"

#include <wx/window.h>

class coreWindowDeprecated : public wxWindow, public coreWindow
{
public:
    coreWindowDeprecated() = default;
};
