#pragma once
// TextMacroManager: the user-defined text macros of one owner (a plan's general information, the library's
// default and library associated data), kept by name and saved as a JSON text:
//
//   {
//       "Version": 2,
//       "UserDefinedMacro": {"Name": ..., "Value": ..., "ShouldEval": true|false, "Context": "none"|"owner"|"here"},
//       "UserDefinedMacro": ...            (one member per macro, in no defined order)
//   }
//
// Texts of version 1 have only "Name" and "Value". Every string the manager writes is escaped first (the JSON
// writer adds no escapes of its own), and the reader resolves the escapes, so names and values read back
// unchanged. Names are compared exactly (case-sensitive).

#include "ZKCommon/Text/UserDefMacro.h"

#include <any>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

class TextMacroManager
{
public:
    TextMacroManager() = default;

    // Stores the macro under name, replacing a macro of that name.
    void addUserDefMacro(const std::string& name, const UserDefMacro& macro);
    // Removes the macro of that name when there is one.
    void removeUserDefMacro(const std::string& name);
    std::optional<UserDefMacro> getUserDefMacro(const std::string& name) const;
    unsigned getNumUserDefMacros() const;

    // Replaces all macros by those of a JSON text. A text that is not valid JSON, or whose top is not an
    // object, leaves the manager empty and writes where the text went wrong to the debug output (no message
    // is shown). A macro without "Name" or "Value" is skipped; an unknown context name
    // reads as none; a "Version" that is not an integer reads as version 1. Of two macros with one name, the
    // one that stands first in the text remains.
    // A macro member of the wrong kind (a macro that is not an object, a name, value or context that is not a
    // string, a "ShouldEval" that is not a boolean) throws std::bad_any_cast; the macros read before it stay.
    // Callers reading plan or library data must catch it.
    void read(const std::string& text);
    // The JSON text of all macros.
    std::string write() const;

    // Reads the whole file as text; a file that cannot be opened (or a folder) empties the manager. A read error of an
    // open file throws std::ios_base::failure.
    void readFromFile(const std::filesystem::path& path);
    // Writes the text of write() to the file (created or emptied); a file that cannot be opened is left
    // unwritten, silently.
    void writeToFile(const std::filesystem::path& path) const;

private:
    // read() of text; source (a file, or empty) is named in the diagnostic line of a text that is not valid.
    void readText(const std::string& text, const std::string& source);
    void readMacro(const std::any& macroValue, int version);

    std::unordered_map<std::string, UserDefMacro> mMacros;
};
