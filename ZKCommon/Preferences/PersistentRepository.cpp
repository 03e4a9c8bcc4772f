#include "ZKCommon/Preferences/PersistentRepository.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Preferences/regKeyStream.h"

#include <stdexcept>

PersistentRepository::PersistentRepository() = default;

PersistentRepository::~PersistentRepository() = default;

void PersistentRepository::open(const std::vector<std::string>& path)
{
    if (mRegistryKey)
        return;
    mPath = path;
    if (mPath.empty())
        return;
    std::unique_ptr<SettingsKey> key = SettingsKey::openUserRoot();
    for (const std::string& name : mPath) {
        if (!key)
            return;
        key = key->createSubKey(name);
    }
    mRegistryKey = std::move(key);
}

SettingsKey& PersistentRepository::requireOpenKey(unsigned line) const
{
    if (!mRegistryKey)
        StdRaiser<std::runtime_error>::Throw("mRegistryKey != NULL", __FILE__, line);
    return *mRegistryKey;
}

std::shared_ptr<regKeyStream> PersistentRepository::getReadStream(const std::string& valueName)
{
    return std::make_shared<regKeyStream>(&requireOpenKey(__LINE__), valueName, baseIOStream::in);
}

std::shared_ptr<regKeyStream> PersistentRepository::getWriteStream(const std::string& valueName)
{
    return std::make_shared<regKeyStream>(&requireOpenKey(__LINE__), valueName, baseIOStream::out);
}

void PersistentRepository::deleteValue(const std::string& valueName)
{
    requireOpenKey(__LINE__).deleteValue(valueName);
}

void PersistentRepository::beginBatch() const
{
    if (mRegistryKey)
        mRegistryKey->beginBatch();
}

bool PersistentRepository::endBatch() const
{
    return !mRegistryKey || mRegistryKey->endBatch();
}
