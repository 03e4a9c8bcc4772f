#include "ZKCommon/FileUtils/ZipUtils.h"

namespace ZipUtils {

const std::string& getDelimiter()
{
    static const std::string delimiter = "#zip:";
    return delimiter;
}

const std::string& getExtension()
{
    static const std::string extension = ".zip";
    return extension;
}

std::optional<fileString> getArchiveFile(const fileString& path)
{
    fileString::size_type const at = path.findi(getDelimiter());
    if (at == fileString::npos)
        return std::nullopt;
    return fileString(path.substr(0, at));
}

std::optional<fileString> getFileInArchive(const fileString& path)
{
    fileString::size_type const at = path.findi(getDelimiter());
    if (at == fileString::npos)
        return std::nullopt;
    return fileString(path.substr(at + getDelimiter().size()));
}

} // namespace ZipUtils
