#pragma once
// The application object: starts the program, opens the main frame, answers the libraries' questions to the
// application and shuts the program down when the frame closes.

#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"

#include <wx/app.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class wxBitmap;
class wxCmdLineParser;
class wxRect;
class wxSingleInstanceChecker;
class wxTimer;
namespace single_instance {
class PathReceiver;
}
class coreWindow;
class modalDialog;
class wxRect;
class wxWindow;

class Document;
class TrelmView;
class baseSymbol;
class mdiWindow;
class KeyPressRecorder;
class MenuMgr;
class WaitCursorEventFilter;

class applicationManager : public wxApp, public ApplicationManagerDLLInterface
{
public:
    applicationManager();
    ~applicationManager() override;

    bool OnInit() override;
    // Checks for a newer version once a week, then runs the event loop.
    int MainLoop() override;
    int OnExit() override;
    // The command line: one optional file and the switches "register_file_extensions" (or "reg") and "multi".
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    // Before every event: deletes the first queued modeless dialog that has finished (the event then counts
    // as handled, 1); else -1, the event goes on.
    int FilterEvent(wxEvent& event) override;

    // An exception that reached the event loop is reported and the loop goes on, so that no open document is
    // lost; an exhausted heap still ends the process.
    bool OnExceptionInMainLoop() override;
    // Reports the exception being handled (call it inside a catch block); false when the process must end.
    static bool reportLoopException();

    TrelmViewBase* getFrontView() const override;
    // Keeps the main frame's window rectangle in the placement preference, marked as changed now (nothing
    // while that preference is not registered).
    static void storeFramePlacement(const wxRect& frameRect);

    // ---- Command texts
    // The help line of a command: its string-table text, shared by the recent plans (23501) and the window
    // entries (4100); empty and false for ids below 1 or above 32767.
    static bool getCommandHelpString(int id, std::string& text);
    // The text of the command's menu item, mnemonics and key label included, from the toolbar label menu and
    // the main menu (the main menu first when swapped); "error" when those menus cannot be had.
    static std::string getCommandLabel(int id, bool swap);
    // The label without "&" and "...", its key label in brackets, or cut off.
    static std::string getCommandLabelPlain(int id, bool swap, bool cut);
    // The label of the command's key, or an empty text.
    static std::string getCommandKeyLabel(int id);
    // Puts the command's help line into the status bar (with " label" when asked) and remembers its help
    // context for F1.
    static void showCommandHelp(int id, int helpContext, bool withLabel);
    // The bitmap of a name from the program's resource folder (bitmaps/<name>.png), else from the common
    // library's; empty when there is none.
    static wxBitmap loadImage(const std::string& name);

    // ---- Command line and the running instance
    // Removes the quotes around the command-line file.
    void cleanCommandLineFile();
    // True when start-up goes on: no other instance runs, or a second one is allowed (Control held, "multi",
    // or the preference), or the other one ended meanwhile. Otherwise the file is handed over and this
    // instance stops.
    bool checkForMultipleLaunch();
    bool handOffToRunningInstance();
    // Opens the paths other starts handed over, as command 129 of the frame.
    void openHandedOverPaths();
    const std::string& getCommandLineFile() const { return commandLineFile; }
    bool isStopped() const { return stopped; }

    // ---- Product texts and start-up checks
    // The product-line name, the edition when there is one and, when asked, the major version ("Domiq 10").
    static std::string getProductName(bool withVersion);
    // The product name with its version.
    std::string getTitleText() const override;
    // "10.4.0.45".
    static std::string getVersionText();
    // "Build: 10.4.0.45".
    static std::string getBuildText();
    // Warns about the system's software OpenGL driver (272032207), else about a driver older than OpenGL 2.0
    // (272032208).
    static void checkOpenGLDrivers();
    static void checkOpenGLDrivers(const std::string& vendor, const std::string& version);
    // "<documents>/<product name with version> Data/".
    static std::string getDefaultSettingsFolder();
    // Makes sure the user's folders exist and the settings folder is writable (else the default one is used,
    // 272032377); resets a missing temporary or undo folder; fills missing user folders from the common ones.
    static void checkPaths();
    // Tells the user when the error-message file cannot be read (2228); start-up goes on.
    static void checkErrorMessageFile();
    // 0 when the first two lines of the material file can be read, -1 when not.
    static int checkMaterialFile();
    static int checkMaterialFile(const fileString& file);
    // Writes "Diagnostic Info" and the product, system, OpenGL and folder lines to the log.
    static void logDiagnostics();
    // Writes one step of the start-up or shut-down to the log, time-stamped, on a line of its own.
    static void logStep(const std::string& text);

    // ---- Updates
    // The page address the update server names for an update (or upgrade), or empty.
    static std::string queryUpdateServer(bool quiet, bool upgrade);
    // The start-up check: when due and the server names a page, asks and, on yes, opens it and ends.
    static void checkForUpdates();
    // The weekly check for a newer version: asks and, on yes, opens the page.
    static void checkForUpgrades();
    // The frame's command: opens the page of an update; false when there is none.
    static bool downloadUpdates(bool quiet);
    // The address of the maker's redirect service for a text.
    static std::string getRedirectURL(const std::string& text);

    // The document windows open maximized.
    bool childWindowsMaximized = true;
    // ---- Running modal dialogs and queued modeless dialogs (user-interface thread; they outlive no run)
    // The modal dialogs push themselves before they block and pop when the run returns, also on an exception.
    static void pushModalWindow(coreWindow* window);
    // Removes the innermost entry; nothing when the stack is empty.
    static void popModalWindow();
    // The innermost running modal dialog, or null.
    static coreWindow* getTopModalWindow();
    // The parent of message boxes: the innermost running modal dialog's window, else the main frame, else null.
    static wxWindow* getMessageParentWindow();
    // Modeless dialogs that their owners registered under a key; key 1 marks a window whose presence blocks
    // closing all view windows (the progress dialog shown).
    static std::map<int, modalDialog*>& queuedWindows();

    // ---- Start-up tasks: work run once after the start-up body, in order; a task that answers true stops
    // the start-up (the program then shuts down without its event loop).
    using StartupTask = std::function<bool()>;
    void addStartupTask(StartupTask task) { startupTasks.push_back(std::move(task)); }
    // Runs the tasks until one answers true (it stays queued with those after it) or none is left; true when
    // one stopped the start-up.
    bool runStartupTasks();
    // Saves all preferences and stops the wait cursor showing itself; the frame calls it as it closes.
    void savePreferencesOnClose();

    // ---- Open views (user-interface thread). A view counts while anything holds it; its entry goes at the
    // next prune after it is destroyed.
    static constexpr std::size_t kMaxOpenViews = 500;
    // Enters the view; throws std::runtime_error when no further view may open.
    static void registerView(const std::shared_ptr<TrelmView>& view);
    // Whether fewer than 500 views are open.
    static bool canOpenAnotherWindow();
    static std::size_t countOpenViews();
    // Calls the function for every live view in the order they were entered, holding the view meanwhile.
    static void forEachView(const std::function<void(TrelmView&)>& function);
    // The same for the child windows of the views that have one.
    static void forEachMdiWindow(const std::function<void(mdiWindow&)>& function);
    // Draws what every child window deferred.
    static void flushPendingRedraws();
    // The open document of the file at `path` (a floor-plan view's document first), or empty.
    static std::shared_ptr<Document> findOpenDocument(const fileString& path);
    // The documents of the live views in view order, without empties and without a repeat of the entry just
    // before.
    static void collectOpenDocuments(std::vector<std::shared_ptr<Document>>& documents);
    // Asks the windows of all views to close, the floor-plan views first; false (and the rest stay open) when
    // one refuses or a window queued under key 1 is shown.
    static bool closeAllViewWindows();
    // A view's child window became active or inactive: the active view's plan decides the units.
    static void activateView(TrelmView* view, bool activated);

    // ---- Services to the program's code
    // The front view when it shows a floor plan, else the first floor-plan view of the front view's document,
    // else null.
    static TrelmView* getFrontFloorPlanView();
    // Shows message `id` (its "%1%" filled with `text` when there is one) now, with an OK button.
    static int showMessage(long id, const std::string& text);
    // Puts the text in the main field of the frame's status bar, when there is one.
    static void setStatusText(const std::string& text);
    // The same with a string-table text; ids of 0 and below are ignored.
    static void setStatusTextFromResource(int id);
    // Redraws what is invalid in the frame now.
    static void updateFrameWindow();
    // The active child window gets an Escape key press now.
    static void sendEscapeToActiveView();
    // Handles the pending events, then deletes the windows waiting to be deleted.
    static void processPendingWork();

    // False only on the systems of the 95 family.
    static bool isWindowsNT();

    // ---- Symbols made since the plan information last pruned its table (entries of deleted symbols are null)
    static void addPendingObject(baseSymbol* symbol);
    static void forgetPendingObject(const baseSymbol* symbol);
    static const std::vector<baseSymbol*>& getPendingObjects();
    static void clearPendingObjects();

    // ---- Suspending redraws: the calls nest; the last enable draws what the child windows deferred.
    static void setRedrawEnabled(bool enable);
    static bool isRedrawSuspended();

private:
    // Cleans the command-line file, loads the preferences and checks for a running instance; false when this
    // start hands over to that instance.
    bool preStart();
    // Checks the folders and data files and opens the main frame; false (and stopped) when the program cannot
    // run.
    bool startUp();
    // Takes the program's services down after a normal run, in the logged order.
    void shutDown();

    std::string commandLineFile;
    std::deque<StartupTask> startupTasks;
    // What OnExit answers.
    int exitCode = 0;
    bool allowMultipleLaunch = false;
    bool stopped = false;
    std::unique_ptr<wxSingleInstanceChecker> mInstanceChecker;
    std::unique_ptr<single_instance::PathReceiver> mPathReceiver;
    std::unique_ptr<wxTimer> mHandOverTimer;
    std::unique_ptr<WaitCursorEventFilter> mWaitCursorFilter;
    std::unique_ptr<KeyPressRecorder> mKeyPressRecorder;
    std::unique_ptr<MenuMgr> mMenuMgr;
};

// Fills `path` with the first "Samples/*.db" file of the program's folder (by name), else empties it.
void findSampleDatabase(fileString& path);
void findSampleDatabase(const fileString& mainDirectory, fileString& path);

// Whether an update check is due by the check frequency (days) and the last check; stores now when it is.
bool isUpdateCheckDue();
// The update server's reply counts only as one line holding an http: or https: address without blanks or
// control characters.
bool isAcceptableUpdateReply(const std::string& reply);
// The query address of an update (or upgrade) check.
std::string updateQueryAddress(bool upgrade);

// Keeps a window on the application's stack of modal windows for a scope, however it is left (a null
// window is not pushed).
class ModalWindowScope
{
public:
    explicit ModalWindowScope(coreWindow* window);
    ~ModalWindowScope();
    ModalWindowScope(const ModalWindowScope&) = delete;
    ModalWindowScope& operator=(const ModalWindowScope&) = delete;

private:
    bool mPushed;
};

// The running application object, or null.
extern applicationManager* gApp;

wxDECLARE_APP(applicationManager);
