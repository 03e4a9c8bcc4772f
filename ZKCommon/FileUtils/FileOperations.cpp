#include "ZKCommon/FileUtils/FileOperations.h"

#include "ZKCommon/FileUtils/DesktopTrash.h"
#include "ZKCommon/FileUtils/NativePath.h"
#include "ZKCommon/GeneralUtils/StringFunctions.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace file_operations_detail {

namespace fs = std::filesystem;

// The longest path that shell-style operations accept.
constexpr std::size_t kMaxOperationPath = 260;
// The longest wildcard pattern that deleteFilesMatching accepts.
constexpr std::size_t kMaxDeletePattern = 259;

struct FolderEntry
{
    std::string name;
    bool isFolder;
    bool isLink;
};

// The entries of a folder in name order, led by "." and ".." as a folder listing of the system gives them.
// Nothing when the folder cannot be listed.
std::optional<std::vector<FolderEntry>> listFolder(const std::string& folder)
{
    std::error_code error;
    fs::directory_iterator entries(toNativePath(folder), error);
    if (error)
        return std::nullopt;
    std::vector<FolderEntry> listed;
    for (const fs::directory_entry& entry : entries) {
        std::error_code ignored;
        listed.push_back({entry.path().filename().string(), entry.is_directory(ignored), entry.is_symlink(ignored)});
    }
    std::sort(listed.begin(), listed.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    listed.insert(listed.begin(), {{".", true, false}, {"..", true, false}});
    return listed;
}

bool isDotEntry(const std::string& name)
{
    return name == "." || name == "..";
}

bool sameLetter(char a, char b)
{
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// '*' and '?' matching with backtracking to the last '*'.
bool globMatch(const std::string& name, const std::string& pattern)
{
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = std::string::npos;
    std::size_t nameAtStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            nameAtStar = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || sameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt != std::string::npos) {
            p = starAt + 1;
            n = ++nameAtStar;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// True when inner is folder itself or lies below it.
bool isSameOrInside(const fs::path& inner, const fs::path& folder)
{
    std::error_code error;
    const fs::path innerFull = fs::weakly_canonical(fs::absolute(inner, error), error);
    const fs::path folderFull = fs::weakly_canonical(fs::absolute(folder, error), error);
    return std::mismatch(folderFull.begin(), folderFull.end(), innerFull.begin(), innerFull.end()).first ==
           folderFull.end();
}

// Copies a file or a whole folder (links copied as links), replacing what the target holds; missing folders
// above the target are made.
bool copyEntry(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    if (fs::is_directory(from, error) && isSameOrInside(to, from))
        return false;
    fs::create_directories(to.parent_path(), error);
    fs::copy(from, to,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks,
             error);
    return !error;
}

// Renames; where renaming is not possible (another file system, a target folder that holds files), copies and
// then removes the source.
bool moveEntry(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    if (fs::is_directory(from, error) && isSameOrInside(to, from))
        return false;
    fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    if (!error)
        return true;
    if (!copyEntry(from, to))
        return false;
    fs::remove_all(from, error);
    return !error;
}

// Where a copy or move lands: inside the target when that is an existing folder, else the target itself.
fs::path operationTarget(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    if (fs::is_directory(to, error))
        return to / from.filename();
    return to;
}

bool runOperation(const fs::path& from, const fs::path& to, fileOp op)
{
    switch (op) {
    case fileOp::Copy:
        return copyEntry(from, operationTarget(from, to));
    case fileOp::Move:
        return moveEntry(from, operationTarget(from, to));
    case fileOp::Recycle:
    case fileOp::RecycleSilently:
        return moveToTrash(from);
    }
    return false;
}

fileString withoutTrailingSeparators(const std::string& path)
{
    fileString result(path);
    result.removeTrailingBackslash();
    return result;
}

bool hasOwnerWrite(const struct stat& status)
{
    return (status.st_mode & S_IWUSR) != 0;
}

} // namespace file_operations_detail

bool fileExists(const char* path)
{
    return path != nullptr && fileExists(std::string(path));
}

bool fileExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(toNativePath(path), error);
}

bool canReadFile(const std::string& path)
{
    return fileString(path).canReadFile();
}

bool canWriteFile(const std::string& path)
{
    return fileString(path).canWriteFile();
}

bool removeFile(const std::string& path)
{
    return !path.empty() && ::unlink(toNativePath(path).c_str()) == 0;
}

bool createDirectory(const fileString& folder)
{
    if (folder.empty() || !folder.drive().empty())
        return false;
    fileString withSeparator = folder;
    withSeparator.appendBackslash();
    const std::filesystem::path native = toNativePath(withSeparator.path());
    std::error_code error;
    std::filesystem::create_directories(native, error);
    return std::filesystem::is_directory(native, error);
}

bool matchesWildcard(const std::string& name, const std::string& pattern)
{
    if (file_operations_detail::globMatch(name, pattern))
        return true;
    const bool anyExtension = pattern.size() >= 2 && pattern.ends_with(".*");
    return anyExtension && file_operations_detail::globMatch(name, pattern.substr(0, pattern.size() - 2));
}

void deleteFilesMatching(const std::string& pattern)
{
    if (pattern.size() > file_operations_detail::kMaxDeletePattern)
        return;
    const fileString patternPath(pattern);
    const fileString folder = patternPath.path().empty() ? fileString("./") : patternPath.path();
    const auto entries = file_operations_detail::listFolder(folder);
    if (!entries)
        return;
    for (const file_operations_detail::FolderEntry& entry : *entries)
        if (!entry.isFolder && matchesWildcard(entry.name, patternPath.fullName()))
            removeFile(folder + entry.name);
}

bool copyFile(const char* from, const char* to, bool overwrite)
{
    return from != nullptr && to != nullptr && copyFile(fileString(from), fileString(to), overwrite);
}

bool copyFile(const fileString& from, const fileString& to, bool overwrite)
{
    if (!overwrite && fileExists(to))
        return true;
    std::error_code error;
    const auto options =
        overwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
    return std::filesystem::copy_file(toNativePath(from), toNativePath(to), options, error) && !error;
}

bool makeFileWritable(const std::string& path)
{
    struct stat status{};
    const std::filesystem::path native = toNativePath(path);
    if (path.empty() || ::stat(native.c_str(), &status) != 0)
        return false;
    if (file_operations_detail::hasOwnerWrite(status))
        return true;
    return ::chmod(native.c_str(), status.st_mode | S_IWUSR) == 0;
}

int fileOperation(const std::string& from, const std::string& to, fileOp op, wxWindow* window)
{
    if (from.size() > file_operations_detail::kMaxOperationPath || to.size() > file_operations_detail::kMaxOperationPath)
        return 1;
    if (!fileExists(from))
        return 1;
    return file_operations_detail::runOperation(toNativePath(from), toNativePath(to), op) ? 0 : 1;
}

bool copyDirectory(const std::string& from, const std::string& to)
{
    return fileOperation(file_operations_detail::withoutTrailingSeparators(from),
                         file_operations_detail::withoutTrailingSeparators(to), fileOp::Copy, nullptr) == 0;
}

bool moveDirectory(const std::string& from, const std::string& to)
{
    const fileString target = file_operations_detail::withoutTrailingSeparators(to);
    createDirectory(target.path());
    return fileOperation(file_operations_detail::withoutTrailingSeparators(from), target, fileOp::Move, nullptr) == 0;
}

bool moveFile(const std::string& from, const std::string& to)
{
    return moveDirectory(from, to);
}

void fileSearch(const fileString& folder, const std::string& pattern, std::vector<std::string>& out, bool recurse)
{
    fileString base = folder;
    base.appendBackslash();
    const auto entries = file_operations_detail::listFolder(base);
    if (!entries)
        return;
    for (const file_operations_detail::FolderEntry& entry : *entries) {
        if (!matchesWildcard(entry.name, pattern))
            continue;
        // Linked folders are not followed, so a link back up the tree cannot make the search endless.
        if (recurse && entry.isFolder && !entry.isLink && !file_operations_detail::isDotEntry(entry.name))
            fileSearch(base + entry.name, pattern, out, recurse);
        out.push_back(base + entry.name);
    }
}

bool filesInDirectory(const std::string& folder, std::vector<std::string>& out, bool folders)
{
    out.clear();
    fileString base(folder);
    base.appendBackslash();
    const auto entries = file_operations_detail::listFolder(base);
    if (!entries)
        return false;
    for (const file_operations_detail::FolderEntry& entry : *entries) {
        if (!entry.isFolder)
            out.push_back(entry.name);
        else if (folders)
            out.push_back(entry.name + '/');
    }
    return true;
}

std::vector<std::filesystem::path> filesInDirectory(const std::filesystem::path& folder, bool folders)
{
    std::vector<std::filesystem::path> found;
    if (!std::filesystem::exists(folder))
        return found;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        if (folders || !entry.is_directory())
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::uint64_t getFileSize(const std::string& path)
{
    if (path.empty())
        return 0;
    const int descriptor = ::open(toNativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return 0;
    struct stat status{};
    const bool isFile = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    ::close(descriptor);
    return isFile ? static_cast<std::uint64_t>(status.st_size) : 0;
}

std::int32_t fileLength(const std::string& path)
{
    const std::uint64_t size = getFileSize(path);
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(std::min(size, largest));
}

void getThumbnailFileName(const fileString& document, fileString& out)
{
    const fileString extension = document.ext();
    const std::string lowerExtension = toLower(extension);
    if (lowerExtension.find("pl") != std::string::npos)
        out = extension == ".pl1" ? document + ".jpg" : document.pathAndName() + "_P.jpg";
    else if (lowerExtension.find("la") != std::string::npos)
        out = extension == ".la1" ? document + ".jpg" : document.pathAndName() + "_L.jpg";
    else
        out = document;
}

void getThumbnailFileNameV95(const fileString& document, fileString& out)
{
    const std::string lowerExtension = toLower(document.ext());
    if (lowerExtension.find(".pl") != std::string::npos)
        out = document.path() + document.name() + ".pl1" + ".JPG";
    else if (lowerExtension.find(".la") != std::string::npos)
        out = document + ".jpg";
}
