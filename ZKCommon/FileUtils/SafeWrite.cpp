#include "ZKCommon/FileUtils/SafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace safe_write_detail {

// The mode of a new file: everything the process's mask allows of rw for all.
mode_t newFileMode()
{
    mode_t const mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Creates the temporary file beside `target` with mode 0600, then gives it the target's mode. Empty on
// failure.
std::string createTemporaryBeside(const std::filesystem::path& target)
{
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int const descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0)
        return {};
    struct stat existing {};
    mode_t const mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode();
    bool const ready = ::fchmod(descriptor, mode) == 0;
    if (::close(descriptor) != 0 || !ready) {
        ::unlink(name.data());
        return {};
    }
    return name.data();
}

void syncFolder(const std::filesystem::path& folder)
{
    int const descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace safe_write_detail

fileString resolveWriteTarget(const fileString& target)
{
    std::error_code error;
    std::filesystem::path const path(static_cast<std::string>(target));
    if (!std::filesystem::is_symlink(path, error))
        return target;
    std::filesystem::path const resolved = std::filesystem::weakly_canonical(path, error);
    return error ? target : fileString(resolved.string());
}

safeWriteResult safeWriteFile(const fileString& target, const SafeFileWriter& write,
                              const std::function<void()>& beforeReplace)
{
    namespace d = safe_write_detail;
    std::filesystem::path const path(static_cast<std::string>(resolveWriteTarget(target)));
    std::string const temporary = d::createTemporaryBeside(path);
    if (temporary.empty())
        return safeWriteResult::writeFailed;
    bool written = false;
    try {
        written = write(fileString(temporary));
    } catch (...) {
        written = false;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return safeWriteResult::writeFailed;
    }
    if (beforeReplace)
        beforeReplace();
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return safeWriteResult::replaceFailed;
    }
    d::syncFolder(path.parent_path());
    return safeWriteResult::written;
}
