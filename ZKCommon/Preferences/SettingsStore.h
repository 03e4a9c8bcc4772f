#pragma once
// The user's settings store: the program keeps its preferences in one settings file in the user's
// configuration folder ($XDG_CONFIG_HOME/Domiq/settings.conf, or ~/.config/Domiq/settings.conf). The file
// plays the part of the current user's registry: a key is a group of the file, keys nest as groups inside
// groups, and a value is a named binary entry of a group (kept in the file as base64 text).
//
// A SettingsKey is the handle of one open group. All keys of the process that belong to one file share the
// file's contents in memory; every change is written to the file at once (atomically, through a temporary
// file). Key and value names are arbitrary byte strings: the characters the file format cannot hold are
// written as %XX escapes.

#include <memory>
#include <optional>
#include <string>

class SettingsFile;

class SettingsKey
{
public:
    ~SettingsKey();
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;

    // The root key of the current user: the settings file (its folder is created when missing). Null when the
    // folder cannot be created or the file cannot be read or is damaged (holds lines that are neither groups
    // nor entries): such a file is left as it is.
    static std::unique_ptr<SettingsKey> openUserRoot();
    // The root key of the settings file at `path` (tests and tools).
    static std::unique_ptr<SettingsKey> openRoot(const std::string& path);

    // Creates the sub-key `name` when missing and opens it; an empty name opens this key again. The file
    // keeps a key once it (or a key inside it) holds a value.
    std::unique_ptr<SettingsKey> createSubKey(const std::string& name) const;
    bool hasSubKey(const std::string& name) const;

    // Copies the value `name` into `buffer`. Returns the number of bytes, or nothing when the value is
    // missing, is not binary data or holds more than `capacity` bytes.
    std::optional<unsigned> readBinary(const std::string& name, void* buffer, unsigned capacity) const;
    // Stores `size` bytes as the value `name`; false when the file cannot be written.
    bool writeBinary(const std::string& name, const void* data, unsigned size);
    bool hasValue(const std::string& name) const;

    // Between these, the changes of every key of the file are kept in memory and written at the end of the
    // outermost batch, in one write (false when that write failed). Batches nest.
    void beginBatch() const;
    bool endBatch() const;
    // Removes the value `name`; a missing value is no error.
    void deleteValue(const std::string& name);

    // The group path of this key inside the file ("/" for the root).
    const std::string& getGroupPath() const { return mGroupPath; }

private:
    SettingsKey(std::shared_ptr<SettingsFile> file, std::string groupPath);

    std::shared_ptr<SettingsFile> mFile;
    std::string mGroupPath;
};

// The handle of an open key, as the registry code of the system passes it around (null: no key).
using HKEY = SettingsKey*;

namespace settings_store {
// The file that stands for the current user's registry.
std::string getUserSettingsFilePath();
// A name as it is written in the file: '%', '/', '!', control characters and spaces at either end become
// %XX escapes; the empty name is written as "%".
std::string encodeName(const std::string& name);
} // namespace settings_store
