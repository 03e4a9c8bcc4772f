#include "source/AppMgr.h"

#include "source/FrameWind.h"
#include "source/MdiWind.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/OSUtil.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Views/TrelmView.h"

#include <wx/statusbr.h>

TrelmView* applicationManager::getFrontFloorPlanView()
{
    mdiWindow* const window = gFrameWindow != nullptr ? gFrameWindow->getActiveMdiWindow() : nullptr;
    if (window == nullptr || !window->hasView())
        return nullptr;
    TrelmView& front = window->getView();
    if (front.getType() == TrelmViewFloorPlan)
        return &front;
    std::shared_ptr<Document> const document = front.getDocSharedPtr();
    TrelmView* found = nullptr;
    if (document) {
        forEachView([&](TrelmView& view) {
            if (found == nullptr && view.getType() == TrelmViewFloorPlan && view.getDocSharedPtr() == document)
                found = &view;
        });
    }
    return found;
}

int applicationManager::showMessage(long id, const std::string& text)
{
    error::MessagingSystem& messages = error::MessagingSystem::control();
    if (text.empty())
        return messages.notifyImmediately("AppMgr", 3020, error::warningTrait, id, error::okLayout);
    return messages.notifyImmediately("AppMgr", 3022, error::warningTrait, id, error::okLayout, text);
}

void applicationManager::setStatusText(const std::string& text)
{
    if (gFrameWindow != nullptr && gFrameWindow->GetStatusBar() != nullptr)
        gFrameWindow->SetStatusText(wxString::FromUTF8(text), 0);
}

void applicationManager::setStatusTextFromResource(int id)
{
    if (id > 0)
        setStatusText(StringUtils::loadString(static_cast<unsigned>(id)));
}

void applicationManager::updateFrameWindow()
{
    if (gFrameWindow != nullptr)
        gFrameWindow->Update();
}

void applicationManager::sendEscapeToActiveView()
{
    mdiWindow* const window = gFrameWindow != nullptr ? gFrameWindow->getActiveMdiWindow() : nullptr;
    if (window == nullptr)
        return;
    wxKeyEvent escape(wxEVT_KEY_DOWN);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(window);
    window->ProcessWindowEvent(escape);
}

void applicationManager::processPendingWork()
{
    if (gApp == nullptr)
        return;
    gApp->ProcessPendingEvents();
    gApp->DeletePendingObjects();
}

bool applicationManager::isWindowsNT()
{
    OSUtil::OSVersion const version = OSUtil::getOSVersion();
    return version != OSUtil::Win95 && version != OSUtil::Win98 && version != OSUtil::WinME;
}
