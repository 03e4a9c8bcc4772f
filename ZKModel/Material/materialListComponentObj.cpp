#include "ZKModel/Material/materialListComponentObj.h"

#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/MaterialsList/matColInfoMap.h"
#include "ZKModel/MaterialsList/materialList.h"

namespace material_list_component_obj_detail {

std::unique_ptr<materialList> newComponentsList()
{
    auto list = std::make_unique<materialList>();
    list->setForDisplay(false);
    return list;
}

// Every record below `record` names `generator` as the object whose components made it.
void stampDescendants(matRecord& record, const materialListComponentObj* generator)
{
    for (matRecord& child : record.getChildRecords()) {
        child.setGeneratorID(generator);
        stampDescendants(child, generator);
    }
}

} // namespace material_list_component_obj_detail

matExtra::matExtra() : meMaterials(material_list_component_obj_detail::newComponentsList()) {}

matExtra::matExtra(const matExtra& other)
    : meMaterials(material_list_component_obj_detail::newComponentsList()), mExtraFlag(other.mExtraFlag)
{
    meMaterials->copyFrom(*other.meMaterials);
}

matExtra& matExtra::operator=(const matExtra& other)
{
    if (this == &other)
        return *this;
    meMaterials = material_list_component_obj_detail::newComponentsList();
    meMaterials->copyFrom(*other.meMaterials);
    mExtraFlag = other.mExtraFlag;
    return *this;
}

matExtra::~matExtra() = default;

bool matExtra::getMainMatRecord(matRecord& record, short category) const
{
    return meMaterials->getMainMatRecord(record, category);
}

void matExtra::setMainMatRecord(matRecord& record)
{
    meMaterials->setMainMatRecord(record);
}

void matExtra::read(baseIOStream& stream)
{
    if (stream.getVersion() < kFirstVersionWithStoredList)
        throw baseIOStream::unsupportedVersion;
    meMaterials->read(stream);
    stream >> mExtraFlag;
}

void matExtra::write(baseIOStream& stream)
{
    meMaterials->setColInfo(matColInfoMap());
    meMaterials->write(stream);
    stream << mExtraFlag;
}

materialListComponentObj::materialListComponentObj(const materialListComponentObj& other)
    : mComponents(other.mComponents), mCachedMainMatRecord(other.mCachedMainMatRecord),
      mChildAccessories(other.mChildAccessories)
{
    stampGenerator();
}

materialListComponentObj& materialListComponentObj::operator=(const materialListComponentObj& other)
{
    if (this == &other)
        return *this;
    mComponents = other.mComponents;
    mCachedMainMatRecord = other.mCachedMainMatRecord;
    mCachedMainMatRecordValid = false;
    mChildAccessories = other.mChildAccessories;
    stampGenerator();
    return *this;
}

materialListComponentObj::~materialListComponentObj() = default;

materialList* materialListComponentObj::getComponentsList()
{
    invalidateCachedMainMatRecord();
    return mComponents.getComponentsList();
}

void materialListComponentObj::setComponents(const matExtra& extra)
{
    mComponents = extra;
    invalidateCachedMainMatRecord();
}

bool materialListComponentObj::getCachedMainMatRecord(matRecord& record) const
{
    if (mCachedMainMatRecordValid)
        record = mCachedMainMatRecord;
    return mCachedMainMatRecordValid;
}

baseIOStream& materialListComponentObj::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version >= kFirstVersionWithComponents)
        mComponents.read(stream);
    if (version >= kFirstVersionWithChildAccessories) {
        std::int32_t count = 0;
        stream >> count;
        stored_count::checkStoredCount(stream, count, matRecord::kSmallestStoredBytes);
        mChildAccessories.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            matRecord accessory;
            accessory.read(stream);
            mChildAccessories.push_back(accessory);
        }
    }
    invalidateCachedMainMatRecord();
    stampGenerator();
    return stream;
}

baseIOStream& materialListComponentObj::write(baseIOStream& stream)
{
    mComponents.write(stream);
    stream << static_cast<std::int32_t>(mChildAccessories.size());
    for (matRecord& accessory : mChildAccessories)
        accessory.write(stream);
    return stream;
}

void materialListComponentObj::stampGenerator()
{
    mComponents.getComponentsList()->forEachRecord(
        [this](matRecord& record) { material_list_component_obj_detail::stampDescendants(record, this); });
}

ScheduleObject::~ScheduleObject() = default;

baseIOStream& ScheduleObject::read(baseIOStream& stream)
{
    if (stream.getVersion() >= kFirstVersionWithIncludeFlag)
        stream >> mIncludeInSchedule;
    return stream;
}

baseIOStream& ScheduleObject::write(baseIOStream& stream) const
{
    return stream << mIncludeInSchedule;
}

matRecordComparator::~matRecordComparator() = default;

fromMasterComparator::~fromMasterComparator() = default;

toMasterComparator::~toMasterComparator() = default;
