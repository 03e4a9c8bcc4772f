#pragma once
// Shared pieces of the bench programs: interleaved timing of the project and its baseline, and the line each
// measure prints. A measure is timed here only; no test asserts a time.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace bench {

// The seconds one call of work takes.
inline double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Timing
{
    double project = 0.0;
    double baseline = 0.0;
};

// The least time of each over repeated turns, the project and the baseline taking turns so that both see the
// same state of the machine. Turns go on until both have run for about a second or five turns were made.
inline Timing timeInTurns(const std::function<void()>& project, const std::function<void()>& baseline)
{
    constexpr int kMostTurns = 5;
    constexpr double kEnoughSeconds = 1.0;
    Timing best{1e300, 1e300};
    double spent = 0.0;
    for (int turn = 0; turn < kMostTurns && (turn == 0 || spent < kEnoughSeconds); ++turn)
    {
        const double p = secondsOf(project);
        const double b = secondsOf(baseline);
        best.project = std::min(best.project, p);
        best.baseline = std::min(best.baseline, b);
        spent += p + b;
    }
    return best;
}

// Prints one measure: the project's time, the baseline's, their ratio and whether both gave the same answer.
inline void report(const std::string& name, const Timing& timing, bool sameAnswer, const std::string& answers)
{
    std::printf("%-58s project %10.3f ms  baseline %10.3f ms  ratio %8.2f  %s (%s)\n", name.c_str(),
                timing.project * 1e3, timing.baseline * 1e3, timing.project / timing.baseline,
                sameAnswer ? "same answer" : "ANSWERS DIFFER", answers.c_str());
    std::fflush(stdout);
}

// The growth exponent between two sizes: time grows as size to this power.
inline double growthExponent(double smallSize, double smallSeconds, double largeSize, double largeSeconds)
{
    return std::log(largeSeconds / smallSeconds) / std::log(largeSize / smallSize);
}

// The process's peak resident memory so far, in megabytes.
inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Whether the program was asked for the small sizes only.
inline bool isQuickRun(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--quick") == 0)
            return true;
    return false;
}

inline bool nearlySame(double a, double b, double relative = 1e-6)
{
    return std::fabs(a - b) <= relative * std::max({1.0, std::fabs(a), std::fabs(b)});
}

} // namespace bench
