#include "ZKCommon/FileUtils/fileLock.h"

#include "ZKCommon/FileUtils/NativePath.h"
#include "ZKCommon/FileUtils/fileString.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file_lock_detail {

bool pathExists(const char* path)
{
    struct stat status {};
    return ::stat(path, &status) == 0;
}

} // namespace file_lock_detail

bool fileLock::isFileLocked(const fileString& path)
{
    std::string const native = toNativePath(path).string();
    int const descriptor = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return file_lock_detail::pathExists(native.c_str());
    bool const locked = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor); // also releases the test lock when it was taken
    return locked;
}
