#include "ZKCommon/tests/support/MessagingTestSupport.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Thread/ThreadLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace thread_loop_test {

using messaging_test_support::RecordingScene;
using Queue = ThreadLoop::FunctionQueue;

// A scene whose windows are shown on the thread that reports, so that a loop's reports need no serving thread.
class SceneOnAnyThread : public RecordingScene
{
public:
    SceneOnAnyThread()
    {
        error::messagingHooks().doUI = [](const std::function<void()>& work) { work(); };
    }
};

// Runs the queue's loop on a thread of its own until the queue is finished.
void runLoopOnItsThread(Queue& queue)
{
    queue.finish();
    std::thread(ThreadLoop(&queue)).join();
}

TEST(ThreadLoop, RunsTheItemsInOrderThenEnds)
{
    Queue queue;
    std::vector<std::string> ran;
    queue.push([&ran] { ran.push_back("A"); });
    queue.push([&ran] { ran.push_back("B"); });
    runLoopOnItsThread(queue);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
}

TEST(ThreadLoop, ItemThrowingAStandardExceptionIsReportedAndTheNextItemStillRuns)
{
    SceneOnAnyThread scene;
    Queue queue;
    std::thread::id throwingThread;
    std::thread::id nextThread;
    queue.push([&throwingThread] {
        throwingThread = std::this_thread::get_id();
        throw std::runtime_error("lost item");
    });
    queue.push([&nextThread] { nextThread = std::this_thread::get_id(); });
    runLoopOnItsThread(queue);

    ASSERT_EQ(scene.shown().size(), 1u);
    const error::MessageInformation report = scene.shown()[0];
    EXPECT_EQ(report.mFile, ".\\ZKCommon\\Thread\\ThreadLoop");
    EXPECT_EQ(report.mLine, 23);
    EXPECT_EQ(report.mId, 272000999);
    EXPECT_EQ(report.mMessage.rfind("Assertion failed:  ", 0), 0u) << report.mMessage;
    EXPECT_EQ(nextThread, throwingThread) << "the same loop goes on";
}

TEST(ThreadLoop, EmptyItemIsReportedLikeAnyOtherFailure)
{
    SceneOnAnyThread scene;
    Queue queue;
    bool nextRan = false;
    queue.push(ThreadLoop::Function());
    queue.push([&nextRan] { nextRan = true; });
    runLoopOnItsThread(queue);
    EXPECT_EQ(scene.shownIds(), std::vector<long>{272000999});
    EXPECT_TRUE(nextRan);
}

TEST(ThreadLoop, ItemThrowingAnArtExceptionIsShownAsItsWarning)
{
    SceneOnAnyThread scene;
    Queue queue;
    bool nextRan = false;
    queue.push([] { throw ArtException("ZKCommon\\Thread\\test", 7, ExceptionUserCancelled, "stopped"); });
    queue.push([&nextRan] { nextRan = true; });
    runLoopOnItsThread(queue);
    ASSERT_EQ(scene.shown().size(), 1u);
    EXPECT_EQ(scene.shown()[0].mId, ExceptionUserCancelled);
    EXPECT_EQ(scene.shown()[0].mLine, 7);
    EXPECT_TRUE(nextRan);
}

TEST(ThreadLoop, RunUntilFinishedLetsExceptionsThroughAndLeavesTheRestQueued)
{
    Queue queue;
    bool laterRan = false;
    queue.push([] { throw std::logic_error("through"); });
    queue.push([&laterRan] { laterRan = true; });
    queue.finish();
    const ThreadLoop loop(&queue);
    EXPECT_THROW(loop.runUntilFinished(), std::logic_error);
    EXPECT_FALSE(laterRan);
    EXPECT_NO_THROW(loop.runUntilFinished());
    EXPECT_TRUE(laterRan);

    queue.reset();
    queue.push(ThreadLoop::Function());
    queue.finish();
    EXPECT_THROW(loop.runUntilFinished(), std::bad_function_call);
}

} // namespace thread_loop_test
