#pragma once
// The program's application object for tests that need one (gApp), made beside the test process's own
// application object, which stays the running one.

#include "source/AppMgr.h"

#include <memory>

namespace app_test_support {

class ProgramApplication
{
public:
    ProgramApplication() : mRunning(wxApp::GetInstance())
    {
        mApplication = std::make_unique<applicationManager>();
        wxApp::SetInstance(mRunning);
    }
    ~ProgramApplication()
    {
        mApplication.reset();
        wxApp::SetInstance(mRunning);
    }
    ProgramApplication(const ProgramApplication&) = delete;
    ProgramApplication& operator=(const ProgramApplication&) = delete;

    applicationManager& get() { return *mApplication; }

private:
    wxAppConsole* mRunning;
    std::unique_ptr<applicationManager> mApplication;
};

} // namespace app_test_support
