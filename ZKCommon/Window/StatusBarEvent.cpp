#include "ZKCommon/Window/StatusBarEvent.h"

wxDEFINE_EVENT(wxEVT_STATUS_BAR, StatusBarEvent);

StatusBarEvent::StatusBarEvent(int const& field, std::string const& message)
    : wxCommandEvent(wxEVT_STATUS_BAR, field), message(message)
{
}

wxEvent* StatusBarEvent::Clone() const
{
    return new StatusBarEvent(*this);
}

void StatusBarEvent::postHelpEvent(wxEvtHandler* handler, std::string const& message)
{
    if (handler == nullptr)
        return;
    // QueueEvent takes the event over and, unlike handing it on the stack, may be called from worker threads.
    handler->QueueEvent(new StatusBarEvent(0, message));
}
