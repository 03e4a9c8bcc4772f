#include "source/AppMgr.h"

#include "source/Document.h"
#include "source/FrameWind.h"
#include "source/MdiWind.h"
#include "source/modalDialog.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKCommon/Window/coreWindow.h"
#include "ZKModel/Plan/basePlan.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <wx/window.h>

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

int applicationManager::FilterEvent(wxEvent&)
{
    // Deleting a window sends events of its own: those are not filtered again.
    static bool reaping = false;
    if (reaping)
        return -1;
    reaping = true;
    std::map<int, modalDialog*>& windows = queuedWindows();
    for (auto entry = windows.begin(); entry != windows.end(); ++entry) {
        modalDialog* const dialog = entry->second;
        if (dialog != nullptr && dialog->isEnded()) {
            windows.erase(entry);
            delete dialog;
            reaping = false;
            return 1;
        }
    }
    reaping = false;
    return -1;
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

namespace AppMgrRegistries {

std::vector<std::weak_ptr<TrelmView>>& openViews()
{
    static std::vector<std::weak_ptr<TrelmView>> views;
    return views;
}

std::vector<baseSymbol*>& newSymbols()
{
    static std::vector<baseSymbol*> symbols;
    return symbols;
}

int& redrawSuspension()
{
    static int count = 0;
    return count;
}

void pruneOpenViews()
{
    std::erase_if(openViews(), [](const std::weak_ptr<TrelmView>& view) { return view.expired(); });
}

// Asks the window of every live view that the pass covers to close; false when one refuses.
bool closeViewWindowsPass(bool floorPlanViewsOnly)
{
    bool allClosed = true;
    applicationManager::forEachView([&](TrelmView& view) {
        if (!allClosed)
            return;
        wxWindow* const window = view.getWXWindow();
        if (window == nullptr)
            view.setWindow(nullptr);
        else if (!floorPlanViewsOnly || view.getType() == TrelmViewFloorPlan)
            allClosed = window->Close(false);
    });
    return allClosed;
}

} // namespace AppMgrRegistries

void applicationManager::registerView(const std::shared_ptr<TrelmView>& view)
{
    if (!canOpenAnotherWindow())
        StdRaiser<std::runtime_error>::Throw("canOpenAnotherWindow()", "AppMgr", 1746);
    AppMgrRegistries::openViews().push_back(view);
}

bool applicationManager::canOpenAnotherWindow()
{
    return countOpenViews() < kMaxOpenViews;
}

std::size_t applicationManager::countOpenViews()
{
    AppMgrRegistries::pruneOpenViews();
    return AppMgrRegistries::openViews().size();
}

void applicationManager::forEachView(const std::function<void(TrelmView&)>& function)
{
    // A copy, so that views entered or windows closed by the function do not disturb the walk.
    const std::vector<std::weak_ptr<TrelmView>> views = AppMgrRegistries::openViews();
    for (const std::weak_ptr<TrelmView>& entry : views) {
        if (std::shared_ptr<TrelmView> const view = entry.lock())
            function(*view);
    }
}

void applicationManager::forEachMdiWindow(const std::function<void(mdiWindow&)>& function)
{
    forEachView([&](TrelmView& view) {
        if (auto* const window = dynamic_cast<mdiWindow*>(view.getWXWindow()))
            function(*window);
    });
}

void applicationManager::flushPendingRedraws()
{
    forEachMdiWindow([](mdiWindow& window) { window.flushPendingRedraw(); });
}

std::shared_ptr<Document> applicationManager::findOpenDocument(const fileString& path)
{
    std::shared_ptr<Document> found;
    for (const std::weak_ptr<TrelmView>& entry : AppMgrRegistries::openViews()) {
        std::shared_ptr<TrelmView> const view = entry.lock();
        std::shared_ptr<Document> const document = view ? view->getDocSharedPtr() : nullptr;
        if (!document || !equal(document->getFileName(), path))
            continue;
        found = document;
        if (view->getType() == TrelmViewFloorPlan)
            break;
    }
    return found;
}

void applicationManager::collectOpenDocuments(std::vector<std::shared_ptr<Document>>& documents)
{
    documents.clear();
    forEachView([&](TrelmView& view) { documents.push_back(view.getDocSharedPtr()); });
    std::erase(documents, nullptr);
    documents.erase(std::unique(documents.begin(), documents.end()), documents.end());
}

bool applicationManager::closeAllViewWindows()
{
    if (queuedWindows().count(1) != 0)
        return false;
    return AppMgrRegistries::closeViewWindowsPass(true) && AppMgrRegistries::closeViewWindowsPass(false) &&
           AppMgrRegistries::closeViewWindowsPass(false);
}

void applicationManager::activateView(TrelmView* view, bool activated)
{
    if (!activated || view == nullptr)
        return;
    if (basePlan* const plan = view->getBasePlanPtr())
        Units::changeUnits(plan->isMetric());
}

void applicationManager::setRedrawEnabled(bool enable)
{
    int& count = AppMgrRegistries::redrawSuspension();
    if (!enable)
        ++count;
    else if (count > 0)
        --count;
    if (count == 0)
        flushPendingRedraws();
}

bool applicationManager::isRedrawSuspended()
{
    return AppMgrRegistries::redrawSuspension() > 0;
}

void applicationManager::addPendingObject(baseSymbol* symbol)
{
    AppMgrRegistries::newSymbols().push_back(symbol);
}

void applicationManager::forgetPendingObject(const baseSymbol* symbol)
{
    std::replace(AppMgrRegistries::newSymbols().begin(), AppMgrRegistries::newSymbols().end(),
                 const_cast<baseSymbol*>(symbol), static_cast<baseSymbol*>(nullptr));
}

const std::vector<baseSymbol*>& applicationManager::getPendingObjects()
{
    return AppMgrRegistries::newSymbols();
}

void applicationManager::clearPendingObjects()
{
    AppMgrRegistries::newSymbols().clear();
}
