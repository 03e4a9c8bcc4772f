#include "ZKCommon/Formula/RubyEnvironment.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Formula/RubyWorker.h"
#include "ZKCommon/Thread/ThreadManager.h"

#include <memory>
#include <mutex>

namespace ruby_environment_detail {
NVPublisher const* noPublisher()
{
    return nullptr;
}

// Set on a thread while it waits for a run: code reached from that run's script that starts another run on
// the same thread would wait for itself.
thread_local bool waitingForRun = false;

class WaitingForRunScope
{
public:
    WaitingForRunScope() { waitingForRun = true; }
    ~WaitingForRunScope() { waitingForRun = false; }
    WaitingForRunScope(const WaitingForRunScope&) = delete;
    WaitingForRunScope& operator=(const WaitingForRunScope&) = delete;
};

const char* const nestedRunText = "A Ruby script cannot start another Ruby script.";
} // namespace ruby_environment_detail

RubyEnvironment::RubyEnvironment()
    : ownerPubFunc(ruby_environment_detail::noPublisher),
      referencedPubFunc(ruby_environment_detail::noPublisher),
      safeLevel(getRubySafeLevelPreference())
{
}

RubyEnvironment& RubyEnvironment::setOutputFormat(OutputFormat format)
{
    outputFormat = format;
    return *this;
}

RubyEnvironment& RubyEnvironment::setOutputStream(RubyOutputStream* stream)
{
    outputStream = stream;
    return *this;
}

RubyEnvironment& RubyEnvironment::setSafeLevel(const RubySafeLevel& level)
{
    safeLevel = level;
    return *this;
}

RubyEnvironment& RubyEnvironment::setErrorHandler(ErrorHandler handler)
{
    errorHandler = std::move(handler);
    return *this;
}

RubyEnvironment& RubyEnvironment::setOwnerPubFunc(const PublisherFunction& function)
{
    ownerPubFunc = function ? function : ruby_environment_detail::noPublisher;
    return *this;
}

RubyEnvironment& RubyEnvironment::setReferencedPubFunc(const PublisherFunction& function)
{
    referencedPubFunc = function ? function : ruby_environment_detail::noPublisher;
    return *this;
}

RubyEnvironment& RubyEnvironment::setSelected(const std::vector<NVPublisher const*>& objects)
{
    selected = objects;
    return *this;
}

RubyEnvironment& RubyEnvironment::setTimeLimit(std::chrono::milliseconds limit)
{
    timeLimit = limit;
    return *this;
}

std::any RubyEnvironment::runString(const std::string& text)
{
    script = text;
    isFile = false;
    return run();
}

std::any RubyEnvironment::runFile(const std::string& path)
{
    script = path;
    isFile = true;
    return run();
}

std::any RubyEnvironment::run()
{
    error::LocalBehavioralChange quiet(error::BehaviorIgnore);
    if (isRubyThread() || ruby_environment_detail::waitingForRun)
        return handleError(std::domain_error(ruby_environment_detail::nestedRunText));
    RubyWorker& worker = getRubyWorker();

    std::any result;
    {
        ruby_environment_detail::WaitingForRunScope waiting;
        std::lock_guard<std::mutex> lock(getRubyMutex());
        const RunRuby runRuby{&worker.getRunner(), this, std::make_shared<std::any>()};
        getThreadManager().doWorkWhileProcessingUI(worker.getQueue(), runRuby);
        result = std::move(*runRuby.result);
    }
    if (const auto* failure = std::any_cast<std::domain_error>(&result))
        return handleError(*failure);
    return result;
}

std::any RubyEnvironment::handleError(const std::domain_error& error) const
{
    if (!errorHandler)
        throw error;
    return errorHandler(error);
}
