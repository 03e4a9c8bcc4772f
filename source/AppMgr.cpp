#include "source/AppMgr.h"

#include "source/DocumentLookups.h"
#include "source/FrameWind.h"
#include "source/MenuMgr.h"
#include "source/TrelmStreamableFactory.h"
#include "source/WindowPlacementPreferences.h"

#include "ZKCommon/Cursor/WaitCursorEventFilter.h"
#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/KeyPressRecorder.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"

#include <cfenv>
#include <cstdlib>
#include <new>

applicationManager* gApp = nullptr;

applicationManager::applicationManager()
{
    gApp = this;
}

applicationManager::~applicationManager()
{
    if (gApp == this)
        gApp = nullptr;
}

bool applicationManager::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    // Floating-point traps stay off: a division by zero gives infinity, never a signal.
    fesetenv(FE_DFL_ENV);
    installStandardLayerLookup();
    installDocumentLookups();
    installStreamableFactory();
    // Every event of the user-interface thread keeps the wait cursor informed, and key presses are recorded
    // so that long computations can notice Escape.
    mWaitCursorFilter = std::make_unique<WaitCursorEventFilter>();
    mKeyPressRecorder = std::make_unique<KeyPressRecorder>();
    wxEvtHandler::AddFilter(mWaitCursorFilter.get());
    wxEvtHandler::AddFilter(mKeyPressRecorder.get());
    setApplicationManager(this);
    mMenuMgr = std::make_unique<MenuMgr>();
    setMenuMgr(mMenuMgr.get());
    SetTopWindow(createMainFrame("Domiq"));
    return true;
}

int applicationManager::OnExit()
{
    setMenuMgr(nullptr);
    mMenuMgr.reset();
    setApplicationManager(nullptr);
    wxEvtHandler::RemoveFilter(mKeyPressRecorder.get());
    wxEvtHandler::RemoveFilter(mWaitCursorFilter.get());
    return wxApp::OnExit();
}

bool applicationManager::OnExceptionInMainLoop()
{
    if (reportLoopException())
        return true;
    wxBell();
    std::abort();
}

bool applicationManager::reportLoopException()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const ArtException& exception) {
        exception.displayWarning();
    } catch (const std::exception& exception) {
        error::MessagingSystem::control().notifyAssert("AppMgr", 846, 272000999, exception.what());
    } catch (...) {
        error::MessagingSystem::control().notifyAssert("AppMgr", 846, 272000999, "unknown exception");
    }
    return true;
}

TrelmViewBase* applicationManager::getFrontView() const
{
    // Document windows hold no views yet.
    return nullptr;
}

void applicationManager::storeFramePlacement(const wxRect& frameRect)
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    if (!prefs.contains(prefWindowPlacement))
        return;
    WindowPlacementPreferences placement = prefs.getValue<WindowPlacementPreferences>(prefWindowPlacement);
    placement.frameX = frameRect.x;
    placement.frameY = frameRect.y;
    placement.frameWidth = frameRect.width;
    placement.frameHeight = frameRect.height;
    placement.touch();
    prefs.setValue(prefWindowPlacement, placement);
}
