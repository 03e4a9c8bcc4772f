#pragma once
// The application object: starts the program, opens the main frame, answers the libraries' questions to the
// application and shuts the program down when the frame closes.

#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"

#include <wx/app.h>

#include <map>
#include <memory>

class coreWindow;
class modalDialog;
class wxRect;
class wxWindow;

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

    // ---- Running modal dialogs and queued modeless dialogs (user-interface thread; they outlive no run)
    // The modal dialogs push themselves before they block and pop when the run returns, also on an exception.
    static void pushModalWindow(coreWindow* window);
    // Removes the innermost entry; nothing when the stack is empty.
    static void popModalWindow();
    // The innermost running modal dialog, or null.
    static coreWindow* getTopModalWindow();
    // The parent of message boxes: the innermost running modal dialog's window, else the main frame, else null.
    static wxWindow* getMessageParentWindow();
    // Modeless dialogs that their owners registered under a key; key 1 marks a window whose presence blocks
    // closing all view windows (the progress dialog shown).
    static std::map<int, modalDialog*>& queuedWindows();

private:
    std::unique_ptr<WaitCursorEventFilter> mWaitCursorFilter;
    std::unique_ptr<KeyPressRecorder> mKeyPressRecorder;
    std::unique_ptr<MenuMgr> mMenuMgr;
};

// Keeps a window on the application's stack of modal windows for a scope, however it is left (a null
// window is not pushed).
class ModalWindowScope
{
public:
    explicit ModalWindowScope(coreWindow* window);
    ~ModalWindowScope();
    ModalWindowScope(const ModalWindowScope&) = delete;
    ModalWindowScope& operator=(const ModalWindowScope&) = delete;

private:
    bool mPushed;
};

// The running application object, or null.
extern applicationManager* gApp;

wxDECLARE_APP(applicationManager);
