#pragma once
// Free functions that test, create, copy, move, delete, list and measure files and folders.
// Paths are texts; '\' is taken as a separator like '/'. None of them throws for a missing or
// inaccessible file (only the path-list filesInDirectory throws, when the folder cannot be listed).
// Nothing here passes a path to a shell.

#include "ZKCommon/FileUtils/fileString.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class wxWindow;

bool fileExists(const char* path);
bool fileExists(const std::string& path);
bool canReadFile(const std::string& path);
bool canWriteFile(const std::string& path);
// Deletes the file; true on success.
bool removeFile(const std::string& path);

// Creates the folder and every missing folder above it; true when it exists afterwards.
// False for an empty path and for a path with a drive letter, which names nothing on this system.
bool createDirectory(const fileString& folder);
// Whether a file name matches a wildcard pattern: '*' any run, '?' one character, letters in either case;
// a pattern ending in ".*" also matches names without an extension ("*.*" matches every name).
bool matchesWildcard(const std::string& name, const std::string& pattern);
// Deletes every file (not folder) of the pattern's folder whose name matches its wildcard name ('*', '?').
void deleteFilesMatching(const std::string& pattern);

// With overwrite false and an existing target, copies nothing and returns true. Otherwise copies and returns
// whether the copy succeeded.
bool copyFile(const char* from, const char* to, bool overwrite);
bool copyFile(const fileString& from, const fileString& to, bool overwrite);
// False when the file does not exist; true when it is writable already or its owner could be given write access.
bool makeFileWritable(const std::string& path);

enum class fileOp
{
    Copy = 0,
    Move = 1,
    Recycle = 2,         // to the desktop trash
    RecycleSilently = 3, // the same; the trash itself is the undo, so neither form asks
};
// Copies or moves (into an existing target folder, or as the target name) or sends to the trash.
// 0 on success, non-zero on failure (either path longer than 260 characters, a missing source, ...).
// window is the owner of any dialog; none is shown on this system.
int fileOperation(const std::string& from, const std::string& to, fileOp op, wxWindow* window);
// Trailing separators dropped, then fileOperation with Copy; true on success.
bool copyDirectory(const std::string& from, const std::string& to);
// Trailing separators dropped, the target's parent folder created, then fileOperation with Move.
bool moveDirectory(const std::string& from, const std::string& to);
bool moveFile(const std::string& from, const std::string& to);

// Appends folder + '/' + name of every entry matching pattern (folders too) to out; with recurse, first
// searches each matching sub-folder the same way. out is not cleared. Entries come in name order.
void fileSearch(const fileString& folder, const std::string& pattern, std::vector<std::string>& out, bool recurse);
// Replaces out with the bare names of the folder's files and, with the folders flag, its folders with a
// trailing '/' ("./" and "../" included). False when the folder cannot be listed.
bool filesInDirectory(const std::string& folder, std::vector<std::string>& out, bool folders);
// The full paths of the folder's entries (folders only with the folders flag, never "." and ".."); empty for
// a missing folder; throws std::filesystem::filesystem_error when listing fails.
std::vector<std::filesystem::path> filesInDirectory(const std::filesystem::path& folder, bool folders);

// Size in bytes; 0 when the file does not exist or cannot be read.
std::uint64_t getFileSize(const std::string& path);
// The same as a signed 32-bit number, clamped to INT32_MAX for files of 2 GiB and more.
std::int32_t fileLength(const std::string& path);

// The thumbnail picture's path of a document (House.plan -> House_P.jpg, Sheet.layout -> Sheet_L.jpg,
// Old.pl1 -> Old.pl1.jpg; other kinds give the document's path).
void getThumbnailFileName(const fileString& document, fileString& out);
// The older naming (House.plan -> House.pl1.JPG, X.la1 -> X.la1.jpg; other kinds leave out unchanged).
void getThumbnailFileNameV95(const fileString& document, fileString& out);
