#pragma once
// ApplicationManagerDLLInterface: the application object as the libraries see it. The program's application
// class implements it and installs itself at start-up; the libraries reach it through
// getApplicationManager(), which is null until then (and in tests that install no fake).

class TrelmViewBase;

class ApplicationManagerDLLInterface
{
public:
    virtual ~ApplicationManagerDLLInterface() = default;

    // The view of the active document window, or null when no view is open.
    virtual TrelmViewBase* getFrontView() const = 0;

protected:
    ApplicationManagerDLLInterface() = default;
    ApplicationManagerDLLInterface(const ApplicationManagerDLLInterface&) = default;
    ApplicationManagerDLLInterface& operator=(const ApplicationManagerDLLInterface&) = default;
};

// The installed application object, or null.
ApplicationManagerDLLInterface* getApplicationManager();
// Installs the application object (null removes it). The caller keeps ownership.
void setApplicationManager(ApplicationManagerDLLInterface* application);
