#include "source/HelpManager.h"

#include "source/PreferenceRegistry.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/PathUtils.h"

#include <wx/filename.h>
#include <wx/fs_arc.h>
#include <wx/filesys.h>
#include <wx/html/helpctrl.h>

namespace HelpManager_detail {

constexpr long missingBookMessage = 272003807;
constexpr long helpIdMessage = 272003904;
constexpr long contextNotShownMessage = 272003905;
constexpr const char* bookExtension = ".htb";

} // namespace HelpManager_detail

HelpManager& HelpManager::instance()
{
    static HelpManager manager;
    return manager;
}

HelpManager::HelpManager() : mManualFolder(PathUtils::getObject().getMainDirectory() + "Manual/") {}

HelpManager::~HelpManager()
{
    terminate();
}

void HelpManager::initialize()
{
    if (mInitialized)
        return;
    // Help books are zip archives.
    static const bool archivesReadable = [] {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        return true;
    }();
    (void)archivesReadable;
    mController = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, nullptr);
    mInitialized = true;
}

void HelpManager::terminate()
{
    if (mWindowOpen && mController)
        mController->Quit();
    mWindowOpen = false;
    mController.reset();
    mLoadedBook.clear();
    mInitialized = false;
}

std::string HelpManager::getHelpFile() const
{
    return mManualFolder + mHelpTitle + HelpManager_detail::bookExtension;
}

// Initialises the viewer and gives it the book, once; false (after the report) when the book is missing.
bool HelpManager::loadBook(int line)
{
    const std::string file = getHelpFile();
    if (!wxFileName::FileExists(wxString::FromUTF8(file))) {
        error::MessagingSystem::control().notifySafelyFormatted("HelpManager", line, error::informationAlwaysTrait,
                                                                HelpManager_detail::missingBookMessage, "", file);
        return false;
    }
    initialize();
    if (mLoadedBook != file && mController->AddBook(wxFileName(wxString::FromUTF8(file)), false))
        mLoadedBook = file;
    return mLoadedBook == file;
}

bool HelpManager::showIndex()
{
    if (!loadBook(168))
        return false;
    mWindowOpen = mController->DisplayIndex() || mWindowOpen;
    return true;
}

bool HelpManager::showContext(int context)
{
    using namespace HelpManager_detail;
    error::MessagingSystem& messages = error::MessagingSystem::control();
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    if (prefs.contains(prefDisplayHelpId) && prefs.getValue<bool>(prefDisplayHelpId) &&
        messages.notifyFormatted("HelpManager", 195, error::warningTrait, helpIdMessage, error::okCancelLayout,
                                 context) == error::ButtonCancel)
        return false;
    if (!loadBook(202))
        return false;
    // -1 names no topic (the viewer would take it for any topic without a number).
    if (context != -1 && mController->Display(context)) {
        mWindowOpen = true;
        return true;
    }
    if (context != -1 && messages.notifyFormatted("HelpManager", 210, error::warningTrait, contextNotShownMessage,
                                                  error::okCancelLayout, context) == error::ButtonOK)
        showIndex();
    return false;
}

void HelpManager::doCommand(int command, int context)
{
    if (command == kContentsCommand)
        showIndex();
    else if (command == kCurrentModeCommand)
        showContext(context);
    error::MessagingSystem::control().processDelayedErrors();
}
