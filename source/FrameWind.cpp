#include "source/FrameWind.h"

#include "source/Accelerators.h"
#include "source/AppMgr.h"
#include "source/Document.h"
#include "source/FrameDropTarget.h"
#include "source/HelpManager.h"
#include "source/MdiWind.h"
#include "source/MenuBarWrapper.h"
#include "source/MenuMgr.h"
#include "source/Plan.h"
#include "source/PreferenceStorage.h"
#include "source/WindowPlacementPreferences.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/ExtensionSets.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Views/TrelmView.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <utility>

#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

frameWindow* gFrameWindow = nullptr;

namespace FrameWind_detail {

// The default frame style with scroll bars, repainted whole on resize.
constexpr long kFrameStyle = wxDEFAULT_FRAME_STYLE | wxVSCROLL | wxHSCROLL | wxFULL_REPAINT_ON_RESIZE;

// Reported for a path that names no file the frame can open.
constexpr long kCannotOpenMessage = 272001021;
constexpr long kRecentPlanNotOpenedMessage = 272032291;

std::string fileTitle(const std::string& path)
{
    return wxFileName(wxString::FromUTF8(path)).GetFullName().utf8_string();
}

// Shifts the span [start, end) into [areaStart, areaEnd): first so that it starts inside, then back by its
// excess at the far end when there is room, else pinned and clipped to the area.
std::pair<int, int> fitSpan(int start, int end, int areaStart, int areaEnd)
{
    if (start < areaStart) {
        end += areaStart - start;
        start = areaStart;
    }
    if (end > areaEnd) {
        int const excess = end - areaEnd;
        if (excess < start - areaStart)
            return {start - excess, end - excess};
        return {areaStart, areaEnd};
    }
    return {start, end};
}

// The display nearest to the rectangle's centre.
unsigned nearestDisplay(const wxRect& rect)
{
    wxPoint const centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
    unsigned nearest = 0;
    long long nearestDistance = -1;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        wxRect const area = wxDisplay(i).GetGeometry();
        long long const dx = std::max({area.x - centre.x, 0, centre.x - area.GetRight()});
        long long const dy = std::max({area.y - centre.y, 0, centre.y - area.GetBottom()});
        long long const distance = dx * dx + dy * dy;
        if (nearestDistance < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace FrameWind_detail

void keepWindowOnScreen(wxWindow& window)
{
    wxRect const rect = window.GetRect();
    int const left = rect.x;
    int const top = rect.y;
    int const right = rect.x + rect.width + 1;
    int const bottom = rect.y + rect.height + 1;
    for (wxPoint const point : {wxPoint(left, top), wxPoint(right, top), wxPoint(left, bottom), wxPoint(right, bottom),
                                wxPoint((left + right) / 2, (top + bottom) / 2)}) {
        if (wxDisplay::GetFromPoint(point) == wxNOT_FOUND) {
            moveWindowOntoMonitor(window);
            return;
        }
    }
}

void moveWindowOntoMonitor(wxWindow& window)
{
    wxRect const rect = window.GetRect();
    wxRect const area = wxDisplay(FrameWind_detail::nearestDisplay(rect)).GetClientArea();
    auto const [left, right] = FrameWind_detail::fitSpan(rect.x, rect.x + rect.width, area.x, area.x + area.width);
    auto const [top, bottom] = FrameWind_detail::fitSpan(rect.y, rect.y + rect.height, area.y, area.y + area.height);
    window.SetSize(left, top, right - left, bottom - top);
}

frameWindow::frameWindow(const wxString& title, const wxPoint& position, const wxSize& size)
{
    if (gFrameWindow != nullptr)
        error::assertionFailed("FrameWind", 193, "gFrameWindow == NULL");
    gFrameWindow = this;
    Create(nullptr, kFrameId, title, position, size, FrameWind_detail::kFrameStyle);
    Bind(wxEVT_MENU, &frameWindow::onNewPlan, this, kNewPlan);
    Bind(wxEVT_MENU, &frameWindow::onOpenPlan, this, kOpenPlan);
    Bind(wxEVT_MENU, &frameWindow::onExit, this, kExit);
    Bind(wxEVT_MENU, &frameWindow::onSave, this, kSaveAs, kSave);
    Bind(wxEVT_MENU, &frameWindow::onOpenPath, this, kOpenPath);
    Bind(wxEVT_MENU, &frameWindow::onOpenPath, this, kOpenPathLater);
    Bind(wxEVT_MENU, &frameWindow::onRecentPlan, this, MenuMgr::kFirstRecentPlan, MenuMgr::kLastRecentPlan);
    Bind(wxEVT_MENU, &frameWindow::onHelpCommand, this, HelpManager::kContentsCommand);
    Bind(wxEVT_MENU, &frameWindow::onHelpCommand, this, HelpManager::kCurrentModeCommand);
    Bind(wxEVT_MENU, &frameWindow::onDownloadUpdates, this, kDownloadUpdates);
    Bind(wxEVT_MENU_HIGHLIGHT, &frameWindow::onMenuHighlight, this);
    Bind(wxEVT_CLOSE_WINDOW, &frameWindow::onClose, this);
    Bind(wxEVT_MOVE, &frameWindow::onMove, this);
    Bind(wxEVT_SIZE, &frameWindow::onSize, this);
    SetDropTarget(new FrameDropTarget(*this));
}

frameWindow::~frameWindow()
{
    // The menu manager owns the menu bars: take ours back before the frame deletes it.
    DetachMenuBar();
    if (gFrameWindow == this)
        gFrameWindow = nullptr;
}

mdiWindow* frameWindow::getActiveMdiWindow() const
{
    return dynamic_cast<mdiWindow*>(GetActiveChild());
}

void frameWindow::registerChildWindow(mdiWindow* child)
{
    mChildWindows.insert(child);
    installMenuBar(MenuMgr::kMainMenu);
    setAcceleratorTable("Plan");
}

void frameWindow::unregisterChildWindow(mdiWindow* child)
{
    mChildWindows.erase(child);
    if (mChildWindows.empty()) {
        installMenuBar(MenuMgr::kInitMenu);
        setAcceleratorTable("Startup");
    }
}

wxMenuBarWrapper* frameWindow::getMenuBarWrapper() const
{
    return dynamic_cast<wxMenuBarWrapper*>(GetMenuBar());
}

void frameWindow::installMenuBar(int kind)
{
    MenuMgr* const manager = getMenuMgr();
    if (!mMenuBarInstallEnabled || manager == nullptr)
        return;
    wxMenuBarWrapper* const bar = manager->getMenuOfKind(kind);
    if (bar == nullptr || bar == GetMenuBar())
        return;
    DetachMenuBar();
    SetMenuBar(bar);
    mInstalledMenuKind = kind;
    manager->rebuildRecentPlansMenu();
}

void frameWindow::setAcceleratorTable(const std::string& name)
{
    mAcceleratorTableName = name;
    SetAcceleratorTable(getAcceleratorTables().getTable(name).makeWxTable());
}

mdiWindow* frameWindow::openDocumentWindow(const std::shared_ptr<Document>& document, const std::string& title,
                                           bool closeUntouched)
{
    if (!document) {
        error::assertionFailed("FrameWind", 0, "cMNew.get() != NULL");
        return nullptr;
    }
    mdiWindow* const untouched = findUntouchedPlanWindow(false);
    auto* child = new mdiWindow(*this, nullptr, document, title);
    if (untouched != nullptr && closeUntouched)
        untouched->Close(false);
    child->Show();
    child->Activate();
    return child;
}

mdiWindow* frameWindow::newPlanWindow()
{
    if (tooManyWindowsOpen())
        return nullptr;
    std::shared_ptr<Document> document = Document::create();
    document->makeDefaultPlanInfo();
    document->setFloor(1, std::make_shared<plan>(*document));
    document->prepareNewDocumentDefaults(Document::kCurrentFileVersion);
    return openDocumentWindow(document, document->getDisplayName(false), true);
}

std::string frameWindow::completePlanPath(const std::string& path)
{
    wxFileName name(wxString::FromUTF8(path));
    if (name.GetExt().empty())
        name.SetExt(wxString(kPlanExtension).Mid(1));
    return name.GetFullPath().utf8_string();
}

mdiWindow* frameWindow::findUntouchedPlanWindow(bool layoutKind) const
{
    for (mdiWindow* child : mChildWindows) {
        bool const layoutWindow = child->hasView() && child->getView().isLayoutView();
        const std::shared_ptr<Document>& document = child->getDocumentPointer();
        if (layoutWindow == layoutKind && document && document->getFileName().empty() &&
            document->getModifiedCount() == 0)
            return child;
    }
    return nullptr;
}

mdiWindow* frameWindow::openPlanFile(const std::string& path, bool force, bool closeUntouched)
{
    if (path.empty() || tooManyWindowsOpen())
        return nullptr;
    Raise();
    std::string const planPath = completePlanPath(path);
    if (!force && PathUtils::getObject().inTempFolder(fileString(planPath)))
        return nullptr;
    applicationManager::logStep("Opening plan " + planPath + " (" + StringUtils::getTimeString(std::time(nullptr)) +
                                ")\n");
    if (!wxFileName::FileExists(wxString::FromUTF8(planPath))) {
        error::MessagingSystem::control().notifySafelyFormatted("FrameWind", __LINE__, error::warningTrait,
                                                                FrameWind_detail::kCannotOpenMessage, "", planPath);
        return nullptr;
    }
    std::shared_ptr<Document> document;
    if (!openDocumentFile(fileString(planPath), document))
        return nullptr;
    mdiWindow* const window = openDocumentWindow(document, FrameWind_detail::fileTitle(planPath), closeUntouched);
    if (window != nullptr && getMenuMgr() != nullptr) {
        getMenuMgr()->addRecentPlan(planPath, true);
        if (gApp != nullptr)
            savePreferences();
    }
    return window;
}

bool frameWindow::openPath(const std::string& path)
{
    ExtensionSets::initExtensionSets();
    switch (ExtensionSets::getFileType(fileString(path))) {
    case ExtensionSets::Plan:
    case ExtensionSets::Layout:
    case ExtensionSets::LegacyPlan:
    case ExtensionSets::LegacyLayout:
        return openPlanFile(path) != nullptr;
    default:
        // Pictures and metafiles are placed in the front view's plan once the views can take them.
        error::MessagingSystem::control().notifySafelyFormatted("FrameWind", 1503, error::warningTrait,
                                                                FrameWind_detail::kCannotOpenMessage, "", path);
        return false;
    }
}

void frameWindow::requestOpenPath(const std::string& path, bool post)
{
    wxCommandEvent event(wxEVT_MENU, kOpenPathLater);
    event.SetString(wxString::FromUTF8(path));
    if (post)
        wxPostEvent(this, event);
    else
        ProcessWindowEvent(event);
}

void frameWindow::openDroppedFiles(const std::vector<std::string>& paths)
{
    // The pieces of one older multi-file plan or layout open once, by their first piece.
    std::set<std::pair<int, std::string>> entries;
    for (const std::string& path : paths) {
        wxFileName name(wxString::FromUTF8(path));
        ExtensionSets::FileType const type = ExtensionSets::getFileType(fileString(path));
        if (type == ExtensionSets::LegacyPlan)
            name.SetExt("pl1");
        else if (type == ExtensionSets::LegacyLayout)
            name.SetExt("la1");
        entries.emplace(kOpenPath, name.GetFullPath().utf8_string());
    }
    for (const auto& [command, path] : entries) {
        wxCommandEvent event(wxEVT_MENU, command);
        event.SetString(wxString::FromUTF8(path));
        ProcessWindowEvent(event);
    }
    error::MessagingSystem::control().processDelayedErrors();
}

bool frameWindow::openRecentPlan(int command)
{
    MenuMgr* const menus = getMenuMgr();
    const fileString path = menus != nullptr ? menus->getRecentPlanPath(command) : fileString();
    if (path.empty() || getMenuBarWrapper() == nullptr)
        return false;
    const fileString resolved = resolveRecentPlanPath(path);
    if (!resolved.empty() && openPlanFile(resolved, false, true) != nullptr)
        return true;
    error::MessagingSystem::control().notifySafelyFormatted("FrameWind", 1588, error::errorTrait,
                                                            FrameWind_detail::kRecentPlanNotOpenedMessage, "", path);
    return false;
}

std::string frameWindow::choosePlanFile()
{
    if (mPlanChooser)
        return mPlanChooser();
    wxFileDialog dialog(this, "Open Plan", wxEmptyString, wxEmptyString,
                        wxString("Plans (*") + kPlanExtension + ")|*" + kPlanExtension,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return {};
    return dialog.GetPath().utf8_string();
}

void frameWindow::onNewPlan(wxCommandEvent&)
{
    newPlanWindow();
}

void frameWindow::onOpenPlan(wxCommandEvent&)
{
    std::string const path = choosePlanFile();
    if (path.empty())
        return;
    openPlanFile(path, false, true);
    error::MessagingSystem::control().processDelayedErrors();
}

void frameWindow::onSave(wxCommandEvent& event)
{
    mdiWindow* const child = getActiveMdiWindow();
    if (child == nullptr)
        return;
    if (plan::saveDocument(child->getDocument(), event.GetId()))
        child->SetTitle(wxString::FromUTF8(child->getDocument().getDisplayName(true)));
    error::MessagingSystem::control().processDelayedErrors();
}

void frameWindow::onExit(wxCommandEvent&)
{
    Close();
}

void frameWindow::onOpenPath(wxCommandEvent& event)
{
    openPath(event.GetString().utf8_string());
}

void frameWindow::onRecentPlan(wxCommandEvent& event)
{
    openRecentPlan(event.GetId());
    error::MessagingSystem::control().processDelayedErrors();
}

void frameWindow::onHelpCommand(wxCommandEvent& event)
{
    HelpManager& help = HelpManager::instance();
    help.doCommand(event.GetId(), help.getCommandHelpContext());
}

void frameWindow::onDownloadUpdates(wxCommandEvent&)
{
    applicationManager::downloadUpdates(false);
}

void frameWindow::onMenuHighlight(wxMenuEvent& event)
{
    const int id = event.GetMenuId();
    applicationManager::showCommandHelp(id > 0 ? id : 0, id, false);
}

bool frameWindow::refusesViewClose(TrelmView&)
{
    if (applicationManager::queuedWindows().count(1) != 0)
        return true;
    return false;
}

void frameWindow::onClose(wxCloseEvent& event)
{
    // Every document window must agree to close before the frame does: the windows of views first, then
    // those without a view.
    if (!applicationManager::closeAllViewWindows() && event.CanVeto()) {
        event.Veto();
        return;
    }
    for (mdiWindow* child : std::set<mdiWindow*>(mChildWindows)) {
        if (!child->Close(!event.CanVeto()) && event.CanVeto()) {
            event.Veto();
            return;
        }
    }
    if (gApp != nullptr)
        gApp->savePreferencesOnClose();
    event.Skip();
}

void frameWindow::onMove(wxMoveEvent& event)
{
    // The first move of a frame in normal state pulls it back onto a monitor.
    if (!IsMaximized() && !IsIconized() && !mPlacementChecked) {
        mPlacementChecked = true;
        keepWindowOnScreen(*this);
    }
    if (!IsMaximized() && !IsIconized())
        applicationManager::storeFramePlacement(GetRect());
    event.Skip();
}

void frameWindow::onSize(wxSizeEvent& event)
{
    applicationManager::storeFramePlacement(GetRect());
    event.Skip();
}

frameWindow* createMainFrame(const std::string& title)
{
    WindowPlacementPreferences const placement = storedWindowPlacement();
    auto* frame = new frameWindow(wxString::FromUTF8(title), wxPoint(placement.frameX, placement.frameY),
                                  wxSize(placement.frameWidth, placement.frameHeight));
    frame->CreateStatusBar(1, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0);
    frame->installMenuBar(MenuMgr::kInitMenu);
    frame->Show();
    if (placement.frameMaximized)
        frame->Maximize();
    return frame;
}
