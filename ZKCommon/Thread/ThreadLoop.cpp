#include "ZKCommon/Thread/ThreadLoop.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"

namespace thread_loop_detail {

constexpr const char* sourcePath = ".\\ZKCommon\\Thread\\ThreadLoop";
constexpr int sourceLine = 23;
constexpr long unexpectedErrorMessage = 272000999;

void report(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ArtException& artError) {
        artError.displayWarning();
    } catch (...) {
        error::MessagingSystem::control().notifyAssert(sourcePath, sourceLine, unexpectedErrorMessage);
    }
}

} // namespace thread_loop_detail

void ThreadLoop::operator()() const
{
    setupThreadForExceptions();
    bool running = true;
    while (running) {
        try {
            runUntilFinished();
            running = false;
        } catch (...) {
            reportWorkException(std::current_exception());
        }
    }
}

void ThreadLoop::runUntilFinished() const
{
    for (;;) {
        Function item; // one item at a time, released before the next is taken
        if (queue->pop(item) == FunctionQueue::queueEnded)
            return;
        item();
    }
}

void reportWorkException(std::exception_ptr error) noexcept
{
    try {
        thread_loop_detail::report(error);
    } catch (const std::exception& reportError) {
        // The report itself failed (for instance a behaviour that throws): nothing is left but the debug output.
        writeDebugOutput(std::string("A failure in a worker could not be reported: ") + reportError.what() + "\n");
    } catch (...) {
        writeDebugOutput("A failure in a worker could not be reported\n");
    }
}
