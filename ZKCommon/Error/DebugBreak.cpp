#include "ZKCommon/Error/DebugBreak.h"

#include <csignal>
#include <fstream>
#include <string>

namespace error {

bool isDebuggerAttached()
{
    std::ifstream status("/proc/self/status");
    const std::string key = "TracerPid:";
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size())) != 0;
    return false;
}

void debugBreak()
{
    if (isDebuggerAttached())
        std::raise(SIGTRAP);
}

} // namespace error
