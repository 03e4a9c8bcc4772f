#include "ZKModel/Interfaces/Named.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"

Named::~Named() = default;

std::string Named::getObjectName() const
{
    return StringUtils::loadString(static_cast<unsigned>(getObjectNameIndex()));
}
