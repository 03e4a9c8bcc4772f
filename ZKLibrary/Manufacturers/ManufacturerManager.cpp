#include "ZKLibrary/Manufacturers/ManufacturerManager.h"

#include <memory>
#include <mutex>
#include <vector>

#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Thread/ThreadManager.h"

namespace manufacturer_manager_detail {

std::mutex& managerMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<ManufacturerManager>& instance()
{
    static std::unique_ptr<ManufacturerManager> manager;
    return manager;
}

constexpr int fieldCount = 7;

} // namespace manufacturer_manager_detail

ManufacturerManager& ManufacturerManager::getManufacturerManager()
{
    std::lock_guard<std::mutex> lock(manufacturer_manager_detail::managerMutex());
    std::unique_ptr<ManufacturerManager>& manager = manufacturer_manager_detail::instance();
    if (!manager) {
        manager.reset(new ManufacturerManager);
        if (getThreadManager().isUIThread())
            manager->loadFromStringTable();
    }
    return *manager;
}

void ManufacturerManager::cleanup()
{
    std::lock_guard<std::mutex> lock(manufacturer_manager_detail::managerMutex());
    manufacturer_manager_detail::instance().reset();
}

// A record whose string is missing from the table (no name) is left out rather than taken as a nameless
// locked manufacturer.
void ManufacturerManager::loadFromStringTable()
{
    mManufacturers.clear();
    std::vector<std::string> fields;
    for (std::int32_t id = firstRecordId; id <= lastRecordId; ++id) {
        StringUtils::loadStringList(static_cast<unsigned>(id), manufacturer_manager_detail::fieldCount, fields, ',');
        fields.resize(manufacturer_manager_detail::fieldCount);
        if (fields[0].empty())
            continue;
        mManufacturers[id] = Manufacturer{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5],
                                          fields[6] != "f"};
    }
}

bool ManufacturerManager::manufacturerExists(std::int32_t id) const
{
    return mManufacturers.count(id) != 0;
}

const Manufacturer& ManufacturerManager::getManufacturer(std::int32_t id) const
{
    const auto found = mManufacturers.find(id);
    return found == mManufacturers.end() ? mEmptyManufacturer : found->second;
}

std::map<std::int32_t, std::string> ManufacturerManager::getIdNameMap() const
{
    std::lock_guard<std::mutex> lock(manufacturer_manager_detail::managerMutex());
    std::map<std::int32_t, std::string> names;
    for (const auto& [id, manufacturer] : mManufacturers)
        names.emplace(id, manufacturer.name);
    return names;
}

void ManufacturerManager::setManufacturer(std::int32_t id, const Manufacturer& manufacturer)
{
    mManufacturers[id] = manufacturer;
}
