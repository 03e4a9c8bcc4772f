#pragma once
// The menu bars the menu manager builds; the main frame recognises its own menu bars by this class.

#include <wx/menu.h>

class wxMenuBarWrapper : public wxMenuBar
{
public:
    wxMenuBarWrapper(size_t count, wxMenu* menus[], const wxString titles[]) : wxMenuBar(count, menus, titles, 0) {}
};
