#include "ZKModel/Dimension/sPtr.h"

#include "ZKModel/Defaults/lobject.h"

void sPtr::setInfo(lobject* object, const location& at)
{
    setInfo(object, at, kNoEdge);
}

void sPtr::setInfo(lobject* object, const location& at, std::int32_t edgeIndex)
{
    mMarkedObject = object;
    mLocation = at;
    mEdgeIndex = edgeIndex;
    if (object != nullptr)
        object->dimensionArcConnect2(*this, false);
}
