#include "ZKCommon/FileUtils/fileLock.h"

#include "ZKCommon/FileUtils/NativePath.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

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

bool isLockableExtension(const fileString& path)
{
    fileString const extension = path.ext();
    return equal(extension, ".plan") || equal(extension, ".layout");
}

} // namespace file_lock_detail

fileLock::~fileLock()
{
    unlockFile();
}

bool fileLock::mayBeLocked(const fileString& path)
{
    long const locking = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<long>(prefFileLocking);
    return locking >= 1 && file_lock_detail::isLockableExtension(path) && !isTemplate(path);
}

bool fileLock::lockFile(const fileString& path)
{
    if (holdsLock())
        return true;
    if (!mayBeLocked(path))
        return false;
    std::string const native = toNativePath(path).string();
    int const descriptor = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return false;
    }
    mDescriptor = descriptor;
    return true;
}

void fileLock::unlockFile()
{
    if (!holdsLock())
        return;
    ::flock(mDescriptor, LOCK_UN);
    ::close(mDescriptor);
    mDescriptor = -1;
}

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
