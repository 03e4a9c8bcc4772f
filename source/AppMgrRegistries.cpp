#include "source/AppMgr.h"

#include "source/FrameWind.h"

#include "ZKCommon/Window/coreWindow.h"

#include <vector>

namespace AppMgrRegistries {

std::vector<coreWindow*>& modalWindows()
{
    static std::vector<coreWindow*> windows;
    return windows;
}

} // namespace AppMgrRegistries

void applicationManager::pushModalWindow(coreWindow* window)
{
    AppMgrRegistries::modalWindows().push_back(window);
}

void applicationManager::popModalWindow()
{
    std::vector<coreWindow*>& windows = AppMgrRegistries::modalWindows();
    if (!windows.empty())
        windows.pop_back();
}

coreWindow* applicationManager::getTopModalWindow()
{
    const std::vector<coreWindow*>& windows = AppMgrRegistries::modalWindows();
    return windows.empty() ? nullptr : windows.back();
}

wxWindow* applicationManager::getMessageParentWindow()
{
    if (coreWindow* const top = getTopModalWindow())
        return top->getWXWindowPtr();
    return gFrameWindow;
}

std::map<int, modalDialog*>& applicationManager::queuedWindows()
{
    static std::map<int, modalDialog*> windows;
    return windows;
}

ModalWindowScope::ModalWindowScope(coreWindow* window) : mPushed(window != nullptr)
{
    if (mPushed)
        applicationManager::pushModalWindow(window);
}

ModalWindowScope::~ModalWindowScope()
{
    if (mPushed)
        applicationManager::popModalWindow();
}
