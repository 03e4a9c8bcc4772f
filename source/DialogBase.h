#pragma once
// DialogBase: the base of the program's dialogs built from wxWidgets controls. It places a dialog near its
// parent when no position is given, runs a one-time hook before the dialog is first shown (then keeps it on
// a monitor), keeps a modal run on the application's stack of modal windows (message boxes then take it as
// their parent), shows deferred messages at idle time, routes Escape and F1 to virtual operations, and on
// destruction lets the document window underneath refresh its hover feedback.

#include "source/EventSlottable.h"

#include "ZKCommon/Window/coreWindow.h"

#include <wx/dialog.h>

class DialogBase : public wxDialog, public coreWindow, public EventSlottable
{
public:
    // With a parent and no position the dialog opens at the parent's client point (30, 30).
    DialogBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
               const wxString& name = wxDialogNameStr);
    ~DialogBase() override;

    bool Show(bool show = true) override;
    int ShowModal() override;

    virtual void onIdle(wxIdleEvent& event);
    // Escape goes to onEscape, F1 to onHelp; the key is passed on in every case.
    virtual void onCharHook(wxKeyEvent& event);
    // Opens the help topic of the dialog's window identifier.
    virtual void onHelp();
    virtual void onEscape() {}
    // Runs once, before the dialog is first shown.
    virtual void onFirstShow() {}

    bool isFirstShowDone() const { return mFirstShowDone; }

private:
    static wxPoint initialPosition(wxWindow* parent, const wxPoint& position);
    void firstShowStep();

    bool mFirstShowDone = false;
};
