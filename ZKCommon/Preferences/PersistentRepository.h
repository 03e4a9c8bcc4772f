#pragma once
// PersistentRepository: the program's key in the settings store, and streams over its single values. The
// preferences open it once with the program's key path and read, write and delete one value each.

#include "ZKCommon/Preferences/SettingsStore.h"

#include <memory>
#include <string>
#include <vector>

class regKeyStream;

class PersistentRepository
{
public:
    PersistentRepository();
    ~PersistentRepository();
    PersistentRepository(const PersistentRepository&) = delete;
    PersistentRepository& operator=(const PersistentRepository&) = delete;

    // Creates (when missing) and opens the nested keys of `path` under the current user's root, the first
    // name directly under the root. Does nothing when a key is open already or the path is empty; when a
    // level cannot be made the repository stays not open.
    void open(const std::vector<std::string>& path);
    bool isOpen() const { return mRegistryKey != nullptr; }
    // Closes the key, so that the next open reads the settings file again.
    void close() { mRegistryKey.reset(); }
    const std::vector<std::string>& getPath() const { return mPath; }

    // Streams over the value `valueName` of the open key. These and deleteValue throw std::runtime_error
    // ("Expression mRegistryKey != NULL failed ...") when the repository is not open.
    std::shared_ptr<regKeyStream> getReadStream(const std::string& valueName);
    std::shared_ptr<regKeyStream> getWriteStream(const std::string& valueName);
    // Removes the value; a missing value is no error.
    void deleteValue(const std::string& valueName);

    // Collects the writes of the open key until endBatch, which writes them at once (nothing when not open).
    void beginBatch() const;
    bool endBatch() const;

private:
    SettingsKey& requireOpenKey(unsigned line) const;

    std::vector<std::string> mPath;
    std::unique_ptr<SettingsKey> mRegistryKey;
};
