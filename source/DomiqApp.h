#pragma once

#include <wx/app.h>

class wxFrame;

// The application object: opens the main frame and ends when it closes.
class DomiqApp : public wxApp {
public:
    bool OnInit() override;

    static wxFrame* createMainFrame();
};

wxDECLARE_APP(DomiqApp);
