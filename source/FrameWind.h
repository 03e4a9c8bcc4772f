#pragma once
// The program's main window: the MDI parent frame holding the child windows of the open documents, the menu
// bar and the status bar. It runs the file commands itself; wxWidgets gives other commands to the active
// child window first.

#include <wx/mdi.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Document;
class TrelmView;
class mdiWindow;
class wxMenuBar;
class wxMenuBarWrapper;

class frameWindow : public wxMDIParentFrame
{
public:
    // Command numbers of the file menu.
    static constexpr int kNewPlan = 101;
    static constexpr int kOpenPlan = 102;
    static constexpr int kSaveAs = 104;
    static constexpr int kSave = 105;
    static constexpr int kExit = 116;
    // Opens the path the command carries as its string (a path handed over by another start).
    static constexpr int kOpenPath = 129;
    // Opens the path the command carries, handed over by the program itself (a chooser inside a modal run).
    static constexpr int kOpenPathLater = 23453;
    static constexpr int kDownloadUpdates = 802;
    // The window id of the main frame.
    static constexpr int kFrameId = 6000;
    // The extension of plan files, with its dot.
    static constexpr const char* kPlanExtension = ".plan";

    // Asks for the path of a plan to open; empty when the person cancels.
    using PlanChooser = std::function<std::string()>;

    frameWindow(const wxString& title, const wxPoint& position, const wxSize& size);
    ~frameWindow() override;

    // The active child window, or null.
    mdiWindow* getActiveMdiWindow() const;
    const std::set<mdiWindow*>& getChildWindows() const { return mChildWindows; }
    // The child windows register here when they open and unregister when they close; the menu bar follows
    // (the document menus while a child is open, the start-up menus after the last one closes).
    void registerChildWindow(mdiWindow* child);
    void unregisterChildWindow(mdiWindow* child);
    // The frame's menu bar when the menu manager built it, else null.
    wxMenuBarWrapper* getMenuBarWrapper() const;
    // Installs the menu bar of the menu manager's kind (nothing while installing is disabled or the kind has
    // no menu bar); the manager keeps the bars, the frame only shows one.
    void installMenuBar(int kind);
    void setMenuBarInstallEnabled(bool enabled) { mMenuBarInstallEnabled = enabled; }
    int getInstalledMenuKind() const { return mInstalledMenuKind; }
    // Installs the keys of the named accelerator table ("Startup", "Plan" ...).
    void setAcceleratorTable(const std::string& name);
    const std::string& getAcceleratorTableName() const { return mAcceleratorTableName; }

    // Whether the window showing the view must stay open: a window queued to block closing is shown, or the
    // view's document refuses to go.
    bool refusesViewClose(TrelmView& view);

    // ---- Opening plans
    // Opens an untitled plan in a new child window, in place of an untouched untitled one.
    mdiWindow* newPlanWindow();
    // Opens a document in a new child window titled `title`; null (after a report) without a document. With
    // `closeUntouched` an untitled plan window that was never changed closes once the new one is open.
    mdiWindow* openDocumentWindow(const std::shared_ptr<Document>& document, const std::string& title,
                                  bool closeUntouched = false);
    // The child window of an untitled document that was never changed (of a layout view when `layoutKind`),
    // or null.
    mdiWindow* findUntouchedPlanWindow(bool layoutKind) const;
    // Opens the plan file at `path` (a name without extension gets the plan extension) in a new child window;
    // null when the path is empty, no further window may open, the file lies in the temporary folder and
    // `force` is off, or (after a report) the file does not exist.
    mdiWindow* openPlanFile(const std::string& path, bool force = false, bool closeUntouched = false);
    // The path a plan is opened from: "house" and "house." become "house.plan".
    static std::string completePlanPath(const std::string& path);
    void setPlanChooser(PlanChooser chooser) { mPlanChooser = std::move(chooser); }
    // Opens a plan or layout file; anything else is refused with message 272001021 (pictures and metafiles
    // need a front view to receive them). True when something opened.
    bool openPath(const std::string& path);
    // Hands the path to the frame as the open-path command of the program itself, posted (else handled at
    // once); the path travels in the event.
    void requestOpenPath(const std::string& path, bool post = true);
    // Opens dropped files once each, older multi-file plans by their first piece, ordered by path.
    void openDroppedFiles(const std::vector<std::string>& paths);
    // Opens the recent plan of a File menu entry; false (after message 272032291) when it cannot be opened.
    bool openRecentPlan(int command);

private:
    void onNewPlan(wxCommandEvent& event);
    void onOpenPlan(wxCommandEvent& event);
    void onExit(wxCommandEvent& event);
    // Save and Save As of the active window's document; the window then shows the document's name.
    void onSave(wxCommandEvent& event);
    void onOpenPath(wxCommandEvent& event);
    void onRecentPlan(wxCommandEvent& event);
    void onHelpCommand(wxCommandEvent& event);
    void onDownloadUpdates(wxCommandEvent& event);
    void onMenuHighlight(wxMenuEvent& event);
    void onClose(wxCloseEvent& event);
    void onMove(wxMoveEvent& event);
    void onSize(wxSizeEvent& event);
    std::string choosePlanFile();

    std::set<mdiWindow*> mChildWindows;
    bool mPlacementChecked = false;
    bool mMenuBarInstallEnabled = true;
    int mInstalledMenuKind = 0;
    std::string mAcceleratorTableName;
    PlanChooser mPlanChooser;
};

// The main frame while it exists, else null.
extern frameWindow* gFrameWindow;

// Moves a window that lies partly off every monitor onto the monitor nearest to it.
void keepWindowOnScreen(wxWindow& window);
// Shifts a window into the work area of the monitor nearest to it; a window wider or taller than the work
// area is clipped to it.
void moveWindowOntoMonitor(wxWindow& window);

// Creates the main frame at its stored placement with its status bar and start-up menus, shows it (maximized
// when it was) and stores it in gFrameWindow.
frameWindow* createMainFrame(const std::string& title);
