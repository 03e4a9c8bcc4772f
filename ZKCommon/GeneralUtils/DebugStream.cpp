#include "ZKCommon/GeneralUtils/DebugStream.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace debug_sink_detail {

// Never destroyed, so that output made during the exit processing still has somewhere to go.
std::mutex& sinkMutex()
{
    static std::mutex* const mutex = new std::mutex;
    return *mutex;
}

DebugSink& installedSink()
{
    static DebugSink* const sink = new DebugSink;
    return *sink;
}

void writeToStandardError(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace debug_sink_detail

void writeDebugOutput(const std::string& text)
{
    if (text.empty())
        return;
    DebugSink sink;
    {
        std::lock_guard<std::mutex> lock(debug_sink_detail::sinkMutex());
        sink = debug_sink_detail::installedSink();
    }
    if (sink)
        sink(text);
    else
        debug_sink_detail::writeToStandardError(text);
}

DebugSink setDebugSink(DebugSink sink)
{
    std::lock_guard<std::mutex> lock(debug_sink_detail::sinkMutex());
    return std::exchange(debug_sink_detail::installedSink(), std::move(sink));
}
