#include "ZKCommon/IO/fileIOStream.h"

#include "ZKCommon/FileUtils/NativePath.h"
#include "ZKCommon/FileUtils/fileLock.h"

#include <algorithm>
#include <cstring>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file_stream_detail {

constexpr std::size_t bufferSize = 32768;
// A window that reaches this size with its cursor at its end goes to the file.
constexpr std::size_t windowSize = 1 << 20;
// Reads of this many bytes or fewer (single values) do not report progress.
constexpr unsigned largestSilentRead = 4;

const char* openMode(baseIOStream::direction streamDirection)
{
    switch (streamDirection) {
    case baseIOStream::in:
        return "rb";
    case baseIOStream::out:
        return "w+b";
    case baseIOStream::inout:
        return "r+b";
    }
    return "rb";
}

} // namespace file_stream_detail

fileIOStream::fileIOStream(const fileString& path, int version, baseIOStream::direction streamDirection,
                           bool commit)
    : baseIOStream(version, streamDirection), mPath(path), mCommit(commit)
{
    if (!fileLock::isFileLocked(path))
        open(streamDirection);
}

fileIOStream::~fileIOStream()
{
    close();
}

void fileIOStream::open(baseIOStream::direction streamDirection)
{
    std::string const native = toNativePath(mPath).string();
    mFile = std::fopen(native.c_str(), file_stream_detail::openMode(streamDirection));
    if (mFile == nullptr)
        return;
    mBuffer.resize(file_stream_detail::bufferSize);
    std::setvbuf(mFile, mBuffer.data(), _IOFBF, mBuffer.size());
}

void fileIOStream::close()
{
    if (mFile == nullptr)
        return;
    // A failure can no longer be reported here, as with the bytes the standard buffer holds at closing.
    try {
        flushWindow();
    } catch (exception) {
    }
    if (mCommit && std::fflush(mFile) == 0)
        ::fsync(::fileno(mFile));
    std::fclose(mFile);
    mFile = nullptr;
}

void fileIOStream::finish()
{
    if (mFile == nullptr)
        return;
    bool flushed = true;
    try {
        flushWindow();
    } catch (exception) {
        flushed = false;
    }
    flushed = std::fflush(mFile) == 0 && flushed;
    if (mCommit && flushed)
        flushed = ::fsync(::fileno(mFile)) == 0;
    bool const closed = std::fclose(mFile) == 0;
    mFile = nullptr;
    if (!flushed || !closed)
        throw writeFailed;
}

std::FILE* fileIOStream::file() const
{
    if (mFile == nullptr)
        throw notOpen;
    return mFile;
}

bool fileIOStream::hasObjectLengths() const
{
    return true;
}

bool fileIOStream::isOpen() const
{
    return mFile != nullptr;
}

unsigned fileIOStream::skip(unsigned count)
{
    flushWindow();
    if (::fseeko(file(), static_cast<off_t>(count), SEEK_CUR) != 0)
        throw endOfData;
    return count;
}

// The file's length, found without moving (a seek would drop the read buffer): the length on the disk, or
// the current position when written bytes still wait in the buffer and end beyond it (a seek flushes the
// buffer, so the bytes waiting there always end at the current position).
unsigned fileIOStream::size()
{
    flushWindow();
    std::FILE* const open = file();
    struct stat status {};
    if (::fstat(::fileno(open), &status) != 0)
        throw endOfData;
    off_t const length = ::__fpending(open) > 0 ? std::max<off_t>(status.st_size, ::ftello(open)) : status.st_size;
    return static_cast<unsigned>(length);
}

bool fileIOStream::isInWindow(unsigned position) const
{
    return !mWindow.empty() && static_cast<off_t>(position) >= mWindowStart &&
           static_cast<off_t>(position) <= mWindowStart + static_cast<off_t>(mWindow.size());
}

void fileIOStream::setPosition(unsigned position)
{
    if (isInWindow(position)) {
        mWindowCursor = static_cast<std::size_t>(static_cast<off_t>(position) - mWindowStart);
        return;
    }
    flushWindow();
    if (::fseeko(file(), static_cast<off_t>(position), SEEK_SET) != 0)
        throw endOfData;
}

unsigned fileIOStream::getPosition()
{
    if (!mWindow.empty())
        return static_cast<unsigned>(mWindowStart + static_cast<off_t>(mWindowCursor));
    off_t const position = ::ftello(file());
    if (position < 0)
        throw endOfData;
    return static_cast<unsigned>(position);
}

unsigned fileIOStream::readBytes(void* destination, unsigned count)
{
    flushWindow();
    if (::fread_unlocked(destination, 1, count, file()) != count)
        throw endOfData;
    if (count > file_stream_detail::largestSilentRead)
        reportProgress();
    return count;
}

unsigned fileIOStream::writeBytes(const void* source, unsigned count)
{
    if (mWindow.empty()) {
        mWindowStart = ::ftello(file());
        mWindowCursor = 0;
        if (mWindowStart < 0)
            throw writeFailed;
    }
    std::size_t const end = mWindowCursor + count;
    if (end > mWindow.size())
        mWindow.resize(end);
    std::memcpy(mWindow.data() + mWindowCursor, source, count);
    mWindowCursor = end;
    if (mWindowCursor == mWindow.size() && mWindow.size() >= file_stream_detail::windowSize)
        flushWindow();
    return count;
}

void fileIOStream::flushWindow()
{
    if (mWindow.empty())
        return;
    std::size_t const length = mWindow.size();
    off_t const cursor = mWindowStart + static_cast<off_t>(mWindowCursor);
    bool const written = ::fwrite_unlocked(mWindow.data(), 1, length, file()) == length;
    bool const atEnd = mWindowCursor == length;
    mWindow.clear();
    mWindowCursor = 0;
    if (!written)
        throw writeFailed;
    if (!atEnd && ::fseeko(file(), cursor, SEEK_SET) != 0)
        throw endOfData;
}
