#pragma once
// Shared pieces of the dialog tests: dialog resources given as XRC text, presses of a dialog's buttons, and
// work run inside a modal run.

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/mstream.h>
#include <wx/textctrl.h>
#include <wx/window.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>
#include <functional>
#include <string>

namespace dialog_test_support {

// Adds the resources of an XRC text (objects inside <resource>) to the program's resources.
inline bool loadResources(const std::string& objects)
{
    std::string const text = "<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\" "
                             "version=\"2.5.3.0\">" +
                             objects + "</resource>";
    wxMemoryInputStream stream(text.data(), text.size());
    auto* document = new wxXmlDocument(stream);
    wxXmlResource::Get()->InitAllHandlers();
    return document->IsOk() && wxXmlResource::Get()->LoadDocument(document, wxString("test") + std::to_string(
                                                                                 reinterpret_cast<std::uintptr_t>(document)));
}

// What a click on the control does: its command event, sent to the control.
inline void click(wxWindow* control, wxEventType type = wxEVT_BUTTON)
{
    if (control == nullptr)
        return;
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    if (type == wxEVT_CHECKBOX)
        event.SetInt(static_cast<wxCheckBox*>(control)->Get3StateValue());
    control->GetEventHandler()->ProcessEvent(event);
}

// Presses the button of that identifier inside the window.
inline void press(wxWindow* window, int id)
{
    if (window != nullptr)
        click(window->FindWindow(id));
}

// The focus leaves the control (as a click elsewhere would).
inline void leaveField(wxWindow* control)
{
    wxFocusEvent event(wxEVT_KILL_FOCUS, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

// Runs `work` once the modal run that starts next is under way.
inline void whileRunning(std::function<void()> work)
{
    wxTheApp->CallAfter(std::move(work));
}

} // namespace dialog_test_support
