#pragma once
// The event filter through which the application reports every event of its user-interface thread to the
// process-wide wait-cursor manager, and through which that manager learns when a menu is open. The
// application installs one with wxEvtHandler::AddFilter at start-up and removes it before it is destroyed.

#include <wx/eventfilter.h>

class WaitCursorEventFilter : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override;
};
