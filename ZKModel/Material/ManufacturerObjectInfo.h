#pragma once
// ManufacturerObjectInfo: the manufacturer an object or material came from (an id of the manufacturer
// manager; -1 = none). Stored form: the id as int32. ManufacturerInterface: the mix-in through which an
// object answers who its manufacturer is and whether its manufacturer locked it against editing.

#include <cstdint>
#include <string>

class baseIOStream;
class Face;

class ManufacturerObjectInfo
{
public:
    static constexpr std::int32_t noManufacturer = -1;

    ManufacturerObjectInfo() = default;
    explicit ManufacturerObjectInfo(std::int32_t id) : mId(id) {}

    std::int32_t getManufacturerId() const { return mId; }
    void setManufacturerId(std::int32_t id) { mId = id; }

    bool operator==(const ManufacturerObjectInfo& other) const { return mId == other.mId; }
    bool operator!=(const ManufacturerObjectInfo& other) const { return !(*this == other); }

    // The manufacturer's name; an unknown id gives the manager's empty record's name.
    const std::string& getManufacturerName() const;
    // Never locked while manufacturer editing is allowed or without a manufacturer; otherwise the
    // manufacturer's lock flag.
    bool hasManufacturerLock() const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    std::int32_t mId = noManufacturer;
};

class ManufacturerInterface
{
public:
    virtual ~ManufacturerInterface();

    // The object's info, or a shared default (no manufacturer) when it has none.
    const ManufacturerObjectInfo& getManufacturerObjectInfo() const;
    virtual const ManufacturerObjectInfo* getManufacturerObjectInfoPtr() const { return nullptr; }
    virtual void setManufacturerObjectInfo(std::int32_t manufacturerId) {}
    virtual bool hasManufacturerLock() const;
    // Objects whose faces carry materials of different sources override this.
    virtual bool hasManufacturerMaterialLock(const Face& face) const { return hasManufacturerLock(); }
    virtual bool hasManufacturerLockForEdit() const { return hasManufacturerLock(); }
    virtual void releaseLockedManufacturerInfo() {}
};
