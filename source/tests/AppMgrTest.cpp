// Exceptions that reach the event loop are reported and leave the program running, except an exhausted heap;
// the application logs its shut-down.
#include "source/AppMgr.h"

#include "source/PreferenceRegistry.h"
#include "source/tests/support/AppTestSupport.h"
#include "tests/support/WxTestApp.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <wx/cmdline.h>

#include <functional>
#include <new>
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

} // namespace
