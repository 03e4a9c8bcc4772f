// Exceptions that reach the event loop are reported and leave the program running, except an exhausted heap.
#include "source/AppMgr.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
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
