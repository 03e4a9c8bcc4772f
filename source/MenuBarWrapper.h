#pragma once
// The menu bars the menu manager builds; the main frame recognises its own menu bars by this class. Commands
// are looked up in the bar, then in the frame's Window menu.

#include <wx/menu.h>

class wxMenuBarWrapper : public wxMenuBar
{
public:
    wxMenuBarWrapper(size_t count, wxMenu* menus[], const wxString titles[]) : wxMenuBar(count, menus, titles, 0) {}

    // The item of a command, or null.
    wxMenuItem* findItem(int id) const;
    // Enables or disables the command's item, when there is one.
    void enableCommand(int id, bool enabled);
    // Checks or unchecks the command's item when it is checkable; a negative id does nothing.
    void checkCommand(int id, bool checked);
    // Disables "Open Object", "Copy/Paste" and "Cut".
    void disableObjectCommands();
};
