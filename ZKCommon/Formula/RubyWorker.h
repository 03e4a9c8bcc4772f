#pragma once
// The Ruby thread and its work queue. The worker is made by the first run and lives until process exit; the
// Ruby mutex keeps runs from overlapping.

#include "ZKCommon/Thread/ThreadLoop.h"

#include <any>
#include <memory>
#include <mutex>
#include <thread>

class RubyEnvironment;

// The Ruby thread's body over the worker's queue.
class RubyRunner
{
public:
    explicit RubyRunner(ThreadLoop::FunctionQueue* queue) : queue(queue) {}

    // Starts the interpreter, runs the queued work until the queue is finished, finalises the interpreter.
    void operator()() const;
    // On the Ruby thread: the run's result (a std::domain_error for a failed run).
    std::any execute(const RubyEnvironment& environment) const;

private:
    ThreadLoop::FunctionQueue* queue;
};

// The work item of one run; copies share the result.
struct RunRuby
{
    const RubyRunner* runner;
    const RubyEnvironment* environment;
    std::shared_ptr<std::any> result;

    void operator()() const { *result = runner->execute(*environment); }
};

class RubyWorker
{
public:
    RubyWorker();
    // Finishes the queue and waits for the Ruby thread, which finalises the interpreter after the last run.
    ~RubyWorker();
    RubyWorker(const RubyWorker&) = delete;
    RubyWorker& operator=(const RubyWorker&) = delete;

    ThreadLoop::FunctionQueue& getQueue() { return queue; }
    const RubyRunner& getRunner() const { return runner; }

private:
    ThreadLoop::FunctionQueue queue;
    RubyRunner runner;
    std::thread thread;
};

// True on the Ruby thread (code reached from a running script).
bool isRubyThread();

// The process-wide mutex held by the calling thread for the whole of each run.
std::mutex& getRubyMutex();
// The process-wide worker, made (starting the Ruby thread) on first use.
RubyWorker& getRubyWorker();
