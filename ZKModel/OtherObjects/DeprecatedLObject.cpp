#include "ZKModel/OtherObjects/DeprecatedLObject.h"

#include "ZKCommon/Error/MessagingSystem.h"

DeprecatedLObject::~DeprecatedLObject() = default;

lobject* DeprecatedLObject::makeCopy() const
{
    error::assertionFailed("ZKModel/OtherObjects/DeprecatedLObject", __LINE__, "false");
    return nullptr;
}
