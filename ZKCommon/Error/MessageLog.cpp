#include "ZKCommon/Error/MessageLog.h"

#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <new>

namespace message_log_detail {

std::string defaultPath()
{
    return getUserDataFolder() + "Message Log.txt";
}

// Replaces the file at `path` by "...", a line end and what follows the first line end of its last
// `kept` bytes, going through `path` + ".old". A failed renaming leaves the file as it is.
void keepTail(const std::string& path, std::uint64_t size, long kept)
{
    const std::string old = path + ".old";
    if (std::rename(path.c_str(), old.c_str()) != 0)
        return;
    {
        std::ifstream in(old, std::ios::binary);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        in.seekg(static_cast<std::streamoff>(size) - kept);
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        out << "...\n";
        if (in.peek() != std::ifstream::traits_type::eof())
            out << in.rdbuf();
    }
    removeFile(old);
}

} // namespace message_log_detail

namespace error {

Logging* Logging::mInstance = nullptr;
bool Logging::mDestroyed = false;
bool Logging::mResurrected = false;

Logging& Logging::access()
{
    if (!mInstance) {
        if (mDestroyed)
            onDeadReference();
        else
            create();
    }
    return *mInstance;
}

void Logging::create()
{
    static Logging theInstance(message_log_detail::defaultPath());
    mInstance = &theInstance;
}

void Logging::onDeadReference()
{
    create();
    new (mInstance) Logging(message_log_detail::defaultPath());
    std::atexit(killPhoenixSingleton);
    mDestroyed = false;
    mResurrected = true;
}

void Logging::killPhoenixSingleton()
{
    mInstance->~Logging();
}

Logging::Logging(std::string path) : mPath(std::move(path))
{
    rotate();
}

Logging::~Logging()
{
    if (this != mInstance)
        return;
    mDestroyed = true;
    mInstance = nullptr;
}

void Logging::rotate()
{
    if (mResurrected || !fileExists(mPath))
        return;
    const std::uint64_t size = getFileSize(mPath);
    if (size > static_cast<std::uint64_t>(largestKeptSize))
        message_log_detail::keepTail(mPath, size, trimmedSize);
}

void Logging::append(const std::string& text)
{
    const std::string stamp = StringUtils::getTimeString(std::time(nullptr));
    std::lock_guard<std::mutex> lock(mMutex);
    std::ofstream out(mPath, std::ios::binary | std::ios::app);
    out << stamp << '\t' << text;
}

std::string getSystemError()
{
    char buffer[2048];
    return strerror_r(errno, buffer, sizeof buffer);
}

} // namespace error
