#pragma once
// ManufacturerManager: the process-wide table of known manufacturers of building products (name, contact
// details, logo and whether their products are locked against changes), loaded on first use from the
// program's string table (records 8402 to 8493, each seven comma-separated fields; the seventh is "f" for
// an unlocked manufacturer).

#include <cstdint>
#include <map>
#include <string>

struct Manufacturer
{
    std::string name;
    std::string webSite;
    std::string phone;
    std::string fax;
    std::string logoFile;
    std::string contact;
    bool locked = false;
};

class ManufacturerManager
{
public:
    static constexpr std::int32_t firstRecordId = 8402;
    static constexpr std::int32_t lastRecordId = 8493;

    // Created and loaded on first use; loading happens only on the user-interface thread.
    static ManufacturerManager& getManufacturerManager();
    static void cleanup();

    bool manufacturerExists(std::int32_t id) const;
    // The record, or an empty unlocked one for an unknown id.
    const Manufacturer& getManufacturer(std::int32_t id) const;
    std::map<std::int32_t, std::string> getIdNameMap() const;
    // When allowed, no manufacturer's products count as locked.
    bool getAllowManufacturerEdit() const { return mAllowManufacturerEdit; }
    void setAllowManufacturerEdit(bool allow) { mAllowManufacturerEdit = allow; }
    // Adds or replaces a record (catalogue updates and tests).
    void setManufacturer(std::int32_t id, const Manufacturer& manufacturer);

private:
    ManufacturerManager() = default;
    void loadFromStringTable();

    bool mAllowManufacturerEdit = false;
    std::map<std::int32_t, Manufacturer> mManufacturers;
    Manufacturer mEmptyManufacturer;
};
