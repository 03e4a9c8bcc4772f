#pragma once
// fileString: the one type in which the system passes file and folder paths.
//
// Splitting accepts both '\' and '/' as separators and the "X:" drive form, so paths stored by older plans
// (C:\Plans\House.plan) split by name. Every separator this type adds is '/'; a leading '/' marks an
// absolute path, and folder paths handed out end in '/'.

#include <cstdint>
#include <memory>
#include <string>

class baseIOStream;
class wxFSFile;

class fileString : public std::string
{
public:
    fileString() = default;
    fileString(const char* text);
    fileString(const std::string& text);
    fileString(std::string&& text);

    // Path parts: drive ("C:" or empty), dir (up to and including the last separator), name (up to the last
    // '.'), ext (from the last '.', dot included).
    fileString drive() const;
    fileString dir() const;
    fileString name() const;
    fileString ext() const;
    // drive + dir (ends in a separator unless the path has none).
    fileString path() const;
    // name + ext.
    fileString fullName() const;
    // drive + dir + name.
    fileString pathAndName() const;

    // Appends '/' when the string is empty or does not end in '\' or '/'.
    void appendBackslash();
    // Removes every trailing '\' and '/'.
    void removeTrailingBackslash();
    // Creates a new, empty, uniquely named file in the temporary folder (atomically), named from the first three
    // characters of prefix, six random characters and ".tmp", and becomes its path. False (and the value unchanged) when no file could be
    // made.
    bool generateAsTempName(const std::string& prefix);

    bool fileExists() const;
    bool canReadFile() const;
    bool canWriteFile() const;
    bool canReadWriteFile() const;
    // True when the file can be opened for reading (it is opened and closed again); false for an empty path.
    bool canOpen() const;
    // Purely textual: true when the path has no name and no extension (ends in a separator, or a bare drive).
    bool isFolder() const;
    // True when there is no drive and the path starts neither with '/' nor with two backslashes.
    bool isRelative() const;
    // At most 260 characters.
    bool isValidFileNameLength() const;
    // Seconds since 1970-01-01 UTC of the last modification; 0 when the file cannot be reached.
    std::int64_t modificationTime() const;

    // A shortened form for display: the folders between the first and the last one become "..."
    // (C:\a\b\c\d.txt -> C:\a\...\c\d.txt).
    void truncatePath(std::string& out) const;
    // Creates the file, or empties it when it exists; failures are silent.
    void touch() const;
    // The file opened read-only through a wxFileSystem; empty when it does not exist or cannot be opened.
    std::unique_ptr<wxFSFile> openFile() const;
    // Case-insensitive search of text at or after start; npos when absent.
    size_type findi(const std::string& text, size_type start = 0) const;
    // Case-insensitive lexicographic order (characters compared in upper case; a prefix is less).
    // Deliberately not operator<: ordered containers of fileString keep the plain, case-sensitive order.
    bool lessNoCase(const fileString& other) const;

    // Stored as the stream's string form: int32 length L, the L characters and a zero byte.
    void write(baseIOStream& stream) const;
    void read(baseIOStream& stream);
};

// Same length and every character pair equal in upper case.
bool equal(const fileString& a, const fileString& b);

// Orders fileString values case-insensitively, for containers that want that order explicitly.
struct fileStringLessNoCase
{
    bool operator()(const fileString& a, const fileString& b) const { return a.lessNoCase(b); }
};
