#include "source/DomiqApp.h"
#include "source/DocumentLookups.h"

#include "ZKCommon/Cursor/WaitCursorEventFilter.h"
#include "ZKCommon/GeneralUtils/KeyPressRecorder.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"

#include <wx/frame.h>

DomiqApp::DomiqApp() = default;

DomiqApp::~DomiqApp() = default;

wxFrame* DomiqApp::createMainFrame()
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Domiq", wxDefaultPosition, wxSize(1024, 768));
    frame->CreateStatusBar();
    return frame;
}

bool DomiqApp::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    installStandardLayerLookup();
    installDocumentLookups();
    // Every event of the user-interface thread keeps the wait cursor informed, and key presses are recorded
    // so that long computations can notice Escape.
    mWaitCursorFilter = std::make_unique<WaitCursorEventFilter>();
    mKeyPressRecorder = std::make_unique<KeyPressRecorder>();
    wxEvtHandler::AddFilter(mWaitCursorFilter.get());
    wxEvtHandler::AddFilter(mKeyPressRecorder.get());
    wxFrame* frame = createMainFrame();
    frame->Show();
    SetTopWindow(frame);
    return true;
}

int DomiqApp::OnExit()
{
    wxEvtHandler::RemoveFilter(mKeyPressRecorder.get());
    wxEvtHandler::RemoveFilter(mWaitCursorFilter.get());
    return wxApp::OnExit();
}
