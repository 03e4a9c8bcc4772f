#pragma once

#include <functional>

namespace testsupport {

// True when an X display is available for tests that open windows or use fonts and bitmaps.
bool hasDisplay();

// Routes message boxes, message dialogs and wxWidgets' log messages to the console: a modal window would wait for a click that never
// comes. The test main calls it before any test, so hooks a fixture saved and restores are the console ones too.
void keepMessagesOffScreen();

// Creates the wxWidgets application object once per test process (GUI when a display exists, else console);
// answers whether windows can be made.
bool ensureWxApp();

// Runs pending wxWidgets events, so that windows get shown and painted.
void pumpEvents(int milliseconds = 100);

// Runs pending events until `done` answers true or the time runs out (a loaded X server paints late);
// answers `done`'s last answer.
bool pumpEventsUntil(const std::function<bool()>& done, int timeoutMilliseconds = 3000);

} // namespace testsupport

// Skips the current test when no display is available.
#define SKIP_WITHOUT_DISPLAY()                                                \
    do {                                                                      \
        if (!::testsupport::ensureWxApp())                                    \
            GTEST_SKIP() << "no X display: window tests need a virtual X server"; \
    } while (0)
