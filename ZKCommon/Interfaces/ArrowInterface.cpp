#include "ZKCommon/Interfaces/ArrowInterface.h"

#include "ZKCommon/IDManager/RelativeReference.h"

const RelativeReference& ArrowInterface::getHeadReference() const
{
    static const RelativeReference emptyHead;
    return emptyHead;
}

const RelativeReference& ArrowInterface::getTailReference() const
{
    static const RelativeReference emptyTail;
    return emptyTail;
}
