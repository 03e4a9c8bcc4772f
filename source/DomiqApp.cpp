#include "source/DomiqApp.h"

#include "ZKCommon/Layer/StandardLayerLookup.h"

#include <wx/frame.h>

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
    wxFrame* frame = createMainFrame();
    frame->Show();
    SetTopWindow(frame);
    return true;
}
