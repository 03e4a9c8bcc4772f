#pragma once

#include <wx/app.h>

#include <memory>

class wxFrame;
class WaitCursorEventFilter;
class KeyPressRecorder;

// The application object: opens the main frame and ends when it closes.
class DomiqApp : public wxApp {
public:
    DomiqApp();
    ~DomiqApp() override;

    bool OnInit() override;
    int OnExit() override;

    static wxFrame* createMainFrame();

private:
    std::unique_ptr<WaitCursorEventFilter> mWaitCursorFilter;
    std::unique_ptr<KeyPressRecorder> mKeyPressRecorder;
};

wxDECLARE_APP(DomiqApp);
