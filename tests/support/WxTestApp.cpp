#include "tests/support/WxTestApp.h"

#include "ZKCommon/Error/MessagingHooks.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <X11/Xlib.h>

#include <cstdlib>

namespace testsupport {

bool hasDisplay()
{
    char const* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

// A virtual X server under a full parallel test run can refuse a connection for a moment; the toolkit would
// then give up on the display for the whole process, so the display is first reached with a few retries.
bool displayAnswers()
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr)) {
            XCloseDisplay(display);
            return true;
        }
        wxMilliSleep(50);
    }
    return false;
}

bool ensureWxApp()
{
    static bool const guiReady = [] {
        if (!hasDisplay() || !displayAnswers())
            return false;
        static int argc = 1;
        static char name[] = "DomiqTests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp());
        if (!wxEntryStart(argc, argv))
            return false;
        // A modal box or message dialog would wait for a click that never comes.
        error::messagingHooks().showSystemBox = error::showConsoleMessageBox;
        error::messagingHooks().showDialog = [](const error::MessageInformation& message) {
            return error::DialogAnswer{error::showConsoleMessageBox(message), false};
        };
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
