#include "ZKCommon/FileUtils/fileString.h"

#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/NativePath.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <wx/filename.h>
#include <wx/filesys.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file_string_detail {

bool hasAccess(const std::string& path, int mode)
{
    return !path.empty() && ::access(toNativePath(path).c_str(), mode) == 0;
}

char upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string lowered(const std::string& text)
{
    std::string result = text;
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

} // namespace file_string_detail

fileString::fileString(const char* text) : std::string(text) {}

fileString::fileString(const std::string& text) : std::string(text) {}

fileString::fileString(std::string&& text) : std::string(std::move(text)) {}

fileString fileString::drive() const
{
    return StringUtils::splitPathname(c_str()).drive;
}

fileString fileString::dir() const
{
    return StringUtils::splitPathname(c_str()).dir;
}

fileString fileString::name() const
{
    return StringUtils::splitPathname(c_str()).name;
}

fileString fileString::ext() const
{
    return StringUtils::splitPathname(c_str()).ext;
}

fileString fileString::path() const
{
    const StringUtils::PathParts parts = StringUtils::splitPathname(c_str());
    return parts.drive + parts.dir;
}

fileString fileString::fullName() const
{
    const StringUtils::PathParts parts = StringUtils::splitPathname(c_str());
    return parts.name + parts.ext;
}

fileString fileString::pathAndName() const
{
    const StringUtils::PathParts parts = StringUtils::splitPathname(c_str());
    return parts.drive + parts.dir + parts.name;
}

void fileString::appendBackslash()
{
    if (empty() || !isPathSeparator(back()))
        push_back('/');
}

void fileString::removeTrailingBackslash()
{
    while (!empty() && isPathSeparator(back()))
        pop_back();
}

bool fileString::generateAsTempName(const std::string& prefix)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        return false;
    const std::string suffix = ".tmp";
    std::string pattern = (folder / (prefix.substr(0, 3) + "XXXXXX" + suffix)).string();
    const int descriptor = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    assign(pattern);
    return true;
}

bool fileString::fileExists() const
{
    return ::fileExists(static_cast<const std::string&>(*this));
}

bool fileString::canReadFile() const
{
    return file_string_detail::hasAccess(*this, R_OK);
}

bool fileString::canWriteFile() const
{
    return file_string_detail::hasAccess(*this, W_OK);
}

bool fileString::canReadWriteFile() const
{
    return file_string_detail::hasAccess(*this, R_OK | W_OK);
}

bool fileString::canOpen() const
{
    if (empty())
        return false;
    const int descriptor = ::open(toNativePath(*this).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

bool fileString::isFolder() const
{
    return path().size() == size();
}

bool fileString::isRelative() const
{
    if (!drive().empty())
        return false;
    const bool absolute = starts_with('/');
    const bool network = starts_with("\\\\");
    return !absolute && !network;
}

bool fileString::isValidFileNameLength() const
{
    return size() <= 260;
}

std::int64_t fileString::modificationTime() const
{
    struct stat status{};
    if (empty() || ::stat(toNativePath(*this).c_str(), &status) != 0)
        return 0;
    return static_cast<std::int64_t>(status.st_mtime);
}

void fileString::truncatePath(std::string& out) const
{
    out = *this;
    std::size_t first = find_first_of(kPathSeparators, 3);
    if (first == npos)
        first = find_first_of(kPathSeparators);
    if (first == npos)
        return;
    const std::size_t last = find_last_of(kPathSeparators);
    if (first == last)
        return;
    const std::size_t beforeLast = find_last_of(kPathSeparators, last - 1);
    if (beforeLast == first)
        return;
    out = substr(0, first + 1) + "..." + substr(beforeLast);
}

void fileString::touch() const
{
    if (empty())
        return;
    const int descriptor = ::open(toNativePath(*this).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor >= 0)
        ::close(descriptor);
}

std::unique_ptr<wxFSFile> fileString::openFile() const
{
    if (!fileExists())
        return nullptr;
    const wxFileName file(wxString(toNativePath(*this).string()));
    wxFileSystem fileSystem;
    return std::unique_ptr<wxFSFile>(fileSystem.OpenFile(wxFileSystem::FileNameToURL(file), wxFS_READ));
}

fileString::size_type fileString::findi(const std::string& text, size_type start) const
{
    return file_string_detail::lowered(*this).find(file_string_detail::lowered(text), start);
}

bool fileString::lessNoCase(const fileString& other) const
{
    return std::lexicographical_compare(begin(), end(), other.begin(), other.end(), [](char a, char b) {
        return static_cast<unsigned char>(file_string_detail::upper(a)) <
               static_cast<unsigned char>(file_string_detail::upper(b));
    });
}

void fileString::write(baseIOStream& stream) const
{
    stream.writeString(*this);
}

void fileString::read(baseIOStream& stream)
{
    std::string text;
    stream.readString(text);
    assign(std::move(text));
}

bool equal(const fileString& a, const fileString& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return file_string_detail::upper(x) == file_string_detail::upper(y);
           });
}
