#pragma once
// The program's string table: texts keyed by number, read from "StringTable.txt" in the program folder.
//
// File format (UTF-8 or 8-bit text, one entry a line):
//   <number> "<text>"
// The number is decimal. The text is written between double quotes with the escapes \\ \" \n \r \t; every
// other character stands for itself (so a list item escape "\," in a text is written "\\,"). Blank lines and
// lines starting with "#" are ignored. When a number occurs twice the first entry counts; malformed lines and
// duplicates are noted in the debugger output.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace StringUtils {

class StringTable
{
public:
    // Reads the file at `path`; an unreadable file gives a table that is not loaded.
    static StringTable fromFile(const std::string& path);
    // Reads entries from `text` (the file format above); `origin` names the source in notes.
    static StringTable fromText(const std::string& text, const std::string& origin);

    bool isLoaded() const { return mLoaded; }
    std::optional<std::string> find(std::uint32_t id) const;

private:
    void addLine(const std::string& line, const std::string& origin, int lineNumber);

    bool mLoaded = false;
    std::map<std::uint32_t, std::string> mTexts;
};

// The folder of the running program, ending with "/" (the folder of /proc/self/exe unless overridden).
std::string getProgramFolder();
// Makes `folder` the program folder (tests point it at a folder of their own); an empty folder returns to the
// real one. The string table is read again from the new folder on next use.
void setProgramFolder(const std::string& folder);

// The string table of the program folder, read on first use (and again after setProgramFolder).
std::shared_ptr<const StringTable> programStringTable();

} // namespace StringUtils
