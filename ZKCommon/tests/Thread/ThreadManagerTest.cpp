#include "ZKCommon/tests/support/MessagingTestSupport.h"

#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Thread/BooleanPreferences.h"
#include "ZKCommon/Thread/ThreadLoop.h"
#include "ZKCommon/Thread/ThreadManager.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace thread_manager_test {

using namespace std::chrono_literals;
using messaging_test_support::RecordingScene;

constexpr auto patience = 5s; // the most any wait of these tests may take

std::size_t threadsOfThisProcess()
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                                  std::filesystem::directory_iterator()));
}

// Waits (boundedly) for the process to have `count` threads: an ended thread leaves the list a moment later.
bool threadCountBecomes(std::size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (threadsOfThisProcess() != count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return threadsOfThisProcess() == count;
}

// Registers the multi-core preference with a value while it lives, then puts its default back.
class MultiCorePreference
{
public:
    explicit MultiCorePreference(bool on) { set(on); }
    ~MultiCorePreference() { set(multiCorePreferenceDefault); }
    MultiCorePreference(const MultiCorePreference&) = delete;
    MultiCorePreference& operator=(const MultiCorePreference&) = delete;

private:
    static void set(bool on)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(multiCorePreference, "Optimize for multi core CPUs 2", on));
    }
};

// Keeps the calling thread's OpenMP thread count and puts it back.
class KeptOpenMPThreadCount
{
public:
    KeptOpenMPThreadCount() : mSaved(omp_get_max_threads()) {}
    ~KeptOpenMPThreadCount() { omp_set_num_threads(mSaved); }

private:
    int mSaved;
};

// Records where the calls of some work ran.
class CallRecord
{
public:
    void add(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mEvents.push_back(what);
        mThreads.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> events() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mEvents;
    }
    std::vector<std::thread::id> threads() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mThreads;
    }
    std::set<std::thread::id> distinctThreads() const
    {
        const std::vector<std::thread::id> all = threads();
        return {all.begin(), all.end()};
    }

private:
    mutable std::mutex mMutex;
    std::vector<std::string> mEvents;
    std::vector<std::thread::id> mThreads;
};

// Lets the calls of a parallel run wait for each other, to show that they run at the same time.
class Meeting
{
public:
    explicit Meeting(int expected) : mExpected(expected) {}

    // True when every expected call arrived within the patience.
    bool arriveAndWait()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        ++mArrived;
        mAllThere.notify_all();
        return mAllThere.wait_for(lock, patience, [this] { return mArrived >= mExpected; });
    }

private:
    const int mExpected;
    int mArrived = 0;
    std::mutex mMutex;
    std::condition_variable mAllThere;
};

// A scene whose messages from other threads are shown through the test's manager.
class ManagerScene : public RecordingScene
{
public:
    explicit ManagerScene(ThreadManager& manager)
    {
        error::messagingHooks().doUI = [&manager](const std::function<void()>& work) { manager.doUI(work); };
        whileShown = [this](const error::MessageInformation&) { mShownOn.push_back(std::this_thread::get_id()); };
    }
    // Touched on the user-interface thread only, where the messages are shown.
    std::vector<std::thread::id> mShownOn;
};

TEST(ThreadManager, HardwareThreadCountOfZeroCountsAsOne)
{
    ThreadManager manager(0);
    EXPECT_EQ(manager.getHardwareThreads(), 1u);
    EXPECT_EQ(manager.getThreadCount(), 1u);
}

TEST(ThreadManager, ProcessManagerTakesTheMainThreadForTheUserInterfaceThread)
{
    EXPECT_TRUE(getThreadManager().isUIThread());
    bool elsewhere = true;
    std::thread([&elsewhere] { elsewhere = getThreadManager().isUIThread(); }).join();
    EXPECT_FALSE(elsewhere);
}

TEST(ThreadManager, ThreadCountFollowsTheMultiCorePreference)
{
    KeptOpenMPThreadCount keptCount;
    ThreadManager manager(4);
    {
        MultiCorePreference off(false);
        manager.setupThreadingState();
        EXPECT_EQ(manager.getThreadCount(), 1u);
        EXPECT_EQ(omp_get_max_threads(), 1);
    }
    MultiCorePreference on(true);
    manager.setupThreadingState();
    EXPECT_EQ(manager.getThreadCount(), 4u);
    EXPECT_EQ(omp_get_max_threads(), 4);
}

TEST(ThreadManager, WithMultiCoreOffParallelWorkRunsOnceOnTheCallerAndStartsNoThread)
{
    KeptOpenMPThreadCount keptCount;
    MultiCorePreference off(false);
    ThreadManager manager(4);
    manager.setupThreadingState();
    const std::size_t threadsBefore = threadsOfThisProcess();
    CallRecord calls;
    manager.doParallel([&calls] { calls.add("work"); });
    EXPECT_EQ(calls.threads(), std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
}

TEST(ThreadManager, ParallelWorkRunsAtOnceOnEveryWorkerAndLaterRunsReuseThem)
{
    ThreadManager manager(4);
    const std::size_t threadsBefore = threadsOfThisProcess();
    CallRecord firstRun;
    Meeting meeting(4);
    std::atomic<int> met{0};
    manager.doParallel([&] {
        firstRun.add("work");
        if (meeting.arriveAndWait())
            ++met;
    });
    EXPECT_EQ(firstRun.threads().size(), 4u);
    EXPECT_EQ(met, 4) << "the four calls run at the same time";
    const std::set<std::thread::id> workers = firstRun.distinctThreads();
    EXPECT_EQ(workers.size(), 4u);
    EXPECT_EQ(workers.count(std::this_thread::get_id()), 0u);
    EXPECT_EQ(threadsOfThisProcess(), threadsBefore + 4);

    CallRecord secondRun;
    manager.doParallel([&secondRun] { secondRun.add("work"); });
    EXPECT_EQ(secondRun.distinctThreads(), workers);
    EXPECT_EQ(threadsOfThisProcess(), threadsBefore + 4);
}

TEST(ThreadManager, ParallelWorkAwayFromTheUserInterfaceThreadRunsOnceInline)
{
    ThreadManager manager(4);
    CallRecord calls;
    std::thread::id caller;
    std::thread([&] {
        caller = std::this_thread::get_id();
        manager.doParallel([&calls] { calls.add("work"); });
    }).join();
    EXPECT_EQ(calls.threads(), std::vector<std::thread::id>{caller});
}

TEST(ThreadManager, HandOversOnTheUserInterfaceThreadRunAtOnce)
{
    ThreadManager manager(2);
    CallRecord calls;
    manager.postUI([&calls] { calls.add("posted"); });
    EXPECT_EQ(calls.events(), std::vector<std::string>{"posted"});
    manager.doUI([&calls] { calls.add("done"); });
    EXPECT_EQ(calls.events(), (std::vector<std::string>{"posted", "done"}));
    EXPECT_THROW(manager.doUI([] { throw std::range_error("direct"); }), std::range_error);
}

TEST(ThreadManager, WorkHandedBackByAWorkerRunsOnTheUserInterfaceThreadInOrder)
{
    ThreadManager manager(2);
    ThreadLoop::FunctionQueue scriptQueue;
    std::thread scriptThread{ThreadLoop(&scriptQueue)};
    CallRecord handedBack;
    std::vector<bool> ranBeforeDoUIReturned;
    manager.doWorkWhileProcessingUI(scriptQueue, [&] {
        bool ran = false;
        manager.doUI([&] {
            handedBack.add("A");
            ran = true;
        });
        ranBeforeDoUIReturned.push_back(ran);
        manager.postUI([&] { handedBack.add("B"); });
        manager.postUI([&] { handedBack.add("C"); });
        ran = false;
        manager.doUI([&] {
            handedBack.add("D");
            ran = true;
        });
        ranBeforeDoUIReturned.push_back(ran);
    });
    scriptQueue.finish();
    scriptThread.join();
    EXPECT_EQ(handedBack.events(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(handedBack.distinctThreads(), std::set<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(ranBeforeDoUIReturned, (std::vector<bool>{true, true}));
}

TEST(ThreadManager, WorkersHandOversAreServedOneAtATime)
{
    ThreadManager manager(4);
    std::atomic<int> runningNow{0};
    std::atomic<int> mostAtOnce{0};
    std::atomic<int> served{0};
    CallRecord servedOn;
    manager.doParallel([&] {
        for (int request = 0; request < 20; ++request)
            manager.doUI([&] {
                mostAtOnce = std::max(mostAtOnce.load(), ++runningNow);
                servedOn.add("request");
                std::this_thread::yield();
                --runningNow;
                ++served;
            });
    });
    EXPECT_EQ(served, 80);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(servedOn.distinctThreads(), std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(ThreadManager, FailureOfAWorkerIsReportedOnTheUserInterfaceThreadAndTheRunEnds)
{
    ThreadManager manager(4);
    ManagerScene scene(manager);
    std::atomic<int> calls{0};
    manager.doParallel([&calls] {
        if (++calls == 1)
            throw std::runtime_error("worker failure");
    });
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(scene.shownIds(), std::vector<long>{272000999});
    EXPECT_EQ(scene.mShownOn, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST(ThreadManager, OpenMPRunsSeriallyDuringAParallelRunAndItsCountComesBack)
{
    KeptOpenMPThreadCount keptCount;
    omp_set_num_threads(3);
    ThreadManager manager(4);
    std::atomic<int> serialOnWorkers{0};
    std::atomic<int> serialWhenServed{0};
    manager.doParallel([&] {
        if (omp_get_max_threads() == 1)
            ++serialOnWorkers;
        manager.doUI([&] {
            if (omp_get_max_threads() == 1)
                ++serialWhenServed;
        });
    });
    EXPECT_EQ(serialOnWorkers, 4);
    EXPECT_EQ(serialWhenServed, 4);
    EXPECT_EQ(omp_get_max_threads(), 3);
}

// A function handed over with postUI that throws ends the run with its exception, but only once every worker
// has finished: the work may still use what the caller holds.
TEST(ThreadManager, FailureOfPostedWorkLeavesTheRunAfterTheWorkersFinished)
{
    KeptOpenMPThreadCount keptCount;
    omp_set_num_threads(3);
    ThreadManager manager(4);
    std::atomic<int> posted{0};
    std::atomic<int> finished{0};
    EXPECT_THROW(manager.doParallel([&] {
        if (++posted == 1)
            manager.postUI([] { throw std::invalid_argument("served"); });
        manager.doUI([] {}); // the posted function has been served by now
        ++finished;
    }),
                 std::invalid_argument);
    EXPECT_EQ(finished, 4);
    EXPECT_EQ(omp_get_max_threads(), 3);

    std::atomic<int> nextRun{0};
    manager.doParallel([&nextRun] { ++nextRun; });
    EXPECT_EQ(nextRun, 4) << "the manager still works";
}

TEST(ThreadManager, FailureOfHandedOverWorkIsThrownAgainInTheWaitingThread)
{
    ThreadManager manager(4);
    std::atomic<int> caughtByWorkers{0};
    EXPECT_NO_THROW(manager.doParallel([&] {
        try {
            manager.doUI([] { throw std::out_of_range("for the waiter"); });
        } catch (const std::out_of_range&) {
            ++caughtByWorkers;
        }
    }));
    EXPECT_EQ(caughtByWorkers, 4);
}

// Work served for a script thread may itself run parallel work: the script's wait stays open until the script
// has ended.
TEST(ThreadManager, ParallelRunInsideServedWorkKeepsTheOuterWaitOpen)
{
    ThreadManager manager(2);
    ThreadLoop::FunctionQueue scriptQueue;
    std::thread scriptThread{ThreadLoop(&scriptQueue)};
    CallRecord steps;
    manager.doWorkWhileProcessingUI(scriptQueue, [&] {
        manager.doUI([&] {
            manager.doParallel([&] { steps.add("parallel"); });
            steps.add("inner run ended");
        });
        steps.add("script goes on");
        manager.doUI([&] { steps.add("second hand-over"); });
        steps.add("script ends");
    });
    steps.add("outer wait ended");
    scriptQueue.finish();
    scriptThread.join();
    EXPECT_EQ(steps.events(), (std::vector<std::string>{"parallel", "parallel", "inner run ended", "script goes on",
                                                         "second hand-over", "script ends", "outer wait ended"}));
}

TEST(ThreadManager, HandOverOutsideAnyRunIsServedByTheEventLoop)
{
    SKIP_WITHOUT_DISPLAY();
    ThreadManager manager(2);
    std::thread::id servedOn;
    auto worker = std::async(std::launch::async, [&] {
        manager.doUI([&servedOn] { servedOn = std::this_thread::get_id(); });
        manager.doUI([] { throw std::length_error("for the waiter"); });
    });
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (worker.wait_for(0ms) != std::future_status::ready && std::chrono::steady_clock::now() < deadline)
        testsupport::pumpEvents(5);
    ASSERT_EQ(worker.wait_for(0ms), std::future_status::ready) << "doUI was never served";
    EXPECT_THROW(worker.get(), std::length_error);
    EXPECT_EQ(servedOn, std::this_thread::get_id());
}

TEST(ThreadManager, DestroyingTheManagerEndsItsWorkers)
{
    const std::size_t threadsBefore = threadsOfThisProcess();
    {
        ThreadManager manager(3);
        manager.doParallel([] {});
        EXPECT_EQ(threadsOfThisProcess(), threadsBefore + 3);
    }
    EXPECT_TRUE(threadCountBecomes(threadsBefore));
}

} // namespace thread_manager_test
