#pragma once
// The body of a thread that takes work from one queue and runs it until the queue is finished.

#include "ZKCommon/Thread/ProducerConsumerQueue.h"

#include <exception>
#include <functional>

class ThreadLoop
{
public:
    using Function = std::function<void()>;
    using FunctionQueue = ProducerConsumerQueue<Function>;

    // The loop serves `queue`, which its owner keeps alive while the loop runs.
    explicit ThreadLoop(FunctionQueue* queue) : queue(queue) {}

    // The thread body: sets the thread up for exception reporting, then runs the queue's work until the queue
    // is finished and empty. Work that throws is reported (reportWorkException) and the loop goes on.
    void operator()() const;

    // Runs the queue's work until the queue is finished and empty, letting every exception through (the
    // items after the one that threw stay queued). An empty function throws std::bad_function_call.
    void runUntilFinished() const;

private:
    FunctionQueue* queue;
};

// Reports an exception that escaped work no caller waits for: an ArtException as its warning, anything else as
// the internal error 272000999 of the worker loops. Never throws.
void reportWorkException(std::exception_ptr error) noexcept;
