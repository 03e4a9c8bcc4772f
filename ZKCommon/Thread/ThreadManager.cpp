#include "ZKCommon/Thread/ThreadManager.h"

#include "ZKCommon/Thread/BooleanPreferences.h"
#include "ZKCommon/Thread/ThreadLoop.h"

#include <omp.h>
#include <wx/app.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

namespace thread_manager_detail {

using Function = ThreadManager::Function;

unsigned atLeastOne(unsigned count)
{
    return std::max(count, 1u);
}

// Sets the OpenMP thread count of the calling thread while it lives, and restores the earlier count however
// the scope is left.
class OpenMPThreadCount
{
public:
    explicit OpenMPThreadCount(int count) : mSaved(omp_get_max_threads()) { omp_set_num_threads(count); }
    ~OpenMPThreadCount() { omp_set_num_threads(mSaved); }
    OpenMPThreadCount(const OpenMPThreadCount&) = delete;
    OpenMPThreadCount& operator=(const OpenMPThreadCount&) = delete;

private:
    int mSaved;
};

// One doUI request of another thread: lives on the stack of the waiting thread, which the user-interface
// thread releases, with the exception the work threw if it threw.
class WaitForFunction
{
public:
    explicit WaitForFunction(Function work) : function(std::move(work)) {}
    WaitForFunction(const WaitForFunction&) = delete;
    WaitForFunction& operator=(const WaitForFunction&) = delete;

    // Runs on the user-interface thread.
    void operator()()
    {
        try {
            function();
        } catch (...) {
            error = std::current_exception();
        }
        // Notified under the lock: the waiter may destroy this object as soon as it sees `done`.
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        condition.notify_one();
    }

    void waitUntilDone()
    {
        std::unique_lock<std::mutex> lock(mutex);
        condition.wait(lock, [this] { return done; });
        if (error)
            std::rethrow_exception(error);
    }

private:
    Function function;
    std::mutex mutex;
    std::condition_variable condition;
    bool done = false;
    std::exception_ptr error;
};

// Counts down the queues that run one piece of parallel work; the last one to finish hands `endOfRun` to
// the user-interface queue, behind everything the workers handed over before.
class MarkUIQueueDone
{
public:
    MarkUIQueueDone(Function work, int queueCount, ThreadManager::FunctionQueue& uiQueue, Function endOfRun)
        : function(std::move(work)), remaining(queueCount), uiQueue(&uiQueue), endOfRun(std::move(endOfRun))
    {
    }

    // Runs on a worker. What the work throws is reported here, while the user-interface thread still serves
    // the run, and the run goes on.
    void operator()()
    {
        try {
            function();
        } catch (...) {
            reportWorkException(std::current_exception());
        }
        taskFinished();
    }

private:
    void taskFinished()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (--remaining == 0)
            uiQueue->push(endOfRun);
    }

    const Function function;
    std::mutex mutex;
    int remaining;
    ThreadManager::FunctionQueue* uiQueue;
    const Function endOfRun;
};

// A copyable callable that calls one shared target; the target lives until the last copy is gone.
template <class Target>
class SharedFunctionTemplate
{
public:
    explicit SharedFunctionTemplate(std::shared_ptr<Target> target) : mTarget(std::move(target)) {}
    void operator()() const { (*mTarget)(); }

private:
    std::shared_ptr<Target> mTarget;
};

// Marks the user-interface thread as serving its queue while it lives.
class ServingScope
{
public:
    explicit ServingScope(int& depth) : mDepth(depth) { ++mDepth; }
    ~ServingScope() { --mDepth; }
    ServingScope(const ServingScope&) = delete;
    ServingScope& operator=(const ServingScope&) = delete;

private:
    int& mDepth;
};

std::atomic<bool> processManagerGone{false};

struct ProcessManager
{
    ThreadManager manager;
    ~ProcessManager() { processManagerGone = true; }
};

} // namespace thread_manager_detail

// One wait of the user-interface thread for a run of work on other threads; touched on that thread only.
struct ThreadManager::UIWait
{
    bool ended = false;
    std::exception_ptr firstError; // of the work the user-interface thread served meanwhile
};

ThreadManager::ThreadManager(unsigned reportedHardwareThreads)
    : uiThreadId(std::this_thread::get_id()), reportedHardwareThreads(reportedHardwareThreads),
      hardwareThreads(thread_manager_detail::atLeastOne(reportedHardwareThreads)), threadCount(hardwareThreads),
      serviceToken(std::make_shared<ThreadManager*>(this))
{
}

ThreadManager::~ThreadManager()
{
    serviceToken.reset();
    for (const Worker& worker : workers)
        worker.queue->finish();
    for (const Worker& worker : workers)
        if (worker.thread->joinable())
            worker.thread->join();
}

void ThreadManager::initialize()
{
    uiThreadId = std::this_thread::get_id();
    hardwareThreads = thread_manager_detail::atLeastOne(reportedHardwareThreads);
    threadCount = hardwareThreads;
}

void ThreadManager::setupThreadingState()
{
    threadCount = readBooleanPreference(multiCorePreference, multiCorePreferenceDefault) ? hardwareThreads : 1;
    if (prepareGeometryKernel)
        prepareGeometryKernel(threadCount);
    omp_set_num_threads(static_cast<int>(threadCount));
}

void ThreadManager::setGeometryKernelPreparation(std::function<void(unsigned threadCount)> prepare)
{
    prepareGeometryKernel = std::move(prepare);
}

bool ThreadManager::isUIThread() const
{
    return uiThreadId.load() == std::this_thread::get_id();
}

void ThreadManager::postUI(Function work)
{
    if (isUIThread()) {
        work();
        return;
    }
    uiQueue.push(work);
    requestUIService();
}

void ThreadManager::doUI(Function work)
{
    if (isUIThread()) {
        work();
        return;
    }
    thread_manager_detail::WaitForFunction request(std::move(work));
    uiQueue.push([&request] { request(); });
    requestUIService();
    request.waitUntilDone();
}

void ThreadManager::doParallel(Function work)
{
    if (threadCount <= 1 || !isUIThread()) {
        work();
        return;
    }
    thread_manager_detail::OpenMPThreadCount serialOpenMP(1);
    ensureWorkers();
    std::vector<FunctionQueue*> queues;
    for (unsigned index = 0; index < threadCount; ++index)
        queues.push_back(workers[index].queue.get());
    // OpenMP counts are per thread: each worker runs its call with one OpenMP thread as well.
    runOnQueuesWhileProcessingUI(queues, [work = std::move(work)] {
        thread_manager_detail::OpenMPThreadCount serialOnWorker(1);
        work();
    });
}

void ThreadManager::doWorkWhileProcessingUI(FunctionQueue& queue, Function work)
{
    runOnQueuesWhileProcessingUI({&queue}, work);
}

void ThreadManager::ensureWorkers()
{
    workers.reserve(threadCount);
    while (workers.size() < threadCount) {
        auto queue = std::make_shared<FunctionQueue>();
        auto thread = std::make_shared<std::thread>(ThreadLoop(queue.get()));
        workers.push_back(Worker{std::move(thread), std::move(queue)});
    }
}

void ThreadManager::runOnQueuesWhileProcessingUI(const std::vector<FunctionQueue*>& queues, const Function& work)
{
    auto wait = std::make_shared<UIWait>();
    const thread_manager_detail::SharedFunctionTemplate<thread_manager_detail::MarkUIQueueDone> shared(
        std::make_shared<thread_manager_detail::MarkUIQueueDone>(work, static_cast<int>(queues.size()), uiQueue,
                                                                 [wait] { wait->ended = true; }));
    for (FunctionQueue* queue : queues)
        queue->push(shared);
    serveUntilEnded(*wait);
}

// Serves the user-interface queue until the run's end comes through it. Work served meanwhile that throws does
// not end the wait: the run's work may still use what the caller holds, so the first exception is thrown
// once every worker has finished (later ones are reported).
void ThreadManager::serveUntilEnded(UIWait& wait)
{
    {
        thread_manager_detail::ServingScope serving(servingDepth);
        while (!wait.ended) {
            Function item;
            uiQueue.pop(item);
            try {
                item();
            } catch (...) {
                if (wait.firstError)
                    reportWorkException(std::current_exception());
                else
                    wait.firstError = std::current_exception();
            }
        }
    }
    requestUIService(); // for work handed over after the end of the run
    if (wait.firstError)
        std::rethrow_exception(wait.firstError);
}

// Runs from the event loop: serves what the queue holds, unless a serving is already under way on this thread
// (a modal window opened by served work), which takes the new work in its turn.
void ThreadManager::serveQueuedWork()
{
    if (servingDepth > 0)
        return;
    thread_manager_detail::ServingScope serving(servingDepth);
    for (;;) {
        Function item;
        if (!uiQueue.tryPop(item))
            return;
        try {
            item();
        } catch (...) {
            reportWorkException(std::current_exception());
        }
    }
}

void ThreadManager::requestUIService()
{
    wxAppConsole* const application = wxAppConsole::GetInstance();
    if (!application)
        return;
    std::weak_ptr<ThreadManager*> token = serviceToken;
    application->CallAfter([token] {
        if (const std::shared_ptr<ThreadManager*> manager = token.lock())
            (*manager)->serveQueuedWork();
    });
}

ThreadManager& getThreadManager()
{
    static thread_manager_detail::ProcessManager process;
    return process.manager;
}

void doUIOnProcessManager(const std::function<void()>& work)
{
    if (thread_manager_detail::processManagerGone)
        work();
    else
        getThreadManager().doUI(work);
}

namespace thread_manager_detail {
// Made while the library loads, on the program's main thread, so that the main thread is the user-interface
// thread even when another thread happens to ask for the manager first.
const bool processManagerMadeOnLoad = (getThreadManager(), true);
} // namespace thread_manager_detail
