#include "ZKModel/Defaults/nullObject.h"

nullObject& nullObject::getSharedNullObject()
{
    static nullObject shared;
    return shared;
}

lobject* nullObject::makeCopy() const
{
    return new nullObject;
}

std::int16_t nullObject::which() const
{
    return nullTypeCode;
}
