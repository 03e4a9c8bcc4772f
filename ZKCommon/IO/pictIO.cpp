#include "ZKCommon/IO/pictIO.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/NativePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pict_io_detail {

constexpr mode_t createdFilePermissions = 0666; // read and write, as the user's umask allows

// The open flags of the modes 0 to 5; -1 for any other mode.
int openFlags(short mode)
{
    switch (mode) {
    case 0:
    case 3:
    case 5:
        return O_RDONLY;
    case 1:
        return O_WRONLY;
    case 2:
        return O_RDWR;
    case 4:
        return O_RDWR | O_CREAT | O_TRUNC;
    default:
        return -1;
    }
}

bool existsButIsNotWritable(const char* path)
{
    return ::access(path, F_OK) == 0 && ::access(path, W_OK) != 0;
}

std::int32_t checkedBufferSize(short bufferSize)
{
    if (bufferSize > 0)
        return bufferSize;
    error::assertionFailed(__FILE__, __LINE__, "size > 0");
    return pictIO::defaultBufferSize;
}

} // namespace pict_io_detail

pictIO::pictIO() : pictIO(defaultBufferSize)
{
}

pictIO::pictIO(short bufferSize) : mBufferSize(pict_io_detail::checkedBufferSize(bufferSize))
{
    mBuffer.assign(static_cast<std::size_t>(mBufferSize), 0);
}

pictIO::~pictIO()
{
    close();
}

void pictIO::forgetReadState()
{
    mTextLength = 0;
    mNextLine = 0;
    mLineStart = 0;
    mPushedBack = 0;
    mByteCount = 0;
}

int pictIO::open(const fileString& name, short mode, short selector)
{
    close();
    mFileName = name;
    forgetReadState();
    int flags = pict_io_detail::openFlags(mode);
    if (flags < 0 || (selector != 0 && selector != 1))
        return -1;
    std::string const native = toNativePath(name).string();
    if (pict_io_detail::existsButIsNotWritable(native.c_str()))
        flags = O_RDONLY;
    mDescriptor = ::open(native.c_str(), flags | O_CLOEXEC, pict_io_detail::createdFilePermissions);
    return mDescriptor;
}

void pictIO::close()
{
    if (mDescriptor < 0)
        return;
    ::close(mDescriptor);
    mDescriptor = -1;
}

std::int32_t pictIO::lseek(std::int32_t offset, short origin)
{
    forgetReadState();
    int const whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : -1;
    if (mDescriptor < 0 || whence < 0)
        return -1;
    off_t const position = ::lseek(mDescriptor, offset, whence);
    return position < 0 || position > INT32_MAX ? -1 : static_cast<std::int32_t>(position);
}
