#include "source/MenuBarWrapper.h"

#include "source/FrameWind.h"

wxMenuItem* wxMenuBarWrapper::findItem(int id) const
{
    if (wxMenuItem* const item = FindItem(id))
        return item;
    wxMenu* const windowMenu = gFrameWindow != nullptr ? gFrameWindow->GetWindowMenu() : nullptr;
    return windowMenu != nullptr ? windowMenu->FindItem(id) : nullptr;
}

void wxMenuBarWrapper::enableCommand(int id, bool enabled)
{
    if (wxMenuItem* const item = findItem(id))
        item->Enable(enabled);
}

void wxMenuBarWrapper::checkCommand(int id, bool checked)
{
    if (id < 0)
        return;
    wxMenuItem* const item = findItem(id);
    if (item != nullptr && item->IsCheckable())
        item->Check(checked);
}

void wxMenuBarWrapper::disableObjectCommands()
{
    for (int command : {651, 652, 653})
        enableCommand(command, false);
}
