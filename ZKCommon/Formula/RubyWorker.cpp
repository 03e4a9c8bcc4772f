#include "ZKCommon/Formula/RubyWorker.h"

#include "ZKCommon/Formula/RubyInterpreter.h"

namespace ruby_worker_detail {
thread_local bool onRubyThread = false;
} // namespace ruby_worker_detail

bool isRubyThread()
{
    return ruby_worker_detail::onRubyThread;
}

void RubyRunner::operator()() const
{
    ruby_worker_detail::onRubyThread = true;
    ruby_interpreter::runRubyThread(*queue);
}

std::any RubyRunner::execute(const RubyEnvironment& environment) const
{
    return ruby_interpreter::execute(environment);
}

RubyWorker::RubyWorker() : runner(&queue), thread(std::cref(runner)) {}

RubyWorker::~RubyWorker()
{
    queue.finish();
    if (thread.joinable())
        thread.join();
}

std::mutex& getRubyMutex()
{
    static std::mutex mutex;
    return mutex;
}

namespace ruby_worker_detail {
std::unique_ptr<RubyWorker>& workerHolder()
{
    static std::unique_ptr<RubyWorker> worker;
    return worker;
}
} // namespace ruby_worker_detail

RubyWorker& getRubyWorker()
{
    std::lock_guard<std::mutex> lock(getRubyMutex());
    std::unique_ptr<RubyWorker>& worker = ruby_worker_detail::workerHolder();
    if (!worker)
        worker = std::make_unique<RubyWorker>();
    return *worker;
}
