#pragma once
// Files inside zip archives are named by one path that holds both: the archive's path, the delimiter
// "#zip:", then the member's path as the archive stores it (/lib/Doors.zip#zip:textures/oak.jpg).
// These functions split such paths, test and open members, and let a writer replace an archive that the
// reader may still hold open.
//
// Members are read through wxWidgets' archive file-system handler. One reader per process keeps the file
// system and the handler (which caches open archives) between opens, under a lock of its own.

#include "ZKCommon/FileUtils/fileString.h"

#include <memory>
#include <optional>
#include <string>

class wxFSFile;
class wxTempFileOutputStream;

namespace ZipUtils {

// "#zip:"
const std::string& getDelimiter();
// ".zip", the extension of the archives the program makes and looks for.
const std::string& getExtension();

// The text before the first delimiter (found in any letter case); empty when the path has none.
std::optional<fileString> getArchiveFile(const fileString& path);
// The text after the first delimiter (the member's path); empty when the path has none.
std::optional<fileString> getFileInArchive(const fileString& path);

// The member, open for reading and owned by the caller; null when the path is empty, is not an archive path,
// or the archive or member cannot be opened. Shows no message.
std::unique_ptr<wxFSFile> openFileFromArchive(const fileString& path);
// The member can be opened.
bool canOpenFromArchive(const fileString& path);
// False at once for a path without the delimiter; else canOpenFromArchive.
bool fileExistsInArchive(const fileString& path);

// For a writer that wrote a new version of an archive into `stream`: drops the reader's cached archives, then
// commits the stream (replacing the archive file). False when the commit fails; the old file then stays.
bool commitZipFileChanges(wxTempFileOutputStream& stream);
// Releases the reader; called at shut-down. A later open makes a new one.
void cleanupOnExit();

} // namespace ZipUtils
