#include "ZKModel/Material/ManufacturerObjectInfo.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKLibrary/Manufacturers/ManufacturerManager.h"

const std::string& ManufacturerObjectInfo::getManufacturerName() const
{
    return ManufacturerManager::getManufacturerManager().getManufacturer(mId).name;
}

bool ManufacturerObjectInfo::hasManufacturerLock() const
{
    const ManufacturerManager& manager = ManufacturerManager::getManufacturerManager();
    if (manager.getAllowManufacturerEdit() || mId == noManufacturer)
        return false;
    return manager.getManufacturer(mId).locked;
}

baseIOStream& ManufacturerObjectInfo::read(baseIOStream& stream)
{
    return stream >> mId;
}

baseIOStream& ManufacturerObjectInfo::write(baseIOStream& stream) const
{
    return stream << mId;
}

ManufacturerInterface::~ManufacturerInterface() = default;

const ManufacturerObjectInfo& ManufacturerInterface::getManufacturerObjectInfo() const
{
    static const ManufacturerObjectInfo noInfo;
    const ManufacturerObjectInfo* const info = getManufacturerObjectInfoPtr();
    return info ? *info : noInfo;
}

bool ManufacturerInterface::hasManufacturerLock() const
{
    const ManufacturerObjectInfo* const info = getManufacturerObjectInfoPtr();
    return info && info->hasManufacturerLock();
}
