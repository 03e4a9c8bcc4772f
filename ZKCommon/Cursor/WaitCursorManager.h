#pragma once
// WaitCursorManager: a process-wide watchdog that shows the wait cursor when the user-interface thread has not
// reported for a while. The user-interface thread reports through wakeUp (the application calls it for every
// event, for example from WaitCursorEventFilter); the first wakeUp after the wait cursor was shown calls the
// show-current-cursor callback so that the application restores its own cursor.
//
// Long operations switch the idle test off (setCheckForIdle(false)) and restore the previous setting after.
// While it is off the watchdog does not ping the user-interface thread, so the wait cursor is due one period
// after the last wake-up. The watchdog never calls wxWidgets or GTK (they may only be used on the
// user-interface thread): what it reports goes to Platform::showWaitCursor. The visible busy cursor is shown
// by the user-interface thread itself when it switches the idle test off (Platform::setBusyCursor), before
// the long operation blocks it.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class WaitCursorManager
{
public:
    using Clock = std::chrono::steady_clock;

    // What the manager needs of the platform. Every member may be empty (then it is skipped; an empty
    // isInMenuOrMoveLoop answers false, an empty ping answers that there is no window to ask).
    struct Platform
    {
        std::function<Clock::time_point()> now;
        // Whether the user-interface thread is in a menu or in a window move or size loop.
        std::function<bool()> isInMenuOrMoveLoop;
        // Asks the user-interface thread to answer (by calling wakeUp) without waiting for it; false when
        // there is nothing to ask.
        std::function<bool()> ping;
        // Runs on the watchdog thread when the wait cursor is due; must not use wxWidgets or GTK.
        std::function<void()> showWaitCursor;
        // Runs on the user-interface thread when the idle test goes off (true) and back on (false).
        std::function<void(bool busy)> setBusyCursor;
    };
    struct Timing
    {
        std::chrono::milliseconds period{3000};
        std::chrono::milliseconds pingWait{100};
    };

    // The process-wide manager, made on first use; the thread that makes it becomes the managed thread, so
    // the application calls it first on its user-interface thread during start-up.
    static WaitCursorManager& getWaitCursorManager();

    // Starts the watchdog; the calling thread becomes the managed user-interface thread.
    // Rounds every 3 seconds, a ping answered within 100 ms.
    explicit WaitCursorManager(Platform platform);
    WaitCursorManager(Platform platform, Timing timing);
    // Stops the watchdog at once and waits for its thread to end.
    ~WaitCursorManager();
    WaitCursorManager(const WaitCursorManager&) = delete;
    WaitCursorManager& operator=(const WaitCursorManager&) = delete;

    // With the idle test on: records now as the last wake-up and, when the wait cursor was shown since the
    // last one, runs the show-current-cursor callback once (under the lock: it must not call the manager).
    // With the idle test off it changes nothing.
    void wakeUp();
    bool getCheckForIdle() const;
    // Switching it off on the user-interface thread shows the busy cursor there; switching it on hides it.
    void setCheckForIdle(bool checkForIdle);
    // Set it once during start-up: it is replaced without the lock.
    void setShowCurrentCursorCallback(const std::function<void()>& callback);

private:
    using Lock = std::unique_lock<std::mutex>;

    void runWatchdog();
    // Sleeps for `wait` or until the manager stops; false when it stops.
    bool sleepFor(std::chrono::milliseconds wait);
    // One round with the lock held; answers the wait before the next round. May release the lock.
    std::chrono::milliseconds watchdogRound(Lock& lock);
    // Whether the wait cursor is due; sets `wait` to the time until the next round. May release the lock.
    bool isBusy(Lock& lock, std::chrono::milliseconds& wait);
    std::chrono::milliseconds sinceLastWakeUp() const;
    std::chrono::milliseconds remainingWait(std::chrono::milliseconds elapsed) const;
    Clock::time_point now() const;

    const Platform platform;
    const Timing timing;
    mutable std::mutex lock;
    Clock::time_point lastWakeUp;
    bool cursorShown = false;
    bool checkForIdle = true;
    const std::thread::id uiThread;
    std::function<void()> showCurrentCursor;
    // Touched on the user-interface thread only.
    bool busyCursorShown = false;

    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    std::thread watchdog;
};

// Switches the wait cursor's idle test off while it lives and restores the previous setting after.
class IdleCheckOff
{
public:
    IdleCheckOff() : mSaved(WaitCursorManager::getWaitCursorManager().getCheckForIdle())
    {
        WaitCursorManager::getWaitCursorManager().setCheckForIdle(false);
    }
    ~IdleCheckOff() { WaitCursorManager::getWaitCursorManager().setCheckForIdle(mSaved); }
    IdleCheckOff(const IdleCheckOff&) = delete;
    IdleCheckOff& operator=(const IdleCheckOff&) = delete;

private:
    bool mSaved;
};
