#pragma once
// Moving files and folders to the desktop's trash (the freedesktop.org trash of the user, or of the
// file's volume), through GIO, loaded when first needed.

#include <filesystem>

// True when the file or folder went to the trash; false when it could not (or GIO is not available).
bool moveToTrash(const std::filesystem::path& path);
