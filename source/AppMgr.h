#pragma once
// The application object: starts the program, opens the main frame, answers the libraries' questions to the
// application and shuts the program down when the frame closes.

#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"

#include <wx/app.h>

#include <memory>

class wxRect;

class KeyPressRecorder;
class MenuMgr;
class WaitCursorEventFilter;

class applicationManager : public wxApp, public ApplicationManagerDLLInterface
{
public:
    applicationManager();
    ~applicationManager() override;

    bool OnInit() override;
    int OnExit() override;

    // An exception that reached the event loop is reported and the loop goes on, so that no open document is
    // lost; an exhausted heap still ends the process.
    bool OnExceptionInMainLoop() override;
    // Reports the exception being handled (call it inside a catch block); false when the process must end.
    static bool reportLoopException();

    TrelmViewBase* getFrontView() const override;
    // Keeps the main frame's window rectangle in the placement preference, marked as changed now (nothing
    // while that preference is not registered).
    static void storeFramePlacement(const wxRect& frameRect);

private:
    std::unique_ptr<WaitCursorEventFilter> mWaitCursorFilter;
    std::unique_ptr<KeyPressRecorder> mKeyPressRecorder;
    std::unique_ptr<MenuMgr> mMenuMgr;
};

// The running application object, or null.
extern applicationManager* gApp;

wxDECLARE_APP(applicationManager);
