#include "ZKCommon/FileUtils/NativePath.h"

#include <algorithm>

std::filesystem::path toNativePath(const std::string& path)
{
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return std::filesystem::path(native);
}
