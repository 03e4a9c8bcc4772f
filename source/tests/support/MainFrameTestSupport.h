#pragma once
// The real main frame for window tests: made with its menus when the object is made, closed (and waited
// for) when it goes.

#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "source/FrameWind.h"
#include "source/MenuMgr.h"
#include "tests/support/WxTestApp.h"

namespace main_frame_test_support {

class MainFrameForTests
{
public:
    MainFrameForTests()
    {
        setMenuMgr(&mMenus);
        installStandardLayerLookup(); // as at start-up: a new plan hides its standard layers
        frame = createMainFrame("Domiq");
        testsupport::pumpEvents(50);
    }
    ~MainFrameForTests()
    {
        if (gFrameWindow != nullptr) {
            gFrameWindow->Close(true);
            testsupport::pumpEventsUntil([] { return gFrameWindow == nullptr; });
        }
        setMenuMgr(nullptr);
    }
    MainFrameForTests(const MainFrameForTests&) = delete;
    MainFrameForTests& operator=(const MainFrameForTests&) = delete;

    frameWindow* frame = nullptr;

private:
    MenuMgr mMenus;
};

} // namespace main_frame_test_support
