#include "tests/support/WxTestApp.h"

#include "ZKCommon/Error/MessagingHooks.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <cstdlib>

namespace testsupport {

bool hasDisplay()
{
    char const* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

// Under a full parallel test run the toolkit's own start sometimes gives up on a busy virtual X server, and
// then refuses the display for the rest of the process. Opening the toolkit's default display first, with a few
// retries, avoids that: the toolkit's start then finds the display already open. The call is looked up in the
// running process (the toolkit is loaded through wxWidgets), so the tests need no toolkit headers.
bool toolkitDisplayOpens()
{
    using DisplayInit = int (*)(int*, char***);
    auto const openDisplay = reinterpret_cast<DisplayInit>(dlsym(RTLD_DEFAULT, "gdk_init_check"));
    if (openDisplay == nullptr)
        return true; // not the GTK port: leave the start to wxWidgets
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (openDisplay(nullptr, nullptr))
            return true;
        wxMilliSleep(50);
    }
    return false;
}

void keepMessagesOffScreen()
{
    // wxWidgets' own log messages too: its window target would show them in a modal box at idle time.
    delete wxLog::SetActiveTarget(new wxLogStderr());
    error::messagingHooks().showSystemBox = error::showConsoleMessageBox;
    error::messagingHooks().showDialog = [](const error::MessageInformation& message) {
        return error::DialogAnswer{error::showConsoleMessageBox(message), false};
    };
}

bool ensureWxApp()
{
    static bool const guiReady = [] {
        if (!hasDisplay() || !toolkitDisplayOpens())
            return false;
        static int argc = 1;
        static char name[] = "DomiqTests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp());
        if (!wxEntryStart(argc, argv))
            return false;
        keepMessagesOffScreen();
        return wxTheApp->CallOnInit();
    }();
    return guiReady;
}

void pumpEvents(int milliseconds)
{
    if (!wxTheApp)
        return;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    wxEventLoop temporaryLoop;
    wxEventLoopActivator activate(loop ? loop : &temporaryLoop);
    wxStopWatch watch;
    do {
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_ALL);
        wxMilliSleep(5);
    } while (watch.Time() < milliseconds);
}

bool pumpEventsUntil(const std::function<bool()>& done, int timeoutMilliseconds)
{
    wxStopWatch watch;
    while (!done()) {
        if (watch.Time() >= timeoutMilliseconds)
            return done();
        pumpEvents(20);
    }
    return true;
}

} // namespace testsupport
