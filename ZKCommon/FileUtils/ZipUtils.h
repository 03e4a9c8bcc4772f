#pragma once
// Files inside zip archives are named by one path that holds both: the archive's path, the delimiter
// "#zip:", then the member's path as the archive stores it (/lib/Doors.zip#zip:textures/oak.jpg).
// These functions split such paths.

#include "ZKCommon/FileUtils/fileString.h"

#include <optional>
#include <string>

namespace ZipUtils {

// "#zip:"
const std::string& getDelimiter();
// ".zip", the extension of the archives the program makes and looks for.
const std::string& getExtension();

// The text before the first delimiter (found in any letter case); empty when the path has none.
std::optional<fileString> getArchiveFile(const fileString& path);
// The text after the first delimiter (the member's path); empty when the path has none.
std::optional<fileString> getFileInArchive(const fileString& path);

} // namespace ZipUtils
