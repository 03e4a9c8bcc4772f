#pragma once
// StatusBarEvent: a line of help text for one field of the main window's status bar. Windows post it to an
// event handler (as a rule the front view); the main window's status bar shows the message in the field.
// Posting queues the event, so the text appears after the current event, on the user-interface thread.

#include <wx/event.h>

#include <string>

class StatusBarEvent;
wxDECLARE_EVENT(wxEVT_STATUS_BAR, StatusBarEvent);

class StatusBarEvent : public wxCommandEvent
{
public:
    // An event for status-bar field `field` (0 is the first).
    StatusBarEvent(int const& field, std::string const& message);
    StatusBarEvent(const StatusBarEvent& other) = default;

    wxEvent* Clone() const override;

    int getField() const { return GetId(); }
    std::string getMessage() const { return message; }

    // Queues a help text for field 0 on `handler`; nothing for a null handler. Safe from any thread.
    static void postHelpEvent(wxEvtHandler* handler, std::string const& message);

private:
    std::string message;
};
