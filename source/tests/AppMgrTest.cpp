// Exceptions that reach the event loop are reported and leave the program running, except an exhausted heap;
// the application logs its start-up and shut-down.
#include "source/AppMgr.h"

#include "source/FrameWind.h"
#include "source/PreferenceRegistry.h"
#include "source/PreferenceStorage.h"
#include "source/modalDialog.h"
#include "source/tests/support/AppTestSupport.h"
#include "tests/support/WxTestApp.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/tests/support/DialogTestSupport.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <wx/cmdline.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <iostream>
#include <new>
#include <optional>
#include <regex>
#include <stdexcept>
#include <vector>

namespace {

TEST(ApplicationLoopExceptions, AreReportedAndTheLoopGoesOn)
{
    struct Case {
        const char* name;
        std::function<void()> raise;
        bool keepsRunning;
        std::size_t messages;
    };
    std::vector<Case> const cases{
        {"program exception",
         [] { throw ArtException("AppMgrTest", 1, ExceptionUserCancelled, "cancelled"); }, true, 1},
        {"standard exception", [] { throw std::runtime_error("broken"); }, true, 1},
        {"anything else", [] { throw 42; }, true, 1},
        {"exhausted heap", [] { throw std::bad_alloc(); }, false, 0},
    };
    for (const Case& c : cases) {
        model_test_support::ShownMessages shown;
        bool keepsRunning = false;
        try {
            c.raise();
        } catch (...) {
            keepsRunning = applicationManager::reportLoopException();
        }
        EXPECT_EQ(keepsRunning, c.keepsRunning) << c.name;
        EXPECT_EQ(shown.all().size(), c.messages) << c.name;
    }
}

} // namespace

namespace AppMgrTest_detail {

// The log lines of an application that ends, with their time stamps left to the log.
std::vector<std::string> shutDownLog(bool stopped)
{
    app_test_support::ProgramApplication program;
    registerPreferences();
    if (stopped) {
        const char* arguments[] = {"Domiq", "-reg"};
        wxCmdLineParser parser(2, const_cast<char**>(arguments));
        program.get().OnInitCmdLine(parser);
        EXPECT_EQ(parser.Parse(false), 0);
        program.get().OnCmdLineParsed(parser);
    }
    const messaging_test_support::RecordingScene scene;
    program.get().OnExit();
    return scene.log();
}

} // namespace AppMgrTest_detail

namespace {

TEST(ApplicationShutDown, LogsEachStepThenTheClosingLine)
{
    SKIP_WITHOUT_DISPLAY();
    const std::vector<std::string> steps{"Closing down copy manager\n",
                                         "Terminating help manager\n",
                                         "Terminating library manager\n",
                                         "Shutting down material manager\n",
                                         "Clearing CAD items\n",
                                         "Shutting down export services\n",
                                         "Clearing ManufacturerManager\n",
                                         "Clearing directory cache\n",
                                         "Clearing library chooser data\n",
                                         "Clearing library TreeItemReferenceCounter data\n"};
    const std::regex closing("=== Ending Session \\(.+\\) ===\n\n");
    for (const bool stopped : {false, true}) {
        const std::vector<std::string> log = AppMgrTest_detail::shutDownLog(stopped);
        ASSERT_FALSE(log.empty());
        EXPECT_TRUE(std::regex_match(log.back(), closing)) << log.back();
        const std::vector<std::string> expected = stopped ? std::vector<std::string>() : steps;
        EXPECT_EQ(std::vector<std::string>(log.begin(), log.end() - 1), expected) << "stopped " << stopped;
    }
}

TEST(ApplicationStartUpTasks, RunInOrderUntilOneStopsTheStartUp)
{
    SKIP_WITHOUT_DISPLAY();
    app_test_support::ProgramApplication program;
    EXPECT_FALSE(program.get().runStartupTasks()) << "no task";
    std::vector<int> ran;
    for (const auto& [number, stops] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {3, false}})
        program.get().addStartupTask([&ran, number = number, stops = stops] {
            ran.push_back(number);
            return stops;
        });
    EXPECT_TRUE(program.get().runStartupTasks());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ran.clear();
    EXPECT_TRUE(program.get().runStartupTasks()) << "the task that stopped stays first";
    EXPECT_EQ(ran, std::vector<int>{2});
}

// A modeless dialog that says whether it finished and tells when it is deleted.
class QueuedDialog : public modalDialog
{
public:
    QueuedDialog(bool ended, bool& deleted) : modalDialog(nullptr, nullptr, 9001, 0), mEnded(ended), mDeleted(deleted) {}
    ~QueuedDialog() override { mDeleted = true; }
    bool isEnded() const override { return mEnded; }

private:
    bool mEnded;
    bool& mDeleted;
};

TEST(ApplicationEventFilter, DeletesOneFinishedQueuedDialogPerEvent)
{
    SKIP_WITHOUT_DISPLAY();
    app_test_support::ProgramApplication program;
    bool deleted[3] = {false, false, false};
    std::map<int, modalDialog*>& queued = applicationManager::queuedWindows();
    queued[0] = new QueuedDialog(false, deleted[0]);
    queued[1] = new QueuedDialog(true, deleted[1]);
    queued[2] = new QueuedDialog(true, deleted[2]);
    wxCommandEvent event;
    EXPECT_EQ(program.get().FilterEvent(event), 1);
    EXPECT_EQ((std::vector<bool>{deleted[0], deleted[1], deleted[2]}), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(program.get().FilterEvent(event), 1);
    EXPECT_TRUE(deleted[2]);
    EXPECT_EQ(program.get().FilterEvent(event), -1) << "the unfinished dialog stays";
    ASSERT_EQ(queued.size(), 1u);
    delete queued[0];
    queued.clear();
}

} // namespace

namespace AppMgrTest_detail {

// The one-line entries of the log up to the diagnostics: the steps, without the reports of messages.
std::vector<std::string> stepLines(const std::vector<std::string>& log)
{
    std::vector<std::string> steps;
    for (const std::string& entry : log) {
        if (entry == "Diagnostic Info\n")
            break;
        if (entry.size() > 1 && entry.find('\n') == entry.size() - 1)
            steps.push_back(entry.substr(0, entry.size() - 1));
    }
    return steps;
}

// A private folder for the running-instance lock of the start-up under test.
class RuntimeFolderScope
{
public:
    RuntimeFolderScope()
    {
        const char* saved = std::getenv("XDG_RUNTIME_DIR");
        mSaved = saved != nullptr ? std::optional<std::string>(saved) : std::nullopt;
        std::string pattern = (std::filesystem::temp_directory_path() / "startup-runtime-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
        setenv("XDG_RUNTIME_DIR", mFolder.c_str(), 1);
    }
    ~RuntimeFolderScope()
    {
        if (mSaved)
            setenv("XDG_RUNTIME_DIR", mSaved->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    RuntimeFolderScope(const RuntimeFolderScope&) = delete;
    RuntimeFolderScope& operator=(const RuntimeFolderScope&) = delete;

private:
    std::optional<std::string> mSaved;
    std::string mFolder;
};

// Starts and ends the program's application object; true when the log holds the start-up steps in order,
// then the diagnostics (a mismatch is written to the error output).
bool startUpLogsItsSteps()
{
    registerPreferences();
    // No update check goes to the network.
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().setValue<long>(prefCheckForUpdatesFrequency, 0);
    savePreferences();
    const RuntimeFolderScope runtime;
    app_test_support::ProgramApplication program;
    const messaging_test_support::RecordingScene scene;
    dialog_test_support::DialogAnswerer alerts(wxID_OK);
    if (!program.get().OnInit() || gFrameWindow == nullptr)
        return false;
    gFrameWindow->Close(true);
    testsupport::pumpEventsUntil([] { return gFrameWindow == nullptr; });
    program.get().OnExit();
    const std::vector<std::string> log = scene.log();
    const std::vector<std::string> expected{"Bootstrap",
                                            "Cleaning up command line input",
                                            "Loading Preferences",
                                            "Preferences Loaded",
                                            "Checking for multiple launch",
                                            "Checking for updates",
                                            "Checking paths",
                                            "Initializing materials manager",
                                            "Initializing help",
                                            "Initializing recent files",
                                            "Loading unit conversions",
                                            "Loading paper sizes",
                                            "Creating main MDI window",
                                            "Initializing system fonts",
                                            "Initializing error reporting system",
                                            "Initializing ManufacturerManager",
                                            "Initializing library browser",
                                            "Clearing library error log",
                                            "Setting up menus",
                                            "Initializing toolbars",
                                            "Initializing commands",
                                            "Building windows",
                                            "\t-> main window",
                                            "\t-> library browser window",
                                            "\t-> accelerator table for main window",
                                            "Registering file extensions",
                                            "Checking OpenGL drivers",
                                            "Setup threading state",
                                            "Done initializing application"};
    const std::vector<std::string> steps = stepLines(log);
    for (const std::string& step : steps)
        std::cerr << step << '\n';
    return steps == expected && std::find(log.begin(), log.end(), "Diagnostic Info\n") != log.end();
}

} // namespace AppMgrTest_detail

namespace {

// The start-up installs the program's services for good, so it runs in a process of its own.
TEST(ApplicationStartUp, LogsEachStepInOrderThenTheDiagnostics)
{
    SKIP_WITHOUT_DISPLAY();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(AppMgrTest_detail::startUpLogsItsSteps() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

} // namespace
