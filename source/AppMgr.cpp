#include "source/AppMgr.h"

#include "source/DocumentLookups.h"
#include "source/FrameWind.h"
#include "source/MenuMgr.h"

#include "ZKCommon/Cursor/WaitCursorEventFilter.h"
#include "ZKCommon/GeneralUtils/KeyPressRecorder.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"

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
    installStandardLayerLookup();
    installDocumentLookups();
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

TrelmViewBase* applicationManager::getFrontView() const
{
    // Document windows hold no views yet.
    return nullptr;
}
