#include "ZKModel/Distributed/CabSymInstanceAttributes.h"

EditSurfacePtr CabSymInstanceAttributes::getEditSurfaceIndex(const PVector3&) const
{
    return mSurface;
}
