#include "ZKModel/Material/materialListComponentObj.h"

#include "ZKCommon/IO/baseIOStream.h"

materialListComponentObj::~materialListComponentObj() = default;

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
