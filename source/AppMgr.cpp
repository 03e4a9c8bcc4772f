#include "source/AppMgr.h"

#include "source/Accelerators.h"
#include "source/CommandAvailability.h"
#include "source/DialogHelp.h"
#include "source/DocumentLookups.h"
#include "source/FrameWind.h"
#include "source/HelpManager.h"
#include "source/MdiWind.h"
#include "source/MenuMgr.h"
#include "source/TrelmStreamableFactory.h"
#include "source/PreferenceRegistry.h"
#include "source/PreferenceStorage.h"
#include "source/SingleInstance.h"
#include "source/WindowPlacementPreferences.h"

#include "ZKCommon/Cursor/WaitCursorEventFilter.h"
#include "ZKCommon/Cursor/WaitCursorManager.h"
#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKCommon/GeneralUtils/KeyPressRecorder.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/GeneralUtils/EventPair.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Window/Alerts.h"

#include <boost/format.hpp>
#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/snglinst.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cfenv>
#include <cstdlib>
#include <ctime>
#include <new>

applicationManager* gApp = nullptr;

namespace AppMgr_detail {

constexpr unsigned alreadyRunningString = 8071;
constexpr unsigned programTitleString = 10;
constexpr unsigned missingMaterialFileString = 2699;
constexpr int handOverPollMilliseconds = 250;

std::string instanceName()
{
    return "Domiq-" + wxGetUserId().utf8_string();
}

// The socket beside the lock file of the running program.
std::string handOverSocket(const std::string& folder)
{
    return folder + instanceName() + ".socket";
}

} // namespace AppMgr_detail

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
    logStep("Bootstrap");
    if (!wxApp::OnInit()) {
        logDiagnostics();
        return false;
    }
    wxInitAllImageHandlers();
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
    // A second start that handed its file over ends here: the event loop returns at once.
    if (!preStart()) {
        logDiagnostics();
        return true;
    }
    // Messages come from the error file beside the program; none runs work around them. Their boxes sit over
    // the innermost running modal dialog, else over the main frame.
    error::initializeMessagingSystem([] { return std::unique_ptr<EventPair>(); },
                                     &applicationManager::getMessageParentWindow,
                                     PathUtils::getObject().getMainDirectory(), "Domiq", 10, 4, 0, 45,
                                     PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<bool>(
                                         prefDisplayInternalErrors));
    logStep("Checking for updates");
    checkForUpdates();
    startUp();
    if (runStartupTasks()) {
        shutDown();
        stopped = true;
        return false;
    }
    logDiagnostics();
    return true;
}

bool applicationManager::runStartupTasks()
{
    while (!startupTasks.empty()) {
        if (startupTasks.front()())
            return true;
        startupTasks.pop_front();
    }
    return false;
}

void applicationManager::savePreferencesOnClose()
{
    savePreferences();
    WaitCursorManager::getWaitCursorManager().setShowCurrentCursorCallback({});
}

bool applicationManager::preStart()
{
    logStep("Cleaning up command line input");
    cleanCommandLineFile();
    mMenuMgr = std::make_unique<MenuMgr>();
    setMenuMgr(mMenuMgr.get());
    logStep("Loading Preferences");
    loadPreferences();
    logStep("Preferences Loaded");
    logStep("Checking for multiple launch");
    return checkForMultipleLaunch();
}

bool applicationManager::startUp()
{
    logStep("Checking paths");
    checkPaths();
    logStep("Initializing materials manager");
    logStep("Initializing help");
    HelpManager::instance().initialize();
    setDialogHelpHandler([](int command, int context) { HelpManager::instance().doCommand(command, context); });
    logStep("Initializing recent files");
    mMenuMgr->loadRecentPlans();
    logStep("Loading unit conversions");
    logStep("Loading paper sizes");
    logStep("Creating main MDI window");
    frameWindow* const frame = createMainFrame(getProductName(false));
    SetTopWindow(frame);
    logStep("Initializing system fonts");
    logStep("Initializing error reporting system");
    checkErrorMessageFile();
    if (checkMaterialFile() != 0) {
        dialogOkAlert(nullptr, StringUtils::loadString(AppMgr_detail::missingMaterialFileString),
                      StringUtils::loadString(AppMgr_detail::programTitleString));
        stopped = true;
        return false;
    }
    logStep("Initializing ManufacturerManager");
    logStep("Initializing library browser");
    logStep("Clearing library error log");
    logStep("Setting up menus");
    mMenuMgr->getMenuOfKind(MenuMgr::kToolbarMenu);
    logStep("Initializing toolbars");
    logStep("Initializing commands");
    buildCommandAvailabilityTable();
    mMenuMgr->refreshKeyLabels();
    logStep("Building windows");
    logStep("\t-> main window");
    logStep("\t-> library browser window");
    logStep("\t-> accelerator table for main window");
    frame->setAcceleratorTable("Startup");
    mMenuMgr->rebuildRecentPlansMenu();
    logStep("Registering file extensions");
    logStep("Checking OpenGL drivers");
    checkOpenGLDrivers();
    logStep("Setup threading state");
    if (!commandLineFile.empty())
        frame->requestOpenPath(commandLineFile);
    logStep("Done initializing application");
    return true;
}

int applicationManager::MainLoop()
{
    if (stopped)
        return 0;
    checkForUpgrades();
    return wxApp::MainLoop();
}

int applicationManager::OnExit()
{
    mHandOverTimer.reset();
    mPathReceiver.reset();
    mInstanceChecker.reset();
    if (!stopped) {
        savePreferences();
        shutDown();
    }
    // The help window is a window object: it must go before wxWidgets ends, also after a failed start.
    HelpManager::instance().terminate();
    setMenuMgr(nullptr);
    mMenuMgr.reset();
    setApplicationManager(nullptr);
    if (mKeyPressRecorder)
        wxEvtHandler::RemoveFilter(mKeyPressRecorder.get());
    if (mWaitCursorFilter)
        wxEvtHandler::RemoveFilter(mWaitCursorFilter.get());
    logStep((boost::format("=== Ending Session (%1%) ===\n") % StringUtils::getTimeString(std::time(nullptr))).str());
    wxApp::OnExit();
    return exitCode;
}

void applicationManager::shutDown()
{
    logStep("Closing down copy manager");
    logStep("Terminating help manager");
    HelpManager::instance().terminate();
    logStep("Terminating library manager");
    logStep("Shutting down material manager");
    logStep("Clearing CAD items");
    logStep("Shutting down export services");
    logStep("Clearing ManufacturerManager");
    logStep("Clearing directory cache");
    logStep("Clearing library chooser data");
    logStep("Clearing library TreeItemReferenceCounter data");
}

void applicationManager::OnInitCmdLine(wxCmdLineParser& parser)
{
    parser.AddParam("file", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
    parser.AddSwitch("register_file_extensions", wxEmptyString, wxEmptyString);
    parser.AddSwitch("reg", wxEmptyString, wxEmptyString);
    parser.AddSwitch("multi", wxEmptyString, wxEmptyString);
}

bool applicationManager::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (parser.Found("multi"))
        allowMultipleLaunch = true;
    if (parser.Found("register_file_extensions") || parser.Found("reg")) {
        // Registering the file types is done by the installer on this system; the switch only ends the start.
        stopped = true;
        return false;
    }
    if (parser.GetParamCount() == 1)
        commandLineFile = parser.GetParam(0).utf8_string();
    return true;
}

void applicationManager::cleanCommandLineFile()
{
    if (commandLineFile.starts_with('"')) {
        commandLineFile.erase(0, 1);
        if (commandLineFile.ends_with('"'))
            commandLineFile.pop_back();
    }
}

bool applicationManager::checkForMultipleLaunch()
{
    const std::string folder = single_instance::runtimeFolder();
    if (folder.empty())
        return true;
    mInstanceChecker = std::make_unique<wxSingleInstanceChecker>(wxString::FromUTF8(AppMgr_detail::instanceName()),
                                                                 wxString::FromUTF8(folder));
    const bool allowed = wxGetKeyState(WXK_CONTROL) || allowMultipleLaunch ||
                         PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<bool>(
                             prefAllowMultipleLaunch);
    if (mInstanceChecker->IsAnotherRunning() && !allowed && !handOffToRunningInstance())
        return false;
    if (!mInstanceChecker->IsAnotherRunning()) {
        mPathReceiver = std::make_unique<single_instance::PathReceiver>(AppMgr_detail::handOverSocket(folder));
        mHandOverTimer = std::make_unique<wxTimer>();
        mHandOverTimer->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { openHandedOverPaths(); });
        mHandOverTimer->Start(AppMgr_detail::handOverPollMilliseconds);
    }
    return true;
}

bool applicationManager::handOffToRunningInstance()
{
    const std::string socket = AppMgr_detail::handOverSocket(single_instance::runtimeFolder());
    if (commandLineFile.empty()) {
        dialogOkAlert(nullptr, StringUtils::loadString(AppMgr_detail::alreadyRunningString),
                      StringUtils::loadString(AppMgr_detail::programTitleString));
        stopped = true;
        return false;
    }
    // The running program may have ended meanwhile: then this one starts as usual.
    if (!single_instance::sendPath(socket, wxFileName(wxString::FromUTF8(commandLineFile)).GetAbsolutePath().utf8_string()))
        return true;
    stopped = true;
    return false;
}

void applicationManager::openHandedOverPaths()
{
    if (!mPathReceiver || gFrameWindow == nullptr)
        return;
    for (const std::string& path : mPathReceiver->takePaths())
        gFrameWindow->requestOpenPath(path);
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
    mdiWindow* const window = gFrameWindow != nullptr ? gFrameWindow->getActiveMdiWindow() : nullptr;
    return window != nullptr && window->hasView() ? &window->getView() : nullptr;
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
