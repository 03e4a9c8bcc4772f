#include "ZKCommon/Cursor/WaitCursorManager.h"

WaitCursorManager::WaitCursorManager(Platform platformToUse) : WaitCursorManager(std::move(platformToUse), Timing())
{
}

WaitCursorManager::WaitCursorManager(Platform platformToUse, Timing timingToUse)
    : platform(std::move(platformToUse)), timing(timingToUse), lastWakeUp(now()),
      uiThread(std::this_thread::get_id())
{
    watchdog = std::thread([this] { runWatchdog(); });
}

WaitCursorManager::~WaitCursorManager()
{
    {
        std::lock_guard<std::mutex> stopLock(stopMutex);
        stopping = true;
    }
    stopSignal.notify_all();
    watchdog.join();
}

WaitCursorManager::Clock::time_point WaitCursorManager::now() const
{
    return platform.now ? platform.now() : Clock::now();
}

void WaitCursorManager::wakeUp()
{
    std::lock_guard<std::mutex> guard(lock);
    if (!checkForIdle)
        return;
    lastWakeUp = now();
    if (cursorShown && showCurrentCursor)
        showCurrentCursor();
    cursorShown = false;
}

bool WaitCursorManager::getCheckForIdle() const
{
    std::lock_guard<std::mutex> guard(lock);
    return checkForIdle;
}

void WaitCursorManager::setCheckForIdle(bool on)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        checkForIdle = on;
    }
    // The busy cursor is a user-interface call: only the user-interface thread shows or hides it, and it
    // follows the latest setting whenever that thread changes the flag.
    if (std::this_thread::get_id() != uiThread || !platform.setBusyCursor)
        return;
    if (busyCursorShown != !on)
    {
        busyCursorShown = !on;
        platform.setBusyCursor(busyCursorShown);
    }
}

void WaitCursorManager::setShowCurrentCursorCallback(const std::function<void()>& callback)
{
    showCurrentCursor = callback;
}

bool WaitCursorManager::sleepFor(std::chrono::milliseconds wait)
{
    std::unique_lock<std::mutex> stopLock(stopMutex);
    return !stopSignal.wait_for(stopLock, wait, [this] { return stopping; });
}

void WaitCursorManager::runWatchdog()
{
    std::chrono::milliseconds wait = timing.period;
    while (sleepFor(wait))
    {
        Lock round(lock, std::try_to_lock);
        if (round.owns_lock())
            wait = watchdogRound(round);
    }
}

std::chrono::milliseconds WaitCursorManager::sinceLastWakeUp() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(now() - lastWakeUp);
}

std::chrono::milliseconds WaitCursorManager::remainingWait(std::chrono::milliseconds elapsed) const
{
    return elapsed <= timing.period ? timing.period - elapsed : std::chrono::milliseconds(0);
}

std::chrono::milliseconds WaitCursorManager::watchdogRound(Lock& round)
{
    const std::chrono::milliseconds elapsed = sinceLastWakeUp();
    std::chrono::milliseconds wait = remainingWait(elapsed);
    if (elapsed <= timing.period || !isBusy(round, wait))
        return wait;
    if (platform.showWaitCursor)
        platform.showWaitCursor();
    cursorShown = true;
    return timing.period;
}

bool WaitCursorManager::isBusy(Lock& round, std::chrono::milliseconds& wait)
{
    wait = timing.period;
    if (platform.isInMenuOrMoveLoop && platform.isInMenuOrMoveLoop())
        return false;
    if (!checkForIdle)
        return true;
    // Ping the user-interface thread without the lock, so that its wakeUp can run meanwhile.
    round.unlock();
    if (!platform.ping || !platform.ping() || !sleepFor(timing.pingWait) || !round.try_lock())
        return false;
    const std::chrono::milliseconds elapsed = sinceLastWakeUp();
    wait = remainingWait(elapsed);
    return elapsed > timing.period;
}
