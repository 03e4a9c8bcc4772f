#pragma once
// The event filter that records the key presses of the user-interface thread into userInterfaceInput(), for
// peekMessage. The application installs one with wxEvtHandler::AddFilter and removes it before destroying it.
// The events still go on to their windows.

#include <wx/eventfilter.h>

class KeyPressRecorder : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override;
};
