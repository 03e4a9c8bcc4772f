#include "ZKCommon/GeneralUtils/Timers.h"

#include "ZKCommon/Error/MessageLog.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <boost/format.hpp>

#include <atomic>
#include <ctime>

namespace timers_detail {

enum TimerTexts : unsigned int {
    creationLabelText = 8922,
    outputLabelText = 8923,
    intervalLineText = 8924,
    fileHeaderText = 8925,
    totalLineText = 8926,
};

std::atomic<TimerClock>& currentClock()
{
    static std::atomic<TimerClock> clock{&std::chrono::steady_clock::now};
    return clock;
}

std::chrono::steady_clock::time_point readClock()
{
    return currentClock().load(std::memory_order_relaxed)();
}

// The seconds between two clock reads made one right after the other, measured once.
double clockReadOverhead()
{
    static const double overhead = [] {
        const auto first = std::chrono::steady_clock::now();
        const auto second = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(second - first).count();
    }();
    return overhead;
}

// A format over the table text `id` that never throws: a text missing from (or broken in) the string table
// must not take the timer's owner down, least of all from a destructor.
boost::format tableFormat(unsigned int id)
{
    boost::format format;
    format.exceptions(boost::io::no_error_bits);
    format.parse(StringUtils::loadString(id));
    return format;
}

// The local date and time in the locale's own forms, separated by a blank.
std::string currentDateAndTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[128] = {};
    std::strftime(text, sizeof text, "%x %X", &local);
    return text;
}

} // namespace timers_detail

TimerClock setTimerClock(TimerClock clock)
{
    if (clock == nullptr)
        clock = &std::chrono::steady_clock::now;
    return timers_detail::currentClock().exchange(clock);
}

// ---------------------------------------------------------------------------------------------------------

HighResolutionTimer::HighResolutionTimer() : mStart(timers_detail::readClock()) {}

double HighResolutionTimer::getElapsedTime() const
{
    const std::chrono::duration<double> elapsed = timers_detail::readClock() - mStart;
    return elapsed.count() - timers_detail::clockReadOverhead();
}

SimpleTimer::SimpleTimer(const std::string& name) : mName(name) {}

// ---------------------------------------------------------------------------------------------------------

LoggingTimer::LoggingTimer() : LoggingTimer(std::string()) {}

LoggingTimer::LoggingTimer(const std::string& name) : SimpleTimer(name)
{
    outputSnap(StringUtils::loadString(timers_detail::creationLabelText));
}

void LoggingTimer::outputSnap(const std::string& label)
{
    mSnapshots.emplace_back(label, getElapsedTime());
}

void LoggingTimer::outputLogs()
{
    outputSnap(StringUtils::loadString(timers_detail::outputLabelText));
    outputTitle();
    outputIntervals();
    outputTotal();
}

void LoggingTimer::outputTitle()
{
    const std::string& name = getName();
    if (name.empty())
        return;
    output(name + "\n");
    output(std::string(name.size(), '='));
    output("\n");
}

void LoggingTimer::outputIntervals()
{
    for (std::size_t i = 1; i < mSnapshots.size(); ++i) {
        const auto& [previousLabel, previousTime] = mSnapshots[i - 1];
        const auto& [label, time] = mSnapshots[i];
        output(str(timers_detail::tableFormat(timers_detail::intervalLineText) % previousLabel % label
                   % (time - previousTime)));
    }
}

void LoggingTimer::outputTotal()
{
    const double total = mSnapshots.back().second - mSnapshots.front().second;
    output(str(timers_detail::tableFormat(timers_detail::totalLineText) % total));
}

// ---------------------------------------------------------------------------------------------------------

void DebugTimer::output(const std::string& text)
{
    writeDebugOutput(text);
}

SelfLoggingDebugTimer::~SelfLoggingDebugTimer()
{
    outputLogs();
}

// ---------------------------------------------------------------------------------------------------------

FileLoggingTimer::FileLoggingTimer(const std::string& path, const std::string& name, std::ios_base::openmode mode)
    : LoggingTimer(name), mPath(path)
{
    mFile.exceptions(std::ios_base::badbit | std::ios_base::failbit);
    mFile.open(path, mode | std::ios_base::out);
    writeHeader();
}

FileLoggingTimer::~FileLoggingTimer()
{
    try {
        outputLogs();
    } catch (const std::ios_base::failure&) {
        error::Logging::access() << "Timing log could not be written: " + mPath + "\n";
    }
}

void FileLoggingTimer::output(const std::string& text)
{
    mFile << text << std::flush;
}

void FileLoggingTimer::writeHeader()
{
    output(StringUtils::loadString(timers_detail::fileHeaderText) + timers_detail::currentDateAndTime() + "\n");
}
