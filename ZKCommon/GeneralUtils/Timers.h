#pragma once
// Stopwatches that measure how long work takes, in seconds, on the monotonic steady clock.
// HighResolutionTimer measures from its construction; SimpleTimer adds a name; LoggingTimer records labelled
// snapshots and prints a table of the intervals between them, through `output`, which its subclasses direct:
// DebugTimer to the debug sink, SelfLoggingDebugTimer to the debug sink by itself when destroyed, and
// FileLoggingTimer to a log file (also when destroyed).

#include <chrono>
#include <fstream>
#include <ios>
#include <string>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------------------------
// The clock the timers read: std::chrono::steady_clock::now unless replaced (tests install a clock they move).

using TimerClock = std::chrono::steady_clock::time_point (*)();

// Makes `clock` the timers' clock and returns the one it replaces; a null clock restores the steady clock.
TimerClock setTimerClock(TimerClock clock);

// ---------------------------------------------------------------------------------------------------------

class HighResolutionTimer
{
public:
    HighResolutionTimer();

    // Seconds since construction, less the cost of one clock read (so an immediate read may be just below 0).
    double getElapsedTime() const;

private:
    std::chrono::steady_clock::time_point mStart;
};

class SimpleTimer : public HighResolutionTimer
{
public:
    SimpleTimer() = default;
    explicit SimpleTimer(const std::string& name);
    virtual ~SimpleTimer() = default;
    SimpleTimer(const SimpleTimer&) = default;
    SimpleTimer& operator=(const SimpleTimer&) = default;

    const std::string& getName() const { return mName; }

private:
    std::string mName;
};

class LoggingTimer : public SimpleTimer
{
public:
    // Both take the snapshot "Timer Creation" (text 8922).
    LoggingTimer();
    explicit LoggingTimer(const std::string& name);

    // Records `label` with the elapsed time now.
    void outputSnap(const std::string& label);

    // Takes the snapshot "Timer Output" (text 8923) and prints, through `output`: the name and an underline of
    // "=" (when there is a name), one line per pair of consecutive snapshots (text 8924) and the total from
    // the first snapshot to the last (text 8926). The snapshots stay: a second call prints them all again.
    void outputLogs();

protected:
    virtual void output(const std::string& text) = 0;

private:
    void outputTitle();
    void outputIntervals();
    void outputTotal();

    std::vector<std::pair<std::string, double>> mSnapshots;
};

// Prints its table to the debug sink (see DebugStream.h).
class DebugTimer : public LoggingTimer
{
public:
    DebugTimer() = default;
    explicit DebugTimer(const std::string& name) : LoggingTimer(name) {}

protected:
    void output(const std::string& text) override;
};

// A DebugTimer that prints its table when destroyed.
class SelfLoggingDebugTimer : public DebugTimer
{
public:
    SelfLoggingDebugTimer() = default;
    explicit SelfLoggingDebugTimer(const std::string& name) : DebugTimer(name) {}
    ~SelfLoggingDebugTimer() override;
    SelfLoggingDebugTimer(const SelfLoggingDebugTimer&) = default;
    SelfLoggingDebugTimer& operator=(const SelfLoggingDebugTimer&) = default;
};

// Appends its table to a log file, and prints it there by itself when destroyed.
class FileLoggingTimer : public LoggingTimer
{
public:
    // Opens `path` with `mode` (output is always added) and writes the header "Timing log started: " (text
    // 8925) with the current date and time. A file that cannot be opened or written throws
    // std::ios_base::failure, here and from outputLogs.
    FileLoggingTimer(const std::string& path, const std::string& name, std::ios_base::openmode mode);
    // Prints the table; a file that fails now is noted in the message log (a destructor must not throw).
    ~FileLoggingTimer() override;
    FileLoggingTimer(const FileLoggingTimer&) = delete;
    FileLoggingTimer& operator=(const FileLoggingTimer&) = delete;

protected:
    void output(const std::string& text) override;

private:
    void writeHeader();

    std::string mPath;
    std::ofstream mFile;
};
