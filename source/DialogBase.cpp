#include "source/DialogBase.h"

#include "source/AppMgr.h"
#include "source/DialogHelp.h"
#include "source/FrameWind.h"
#include "source/MdiWind.h"

#include "ZKCommon/Error/MessagingSystem.h"

#include <wx/utils.h>

DialogBase::DialogBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                       const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, initialPosition(parent, position), size, style, name)
{
    connect(*this, wxEVT_IDLE, &DialogBase::onIdle, this);
    connect(*this, wxEVT_CHAR_HOOK, &DialogBase::onCharHook, this);
}

DialogBase::~DialogBase()
{
    // The document window underneath sees the mouse again, so that its hover feedback follows.
    if (auto* const child = dynamic_cast<mdiWindow*>(GetParent())) {
        wxPoint const where = child->ScreenToClient(wxGetMousePosition());
        wxMouseEvent moved(wxEVT_MOTION);
        moved.m_x = where.x;
        moved.m_y = where.y;
        moved.SetEventObject(child);
        wxPostEvent(child, moved);
    }
}

wxPoint DialogBase::initialPosition(wxWindow* parent, const wxPoint& position)
{
    if (parent == nullptr || position != wxDefaultPosition)
        return position;
    return parent->ClientToScreen(wxPoint(30, 30));
}

void DialogBase::firstShowStep()
{
    if (mFirstShowDone)
        return;
    mFirstShowDone = true;
    onFirstShow();
    keepWindowOnScreen(*this);
}

bool DialogBase::Show(bool show)
{
    firstShowStep();
    return wxDialog::Show(show);
}

int DialogBase::ShowModal()
{
    firstShowStep();
    ModalWindowScope const run(this);
    return wxDialog::ShowModal();
}

void DialogBase::onIdle(wxIdleEvent& event)
{
    error::MessagingSystem::control().processDelayedErrors();
    event.Skip();
}

void DialogBase::onCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        onEscape();
    else if (event.GetKeyCode() == WXK_F1)
        onHelp();
    event.Skip(true);
}

void DialogBase::onHelp()
{
    openDialogHelp(GetId());
    error::MessagingSystem::control().processDelayedErrors();
}
