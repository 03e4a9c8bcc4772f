#pragma once
// The file-system form of a path text: '\' is a separator like '/' (paths stored by older plans use it), so
// every '\' becomes '/'.

#include <filesystem>
#include <string>

std::filesystem::path toNativePath(const std::string& path);

// True for the path separators that splitting accepts: '\' and '/'.
inline bool isPathSeparator(char c)
{
    return c == '\\' || c == '/';
}

// Both separators, for find_first_of and its kin.
inline constexpr const char* kPathSeparators = "\\/";
