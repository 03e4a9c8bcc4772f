#include "ZKCommon/Cursor/WaitCursorManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace wait_cursor_test {

using namespace std::chrono_literals;

// A manager on a clock the test moves, with short real sleeps (the watchdog sleeps 100 ms between rounds).
class WaitCursorManagerTest : public ::testing::Test
{
protected:
    WaitCursorManager::Platform platform()
    {
        WaitCursorManager::Platform result;
        result.now = [this] { return WaitCursorManager::Clock::time_point(std::chrono::milliseconds(clockMs.load())); };
        result.showWaitCursor = [this] { ++cursorsSet; };
        result.isInMenuOrMoveLoop = [this] { return inMenu.load(); };
        return result;
    }
    static WaitCursorManager::Timing shortTiming() { return {100ms, 20ms}; }
    // The watchdog counts the clock in units of the short period: 3 "seconds" are 100 ms.
    void advanceClock(std::chrono::milliseconds by) { clockMs += by.count(); }
    static void letWatchdogRun() { std::this_thread::sleep_for(350ms); }

    std::atomic<long long> clockMs{1000};
    std::atomic<int> cursorsSet{0};
    std::atomic<bool> inMenu{false};
};

TEST_F(WaitCursorManagerTest, IdleTestOffShowsCursorAndCallbackWaitsForIdleTestOn)
{
    WaitCursorManager manager(platform(), shortTiming());
    int callbacks = 0;
    manager.setShowCurrentCursorCallback([&] { ++callbacks; });
    manager.setCheckForIdle(false);
    advanceClock(90ms);
    letWatchdogRun();
    EXPECT_EQ(cursorsSet, 0) << "not yet one period since the last wake-up";

    advanceClock(20ms);
    letWatchdogRun();
    EXPECT_GE(cursorsSet, 1);
    manager.wakeUp();
    EXPECT_EQ(callbacks, 0) << "wakeUp changes nothing while the idle test is off";

    manager.setCheckForIdle(true);
    manager.wakeUp();
    manager.wakeUp();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(WaitCursorManagerTest, AnsweredPingShowsNoCursor)
{
    WaitCursorManager::Platform answering = platform();
    std::atomic<int> pings{0};
    WaitCursorManager* target = nullptr;
    answering.ping = [&] {
        ++pings;
        target->wakeUp();
        return true;
    };
    WaitCursorManager manager(answering, shortTiming());
    target = &manager;
    advanceClock(500ms);
    letWatchdogRun();
    EXPECT_GE(pings, 1);
    EXPECT_EQ(cursorsSet, 0);
}

TEST_F(WaitCursorManagerTest, UnansweredPingShowsCursor)
{
    WaitCursorManager::Platform silent = platform();
    silent.ping = [] { return true; };
    WaitCursorManager manager(silent, shortTiming());
    advanceClock(500ms);
    letWatchdogRun();
    EXPECT_GE(cursorsSet, 1);
}

TEST_F(WaitCursorManagerTest, NoCursorInsideAMenuLoop)
{
    inMenu = true;
    WaitCursorManager manager(platform(), shortTiming());
    manager.setCheckForIdle(false);
    advanceClock(5000ms);
    letWatchdogRun();
    EXPECT_EQ(cursorsSet, 0);
}

TEST_F(WaitCursorManagerTest, BusyCursorFollowsTheIdleTestOnTheCreatingThread)
{
    WaitCursorManager::Platform withBusy = platform();
    std::vector<bool> busy;
    withBusy.setBusyCursor = [&](bool on) { busy.push_back(on); };
    WaitCursorManager manager(withBusy, shortTiming());
    manager.setCheckForIdle(false);
    manager.setCheckForIdle(false);
    std::thread([&] { manager.setCheckForIdle(true); }).join();
    manager.setCheckForIdle(true);
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

TEST_F(WaitCursorManagerTest, DestructionEndsTheWatchdogWithinOnePeriod)
{
    const auto start = std::chrono::steady_clock::now();
    {
        WaitCursorManager manager(platform());
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

} // namespace wait_cursor_test
