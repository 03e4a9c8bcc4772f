#include "ZKModel/Material/materialListComponentObj.h"

materialListComponentObj::~materialListComponentObj() = default;

ScheduleObject::~ScheduleObject() = default;

matRecordComparator::~matRecordComparator() = default;

fromMasterComparator::~fromMasterComparator() = default;

toMasterComparator::~toMasterComparator() = default;
