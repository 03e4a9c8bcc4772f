#pragma once
// The one process-wide object through which the system uses threads. It knows the user-interface thread (the
// thread that owns all windows, documents and model objects), lets other threads run short pieces of work on
// it, and runs long computations as one function executed at the same time on several worker threads while
// the user-interface thread serves the work those threads hand back to it.
//
// Work handed to the user-interface thread from another thread is served while that thread waits in
// doParallel or doWorkWhileProcessingUI, and otherwise by the wxWidgets event loop, so that doUI always
// completes once the user-interface thread is back in its event loop.

#include "ZKCommon/Thread/ProducerConsumerQueue.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class ThreadManager
{
public:
    using Function = std::function<void()>;
    using FunctionQueue = ProducerConsumerQueue<Function>;

    // Records the calling thread as the user-interface thread. `reportedHardwareThreads` is the machine's
    // number of hardware threads, 0 when unknown (taken as 1).
    explicit ThreadManager(unsigned reportedHardwareThreads = std::thread::hardware_concurrency());
    // Finishes every worker's queue and waits for its thread to end.
    ~ThreadManager();
    ThreadManager(const ThreadManager&) = delete;
    ThreadManager& operator=(const ThreadManager&) = delete;

    // Records the calling thread as the user-interface thread again and goes back to the hardware thread
    // count; the application calls it at start-up on its main thread.
    void initialize();
    // Reads the multi-core preference: all hardware threads or one; tells OpenMP and the geometry kernel.
    void setupThreadingState();

    bool isUIThread() const;
    unsigned getHardwareThreads() const { return hardwareThreads; }
    unsigned getThreadCount() const { return threadCount; }

    // On the user-interface thread runs `work` at once; elsewhere queues it for that thread and returns.
    void postUI(Function work);
    // Runs `work` on the user-interface thread and returns when it has run; an exception it throws is thrown
    // again here, on the calling thread.
    void doUI(Function work);
    // On the user-interface thread with more than one thread in use: runs `work` at once on each of the
    // workers while this thread serves the work they hand back, and returns when every call has ended.
    // Otherwise runs `work` once, here. The OpenMP thread count is 1 during the run and restored after it.
    void doParallel(Function work);
    // Has the thread that serves `queue` run `work` while the calling thread serves the work handed to the
    // user-interface thread; returns when `work` has ended.
    void doWorkWhileProcessingUI(FunctionQueue& queue, Function work);

    // Installs what prepares the geometry kernel for a thread count (re-entrant mode and the run-time type
    // descriptors made on this thread when more than one thread is in use); called by setupThreadingState.
    void setGeometryKernelPreparation(std::function<void(unsigned threadCount)> prepare);

private:
    struct Worker
    {
        std::shared_ptr<std::thread> thread;
        std::shared_ptr<FunctionQueue> queue;
    };
    struct UIWait;

    void ensureWorkers();
    void runOnQueuesWhileProcessingUI(const std::vector<FunctionQueue*>& queues, const Function& work);
    void serveUntilEnded(UIWait& wait);
    void serveQueuedWork();
    void requestUIService();

    std::atomic<std::thread::id> uiThreadId;
    const unsigned reportedHardwareThreads;
    unsigned hardwareThreads;
    unsigned threadCount;
    std::vector<Worker> workers;
    FunctionQueue uiQueue;

    // Touched on the user-interface thread only: how many servings of uiQueue are under way there.
    int servingDepth = 0;
    std::function<void(unsigned threadCount)> prepareGeometryKernel;
    // Event-loop requests hold it weakly, so that a request arriving after the manager is gone does nothing.
    std::shared_ptr<ThreadManager*> serviceToken;
};

// The process-wide manager, made on first use (the library makes it while it loads, on the main thread).
ThreadManager& getThreadManager();

// doUI of the process-wide manager; at process exit, once that manager is gone, runs `work` at once.
void doUIOnProcessManager(const std::function<void()>& work);
