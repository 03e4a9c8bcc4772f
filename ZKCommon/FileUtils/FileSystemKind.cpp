#include "ZKCommon/FileUtils/FileSystemKind.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>

namespace file_system_kind_detail {

constexpr unsigned long kFuseType = 0x65735546;

// The path itself when it exists, else the nearest folder above it that does; empty when none does.
std::filesystem::path existingPart(const fileString& path)
{
    std::error_code error;
    std::filesystem::path part = std::filesystem::absolute(std::filesystem::path(static_cast<std::string>(path)),
                                                           error);
    while (!part.empty() && !std::filesystem::exists(part, error)) {
        std::filesystem::path const parent = part.parent_path();
        if (parent == part)
            return {};
        part = parent;
    }
    return part;
}

bool readsOne(const std::filesystem::path& flagFile)
{
    std::ifstream file(flagFile);
    char value = '0';
    return file >> value && value == '1';
}

} // namespace file_system_kind_detail

namespace file_system_kind {

bool isNetworkFileSystemType(unsigned long type)
{
    static constexpr std::array<unsigned long, 8> remoteTypes{
        0x6969,     // NFS
        0x517B,     // SMB
        0xFE534D42, // SMB2
        0xFF534D42, // CIFS
        0x73757245, // CODA
        0x5346414F, // AFS
        0x564C,     // NCP
        0x6B414653, // AFS (kernel)
    };
    for (unsigned long const remote : remoteTypes)
        if (type == remote)
            return true;
    return false;
}

bool isRemote(const fileString& path)
{
    std::filesystem::path const existing = file_system_kind_detail::existingPart(path);
    struct statfs status {};
    if (existing.empty() || ::statfs(existing.c_str(), &status) != 0)
        return false;
    auto const type = static_cast<unsigned long>(status.f_type);
    return isNetworkFileSystemType(type) || type == file_system_kind_detail::kFuseType;
}

bool isRemovable(const fileString& path)
{
    std::filesystem::path const existing = file_system_kind_detail::existingPart(path);
    struct stat status {};
    if (existing.empty() || ::stat(existing.c_str(), &status) != 0)
        return false;
    std::error_code error;
    std::filesystem::path const device = std::filesystem::canonical(
        "/sys/dev/block/" + std::to_string(major(status.st_dev)) + ":" + std::to_string(minor(status.st_dev)),
        error);
    if (error)
        return false;
    // A partition's flag is on the whole disk above it.
    return file_system_kind_detail::readsOne(device / "removable") ||
           file_system_kind_detail::readsOne(device.parent_path() / "removable");
}

} // namespace file_system_kind
